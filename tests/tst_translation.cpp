// SPDX-License-Identifier: GPL-3.0-or-later
// The interface in the learner's language: which language a run takes and
// the plural and placeholder forms.
#include "app/startup.h"
#include "feedback/testsummary.h"
#include "feedback/toofewverbs.h"
#include "guitest.h"
#include "help/tfhelp.h"
#include "i18n/language.h"
#include "mainwindow/languagemenu.h"
#include "mainwindow/tfvokaro.h"
#include "mainwindow/vokaro.h"
#include "toolkit/button.h"
#include "verbs/testkind.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace guitest;

namespace {

Files FewVerbs()
{
    return {RegularLines({"walk", "play", "want", "look", "open"}),
            Lines({Cols({"go", "went", "gone"}), Cols({"see", "saw", "seen"}), Cols({"take", "took", "taken"})}),
            PlainDat(5), PlainDat(3)};
}

} // namespace

class TestTranslation : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void chooseLanguage_data();
    void chooseLanguage();
    void languageName_data();
    void languageName();
    void numbersInSentences_data();
    void numbersInSentences();
};

void TestTranslation::initTestCase()
{
    // The choice of language is kept here, not in the developer's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    WriteVerbFiles(m_dir.path(), FewVerbs());
    CopyCompanions(m_dir.path());
}

void TestTranslation::chooseLanguage_data()
{
    // clang-format off
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("language");

    const QStringList some{"de", "pt_BR", "zh_CN"};
    QTest::newRow("German system") << "" << QStringList{"de-DE", "de"} << some << "de";
    QTest::newRow("Austrian system: German") << "" << QStringList{"de-AT"} << some << "de";
    QTest::newRow("English first") << "" << QStringList{"en-US", "de-DE"} << some << "";
    QTest::newRow("C locale") << "" << QStringList{"C"} << some << "";
    QTest::newRow("nothing from the system") << "" << QStringList{} << some << "";
    QTest::newRow("Brazilian") << "" << QStringList{"pt-BR"} << some << "pt_BR";
    QTest::newRow("Portugal's Portuguese: Brazil's") << "" << QStringList{"pt-PT"} << some << "pt_BR";
    QTest::newRow("Chinese with its script") << "" << QStringList{"zh-Hans-CN", "zh"} << some << "zh_CN";
    QTest::newRow("first offered of the system's") << "" << QStringList{"nl-NL", "de-DE"} << some << "de";
    QTest::newRow("none offered") << "" << QStringList{"nl-NL", "nl"} << some << "";
    QTest::newRow("not yet shipped") << "" << QStringList{"de-DE"} << QStringList{} << "";
    QTest::newRow("English chosen on a German system") << "en" << QStringList{"de-DE"} << some << "";
    QTest::newRow("German chosen on an English system") << "de" << QStringList{"en-US"} << some << "de";
    QTest::newRow("choice no longer offered") << "fr" << QStringList{"de-DE"} << some << "de";
    QTest::newRow("a path is no language") << "../de" << QStringList{"en"} << some << "";
    // clang-format on
}

void TestTranslation::chooseLanguage()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, offered);
    QFETCH(QString, language);
    QCOMPARE(ChooseLanguage(chosen, uiLanguages, offered), language);
}

void TestTranslation::languageName_data()
{
    // clang-format off
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");

    QTest::newRow("English") << "" << "English";
    QTest::newRow("English by name") << "en" << "English";
    QTest::newRow("German") << "de" << "Deutsch";
    QTest::newRow("French, with a capital") << "fr" << QString::fromUtf8("Français");
    QTest::newRow("Brazilian, with its country") << "pt_BR" << QString::fromUtf8("Português (Brasil)");
    // clang-format on
}

void TestTranslation::languageName()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QCOMPARE(LanguageName(language), name);
}

// The sentences with numbers, in the language's plural forms. English has
// no translation, so its %n sentences must read as the design's texts.
// Another language joins with its own rows.
void TestTranslation::numbersInSentences_data()
{
    // clang-format off
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("third");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en: one verb fits") << "" << "tooFew" << 1 << 20 << 0
        << "Only 1 verbs of the table fit the tenses conjugation test, but it has 20 questions.\n\n"
           "Verbs added to the data files count from the next start of Vokaro: the verb files are read when it starts.";
    QTest::newRow("en: ended after 3 of 20") << "" << "endOfTest" << 3 << 20 << 2
        << "The test ended after 3 of 20 questions: no verb left that fits\r\n"
           "Please, use the \"Test\" menu items to start a new one...\r\n\r\n2 of 3 right, 67 %";

    // clang-format on
}

void TestTranslation::numbersInSentences()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, third);
    QFETCH(QString, expected);

    const Translations translations(language);
    QCOMPARE(translations.Loaded(), !language.isEmpty());
    QString shown;
    if (text == "tooFew")
        shown = TooFewVerbsText(first, TestTitle(kConjugationTest), second, third != 0, QString());
    else if (text == "endOfTest")
        shown = EndOfTestText(first, second, third);
    else
        shown = TooFewListVerbsText(first, second);
    QCOMPARE(shown, expected);
}

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
