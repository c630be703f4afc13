// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/toofewverbs.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The smallest number of questions and of list items the settings allow.
constexpr std::int32_t kFewest = 5;

const QString kRestart = "Verbs added to the data files count from the next start of Vokaro: the verb files are "
                         "read when it starts.";

} // namespace

QString TooFewVerbsText(std::int32_t fitting, const QString &test, std::int32_t questions, bool irregularOnly,
                        const QString &group)
{
    QString text =
        group.isEmpty()
            ? QString("Only %1 verbs of the table fit the %2, but it has %3 questions.\n\n")
                  .arg(fitting)
                  .arg(test.toLower())
                  .arg(questions)
            : QCoreApplication::translate("TooFewVerbs", "Only %1 verbs of the group \"%2\" fit the %3, but it has "
                                                         "%4 questions.\n\n")
                  .arg(fitting)
                  .arg(group, test.toLower())
                  .arg(questions);
    QStringList remedies;
    if (fitting >= kFewest)
        remedies << QString("Set the number of questions to %1 or less (Settings, \"Number of questions ...\")")
                        .arg(fitting);
    if (irregularOnly)
        remedies << "clear \"Irregular verbs only\"";
    if (!group.isEmpty())
        remedies << QCoreApplication::translate("TooFewVerbs", "choose another group (Settings, \"Verbs\")");
    if (!remedies.isEmpty()) {
        remedies.first()[0] = remedies.first()[0].toUpper();
        text += remedies.join(", or ") + ", then choose the test again.\n\n";
    }
    // Verbs added to the files may not join the group; another group helps.
    return group.isEmpty() ? text + kRestart : text.trimmed();
}

QString TooFewListVerbsText(std::int32_t listItems, std::int32_t verbs)
{
    QString text = QString("Each list of the list test holds %1 different verbs, but the verb table has only %2.\n\n")
                       .arg(listItems)
                       .arg(verbs);
    if (verbs >= kFewest)
        text += "Choose fewer list items (Settings, \"Number of list items\"), then choose the test again.\n\n";
    return text + kRestart;
}
