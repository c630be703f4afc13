// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/toofewverbs.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {

// The smallest number of questions and of list items the settings allow.
constexpr std::int32_t kFewest = 5;

// The translator's context of this file's texts.
class TooFewVerbsText {
    Q_DECLARE_TR_FUNCTIONS(TooFewVerbs)
};

QString Restart()
{
    return TooFewVerbsText::tr(
        "Verbs added to the data files count from the next start of Vokaro: the verb files are read when it "
        "starts.");
}

// English writes a test's title in lower case inside a sentence; other
// languages' nouns keep their capitals.
QString TitleInSentence(const QString &title)
{
    const QLocale::Language language = QLocale().language();
    return language == QLocale::English || language == QLocale::C ? title.toLower() : title;
}

} // namespace

QString TooFewVerbsText(std::int32_t fitting, const QString &test, std::int32_t questions, bool irregularOnly,
                        const QString &group)
{
    const QString title = TitleInSentence(test);
    //: %n verbs fit, %1 is the test's title, %2 its number of questions.
    QString text =
        group.isEmpty()
            ? TooFewVerbsText::tr("Only %n verbs of the table fit the %1, but it has %2 questions.", nullptr, fitting)
                  .arg(title)
                  .arg(questions)
            //: %n verbs fit, %1 is the group's name, %2 the test's title, %3 its number of questions.
            : TooFewVerbsText::tr("Only %n verbs of the group \"%1\" fit the %2, but it has %3 questions.", nullptr,
                                  fitting)
                  .arg(group, title)
                  .arg(questions);
    text += "\n\n";
    QStringList remedies;
    if (fitting >= kFewest)
        //: The first of the remedies, joined by ", or "; the first letter is made a capital.
        remedies << TooFewVerbsText::tr(
                        "set the number of questions to %1 or less (Settings, \"Number of questions ...\")")
                        .arg(fitting);
    if (irregularOnly)
        remedies << TooFewVerbsText::tr("clear \"Irregular verbs only\"");
    if (!group.isEmpty())
        remedies << TooFewVerbsText::tr("choose another group (Settings, \"Verbs\")");
    if (!remedies.isEmpty()) {
        remedies.first()[0] = remedies.first()[0].toUpper();
        //: %1 is one remedy or several joined by ", or ".
        text +=
            TooFewVerbsText::tr("%1, then choose the test again.").arg(remedies.join(TooFewVerbsText::tr(", or "))) +
            "\n\n";
    }
    // Verbs added to the files may not join the group; another group helps.
    return group.isEmpty() ? text + Restart() : text.trimmed();
}

QString TooFewListVerbsText(std::int32_t listItems, std::int32_t verbs)
{
    //: %n different verbs in a list, %1 verbs in the table.
    QString text =
        TooFewVerbsText::tr("Each list of the list test holds %n different verbs, but the verb table has only %1.",
                            nullptr, listItems)
            .arg(verbs) +
        "\n\n";
    if (verbs >= kFewest)
        text += TooFewVerbsText::tr(
                    "Choose fewer list items (Settings, \"Number of list items\"), then choose the test again.") +
                "\n\n";
    return text + Restart();
}
