// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// A manual page as man shows it, one line for each paragraph and no word
// broken at its end; error says why man could not show it, or is empty.
struct RenderedPage {
    QString text;
    QString error;
};

inline RenderedPage RenderManualPage(const QString &path)
{
    QProcess man;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MANWIDTH", "1000");
    man.setProcessEnvironment(environment);
    man.start("man", {"-l", "--no-hyphenation", "--no-justification", path});
    if (!man.waitForFinished(30000))
        return {{}, man.errorString()};
    if (man.exitCode() != 0)
        return {{},
                "man exited with " + QString::number(man.exitCode()) + ": " +
                    QString::fromLocal8Bit(man.readAllStandardError())};
    return {QString::fromUtf8(man.readAllStandardOutput()), {}};
}
