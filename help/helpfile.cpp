// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpfile.h"

#include <QStringList>

QString HelpFileFor(const QString &language, const std::function<bool(const QString &)> &exists)
{
    QStringList names;
    if (!language.isEmpty()) {
        names << "help." + language + ".txt";
        if (language.contains('_'))
            names << "help." + language.section('_', 0, 0) + ".txt";
    }
    for (const QString &name : names) {
        if (exists(name))
            return name;
    }
    return "help.txt";
}
