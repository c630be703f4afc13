// SPDX-License-Identifier: GPL-3.0-or-later
// The interface in the learner's language: which language a run takes, a
// German question cycle, the plural and placeholder forms, the Language
// menu and the program started in a German session.
#include "app/startup.h"
#include "feedback/testsummary.h"
#include "feedback/toofewverbs.h"
#include "guitest.h"
#include "help/tfhelp.h"
#include "i18n/language.h"
#include "mainwindow/languagemenu.h"
#include "mainwindow/tfvokaro.h"
#include "mainwindow/vokaro.h"
#include "oddfiles.h"
#include "toolkit/button.h"
#include "verbs/testkind.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace guitest;

namespace {

// Eight verbs, more than the five questions that germanQuestionCycle asks. The PlainDat counts, 5
// and 3, match the number of regular and irregular verbs, so a verb added to a list changes its
// count too.
Files FewVerbs()
{
    return {RegularLines({"walk", "play", "want", "look", "open"}),
            Lines({Cols({"go", "went", "gone"}), Cols({"see", "saw", "seen"}), Cols({"take", "took", "taken"})}),
            PlainDat(5), PlainDat(3)};
}

// What stands where the settings file should: oddfiles' kinds, "folder",
// or "oversized" (German chosen, then a comment past the size read).
bool MakeOddSettings(const QString &path, const QString &kind)
{
    if (kind == "folder")
        return QDir().mkpath(path);
    // The language line comes first on purpose. A reader that took the first 64 KiB and stopped
    // would still find German, and the rows that expect the file to be ignored would fail. The
    // file is 23 bytes of text, 65536 times x and a line end: 65560 bytes, 24 past 64 KiB.
    if (kind == "oversized") {
        WriteFile(path, "[General]\nlanguage=de\n;" + QByteArray(64 * 1024, 'x') + '\n');
        return true;
    }
    // The callers check the result with QVERIFY, so a kind that cannot be made here fails the row
    // instead of testing an ordinary file.
    return oddfiles::Make(path, kind);
}

} // namespace

// The slots run in the order declared, in one process, so they share the translation in use, the
// current folder and the kept choice of language. A slot that changes one of these has to undo it
// or leave it as the next slots can take it.
class TestTranslation : public QObject {
    Q_OBJECT

private:
    // Working folder of the tests that open windows, filled once in initTestCase. What a test adds
    // to it stays for the later ones unless the test removes it.
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void chooseLanguage_data();
    void chooseLanguage();
    void languageName_data();
    void languageName();
    void germanQuestionCycle();
    void germanHelpText();
    void numbersInSentences_data();
    void numbersInSentences();
    void languageMenu();
    void languageNotKept_data();
    void languageNotKept();
    void programStartsInItsLanguage_data();
    void programStartsInItsLanguage();
    void oddSettingsFileStartsAtOnce_data();
    void oddSettingsFileStartsAtOnce();
};

void TestTranslation::initTestCase()
{
    // The choice of language is kept here, not in the developer's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    WriteVerbFiles(m_dir.path(), FewVerbs());
    CopyCompanions(m_dir.path());
    // Most tests below need the German translation. A failure in initTestCase makes Qt Test skip
    // the other slots, so a build without it is told once, here.
    QVERIFY(OfferedLanguages().contains("de"));
}

void TestTranslation::chooseLanguage_data()
{
    // clang-format off
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("offered");
    // Empty stands for English, which is the language of the program's own texts and needs no
    // translation.
    QTest::addColumn<QString>("language");

    // The offered names join language and country with an underscore, while the system's names use
    // hyphens, so the rows also cover matching "pt-BR" to "pt_BR".
    const QStringList some{"de", "pt_BR", "zh_CN"};
    QTest::newRow("German system") << "" << QStringList{"de-DE", "de"} << some << "de";
    QTest::newRow("Austrian system: German") << "" << QStringList{"de-AT"} << some << "de";
    // English ends the search although it is not in the offered list. Were it skipped like Dutch
    // below, this learner would get German, the second language.
    QTest::newRow("English first") << "" << QStringList{"en-US", "de-DE"} << some << "";
    QTest::newRow("C locale") << "" << QStringList{"C"} << some << "";
    QTest::newRow("nothing from the system") << "" << QStringList{} << some << "";
    QTest::newRow("Brazilian") << "" << QStringList{"pt-BR"} << some << "pt_BR";
    // No exact match for the country, so the language alone decides: pt-PT finds pt_BR, as de-AT
    // finds de above.
    QTest::newRow("Portugal's Portuguese: Brazil's") << "" << QStringList{"pt-PT"} << some << "pt_BR";
    QTest::newRow("Chinese with its script") << "" << QStringList{"zh-Hans-CN", "zh"} << some << "zh_CN";
    // A language that is not offered is passed over and the next one of the system is tried.
    QTest::newRow("first offered of the system's") << "" << QStringList{"nl-NL", "de-DE"} << some << "de";
    QTest::newRow("none offered") << "" << QStringList{"nl-NL", "nl"} << some << "";
    QTest::newRow("not yet shipped") << "" << QStringList{"de-DE"} << QStringList{} << "";
    // The choice "en" differs from no choice at all: it gives English here, where an empty choice
    // would follow the system to German.
    QTest::newRow("English chosen on a German system") << "en" << QStringList{"de-DE"} << some << "";
    QTest::newRow("German chosen on an English system") << "de" << QStringList{"en-US"} << some << "de";
    // A choice that is not offered counts as none, so the system's list decides.
    QTest::newRow("choice no longer offered") << "fr" << QStringList{"de-DE"} << some << "de";
    QTest::newRow("a path is no language") << "../de" << QStringList{"en"} << some << "";
    // clang-format on
}

// The choice, the system's languages and the offered ones all come in as arguments, so the rows
// give the same result whatever the session the tests run in.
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
    // English goes by two codes: empty for the language a run uses, "en" for the learner's choice.
    // Both must give the same name.
    QTest::newRow("English by name") << "en" << "English";
    QTest::newRow("German") << "de" << "Deutsch";
    // Locale data write the French name in lower case, so the capital has to be added.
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

// One conjugation test played in German: the main button goes Start,
// Prüfen, Weiter and back, each compared through its name, and the labels,
// the question count and the end box are German.
void TestTranslation::germanQuestionCycle()
{
    // Made before the windows, which take their texts when they are created, and so destroyed
    // after them. It must end with this slot: languageMenu later expects English texts in the same
    // process.
    const Translations german("de");
    QVERIFY(german.Loaded());
    QCOMPARE(InterfaceLanguage(), QString("de"));
    // The default locale has to change with the texts, as numbers and dates follow it.
    QCOMPARE(QLocale().language(), QLocale::German);

    // The current folder has to be set before CreateWindows, so that the windows find the verb
    // files made in initTestCase.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    const auto windows = CreateWindows();
    TfVokaro *w = windows->main.get();
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(w->windowTitle(), QString("Orvelle: Englische Verben"));
    QCOMPARE(w->laPast->text(), QString::fromUtf8("Präteritum"));
    QCOMPARE(w->laParticiple->text(), QString("Partizip II"));
    QCOMPARE(w->cbIrreg->text(), QString::fromUtf8(" Nur unregelmäßige"));

    // Qt's own buttons come from Qt's German translation.
    QStringList dialog;
    {
        // The handler has to be in place before the menu item is triggered, because the dialog is
        // modal. It notes the title and the button texts, then rejects the dialog, which lets the
        // trigger return.
        Modals modals({{"questionsDialog", [&](QWidget *modal) {
                            dialog << modal->windowTitle();
                            for (const QPushButton *button : modal->findChildren<QPushButton *>())
                                dialog << button->text();
                            qobject_cast<QDialog *>(modal)->reject();
                        }}});
        w->mSettingsQuestions->trigger();
    }
    // The title is the program's own text, Abbrechen is Qt's Cancel button. The texts are looked
    // for anywhere in the list, since the order of buttons depends on the platform's style.
    QVERIFY2(dialog.contains("Test englischer Verben") && dialog.contains("Abbrechen"), qPrintable(dialog.join('|')));

    // Set before the test is started, so that the question labels count to 5.
    w->iSetQuestions = 5;
    w->mTestConj->trigger();
    QCOMPARE(w->stTitle->text(), QString("Zeitformen: Konjugationstest"));
    QCOMPARE(w->btQuestion->text(), QString("Start"));
    QString endBox;
    for (int q = 1; q <= 5; ++q) {
        // This click puts the next question. It finds the button as Start for the first question
        // and as Weiter for the others; the second click of each turn checks the answer.
        Click(w->btQuestion);
        QCOMPARE(w->laQuestion->text(), QString("Frage %1/5").arg(q));
        QCOMPARE(w->btQuestion->text(), QString::fromUtf8("Prüfen"));
        // Which verb is asked is not fixed, so the right answer is looked up through iVerb. That
        // index belongs to the question now waiting and has to be read after the click above.
        const TVerb &verb = w->aVerbs[static_cast<std::size_t>(w->iVerb)];
        QTest::keyClicks(w->edPast, FromBytes(verb.Tenses[1].Past));
        // One wrong participle, in question 2, makes the whole answer wrong although its past is
        // right: 4 of 5, 80 %.
        QTest::keyClicks(w->edParticiple, q == 2 ? QString("xx") : FromBytes(verb.Tenses[1].Participle));
        if (q < 5) {
            Click(w->btQuestion);
            QCOMPARE(w->btQuestion->text(), QString("Weiter"));
            QVERIFY(w->btQuestion->isEnabled());
        } else {
            // Checking the fifth answer ends the test and opens the end box, so the handler is set
            // up before that click. The button does not go to Weiter this time.
            Modals modals({{"endOfTest", [&](QWidget *box) {
                                endBox = box->windowTitle() + '|' + BoxText(box);
                                Press(box, QMessageBox::Ok);
                            }}});
            Click(w->btQuestion);
        }
    }
    QCOMPARE(endBox, QString::fromUtf8("Testende|Alle Fragen des Tests sind beantwortet\r\nStarte über das Menü "
                                       "„Test“ einen neuen Test ...\r\n\r\n4 von 5 richtig, 80 %"));
    // The button is back at Start but stays off: a new test is begun from the menu.
    QCOMPARE(w->btQuestion->text(), QString("Start"));
    QVERIFY(!w->btQuestion->isEnabled());
    // The field writes the share without a space, unlike the sentence in the end box.
    QCOMPARE(w->edSuccess->text(), QString("80%"));
}

// Help, Help shows help.de.txt where it lies beside help.txt, else help.txt.
void TestTranslation::germanHelpText()
{
    const Translations german("de");
    QVERIFY(QDir::setCurrent(m_dir.path()));
    const auto windows = CreateWindows();
    TfVokaro *w = windows->main.get();
    // First without help.de.txt, then with it, in the same windows. The second turn passes only if
    // the file is looked for again at each opening, not once at the start.
    for (const bool beside : {false, true}) {
        if (beside)
            WriteFile(m_dir.filePath("help.de.txt"), QString::fromUtf8("Hilfe für Vokaro\n").toUtf8());
        w->mHelpHelp->trigger();
        QVERIFY(windows->help->isVisible());
        QCOMPARE(windows->help->memoHelp->toPlainText().startsWith(QString::fromUtf8("Hilfe für Vokaro")), beside);
        // The same menu item closes the help. Without this the next turn's trigger would hide the
        // window instead of showing it.
        w->mHelpHelp->trigger();
        QVERIFY(!windows->help->isVisible());
    }
    // The folder is shared with the other tests, so the German text is taken away again.
    QVERIFY(QFile::remove(m_dir.filePath("help.de.txt")));
}

// The sentences with numbers, in the language's plural forms. English has
// no translation, so its %n sentences must read as the design's texts.
// Another language joins with its own rows.
void TestTranslation::numbersInSentences_data()
{
    // clang-format off
    QTest::addColumn<QString>("language");
    // Names the sentence and with it the meaning of the numbers. tooFew: verbs that fit,
    // questions, irregular only if not 0. endOfTest: questions answered, questions in the test,
    // right answers. reviewEnd: verbs learnt, verbs still due. tooFewList: verbs in each list,
    // verbs in the table.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("third");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en: one verb fits") << "" << "tooFew" << 1 << 20 << 0
        << "Only 1 verbs of the table fit the tenses conjugation test, but it has 20 questions.\n\n"
           "Verbs added to the data files count from the next start of Vokaro: the verb files are read when it starts.";
    // The share is of the questions answered, not of the 20 planned: 2 of 3 is 66.7, shown as 67
    // %.
    QTest::newRow("en: ended after 3 of 20") << "" << "endOfTest" << 3 << 20 << 2
        << "The test ended after 3 of 20 questions: no verb left that fits\r\n"
           "Please, use the \"Test\" menu items to start a new one...\r\n\r\n2 of 3 right, 67 %";

    // Ends each German tooFew and tooFewList text, so the rows share it.
    const QString restart = QString::fromUtf8(
        "Neu in die Dateien eingetragene Verben zählen ab dem nächsten Start von Vokaro: die Verbdateien werden beim "
        "Start gelesen.");
    QTest::newRow("de: one verb fits") << "de" << "tooFew" << 1 << 20 << 0
        << QString::fromUtf8("Nur 1 Verb der Tabelle passt zu „Zeitformen: Konjugationstest“, der Test hat aber 20 "
                             "Fragen.\n\n") + restart;
    // With seven verbs the text advises a lower number of questions, which it does not with one.
    // The third number, 1, adds the advice to clear the irregular-only box.
    QTest::newRow("de: seven fit, irregular only") << "de" << "tooFew" << 7 << 20 << 1
        << QString::fromUtf8("Nur 7 Verben der Tabelle passen zu „Zeitformen: Konjugationstest“, der Test hat aber 20 "
                             "Fragen.\n\nSetze die Anzahl der Fragen auf 7 oder weniger (Einstellungen, „Anzahl der "
                             "Fragen ...“) oder entferne das Häkchen bei „Nur unregelmäßige“ und wähle dann den Test "
                             "noch einmal.\n\n") + restart;
    // The plural form follows the total and not the number answered: "von 1 Frage" here, "von 20
    // Fragen" in the next row. With no question answered there is no share to tell, so the result
    // line is left out.
    QTest::newRow("de: ended after 0 of 1") << "de" << "endOfTest" << 0 << 1 << 0
        << QString::fromUtf8("Der Test endete nach 0 von 1 Frage: kein passendes Verb mehr übrig\r\n"
                             "Starte über das Menü „Test“ einen neuen Test ...");
    QTest::newRow("de: ended after 3 of 20") << "de" << "endOfTest" << 3 << 20 << 2
        << QString::fromUtf8("Der Test endete nach 3 von 20 Fragen: kein passendes Verb mehr übrig\r\n"
                             "Starte über das Menü „Test“ einen neuen Test ...\r\n\r\n2 von 3 richtig, 67 %");
    QTest::newRow("de: list of 10, 6 verbs") << "de" << "tooFewList" << 10 << 6 << 0
        << QString::fromUtf8("Jede Liste des Listentests enthält 10 verschiedene Verben, die Verbtabelle hat aber nur "
                             "6.\n\nWähle weniger Listeneinträge (Einstellungen, „Anzahl der Listeneinträge“) und dann "
                             "den Test noch einmal.\n\n") + restart;
    // Russian has three plural forms: 1 and 21 take one, 2-4 and 22 another, 5-20 a third.
    QTest::newRow("en: review, 1 learnt, none due") << "" << "reviewEnd" << 1 << 0 << 0
        << "Learnt for now: 1 verb. No verb is still due.";
    // None due has a sentence of its own and not a plural form of 0.
    QTest::newRow("ru: review, 1 learnt, none due") << "ru" << "reviewEnd" << 1 << 0 << 0
        << QString::fromUtf8("Пока выучено: 1 глагол. Больше ни один глагол не ждёт повторения.");
    // Two numbers in one text, each with its own form: 3 takes the second, 5 the third.
    QTest::newRow("ru: review, 3 learnt, 5 due") << "ru" << "reviewEnd" << 3 << 5 << 0
        << QString::fromUtf8("Пока выучено: 3 глагола. Осталось повторить: 5 глаголов.");
    QTest::newRow("ru: review, 21 learnt, 22 due") << "ru" << "reviewEnd" << 21 << 22 << 0
        << QString::fromUtf8("Пока выучено: 21 глагол. Осталось повторить: 22 глагола.");
    // The form goes with 21, the total, and so is that of 1; the 0 before it has no say.
    QTest::newRow("ru: ended after 0 of 21") << "ru" << "endOfTest" << 0 << 21 << 0
        << QString::fromUtf8("Тест закончился после 0 из 21 вопроса: подходящих глаголов не осталось\r\n"
                             "Чтобы начать новый тест, выберите его в меню «Тест»...");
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

    // Has to stand before the texts are made, as they are translated when the functions below run.
    // An empty language loads nothing, which is what English expects.
    const Translations translations(language);
    QCOMPARE(translations.Loaded(), !language.isEmpty());
    QString shown;
    // The last branch takes whatever the others do not name, so a new kind of sentence needs a
    // branch of its own before it.
    if (text == "tooFew")
        shown = TooFewVerbsText(first, TestTitle(kConjugationTest), second, third != 0, QString());
    else if (text == "endOfTest")
        shown = EndOfTestText(first, second, third);
    else if (text == "reviewEnd")
        shown = ReviewEndText(first, second);
    else
        shown = TooFewListVerbsText(first, second);
    QCOMPARE(shown, expected);
}

// Settings, Language: English and the offered languages in their own names,
// the one in use checked; a choice is kept and told in its language.
void TestTranslation::languageMenu()
{
    // The test settings outlive a run, so a choice kept earlier is cleared first. The temporary
    // object writes the change out as it is destroyed, at the end of this statement, before
    // ChosenLanguage reads.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "vokaro", "vokaro").clear();
    QVERIFY(ChosenLanguage().isEmpty());
    QVERIFY(QDir::setCurrent(m_dir.path()));
    const auto windows = CreateWindows();
    TfVokaro *w = windows->main.get();
    LanguageMenu *menu = w->mSettingsLanguage;
    QVERIFY(w->mSettings->actions().contains(menu->menuAction()));
    QStringList names;
    for (const QAction *item : menu->actions())
        names << item->text();
    QCOMPARE(names.first(), QString("&English"));
    QVERIFY(names.contains("&Deutsch"));
    // The list of offered languages lacks English, so the menu has one item more.
    QCOMPARE(names.size(), OfferedLanguages().size() + 1);
    QVERIFY(menu->ItemOf(QString())->isChecked());

    QStringList told;
    {
        Modals modals({{"languageChosen", [&](QWidget *box) {
                            told << box->windowTitle() + '|' + BoxText(box);
                            Press(box, QMessageBox::Ok);
                        }}});
        menu->ItemOf("de")->trigger();
        // The wait is inside the block because the box may open only after trigger has returned,
        // and the handler that answers it ends with the block.
        QTRY_COMPARE(told.size(), 1);
    }
    // The box speaks the language just chosen, German, while the run itself is still English.
    QCOMPARE(told.first(), QString("Sprache|Die Sprache wechselt beim nächsten Start von Vokaro."));
    QCOMPARE(ChosenLanguage(), QString("de"));
    QVERIFY(menu->ItemOf("de")->isChecked() && !menu->ItemOf(QString())->isChecked());
    // This run stays English until the next start.
    QCOMPARE(w->laPast->text(), QString("Simple past"));

    // Back to the language in use: kept, nothing to tell.
    Modals modals({{"*", Dismiss}});
    // Choosing English stores "en" and does not clear the choice: an empty one would follow the
    // system, which may be German.
    menu->ItemOf(QString())->trigger();
    QCOMPARE(ChosenLanguage(), QString("en"));
    // A box could still come late, so the event loop gets a moment to show one before the log is
    // checked.
    QTest::qWait(50);
    QVERIFY(modals.log.isEmpty());
}

void TestTranslation::languageNotKept_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");

    QTest::newRow("settings file a folder") << "vokaro/vokaro.conf" << "folder";
    // Here the thing stands in place of the folder itself, so no settings file can be made below
    // it.
    QTest::newRow("its folder cannot be made") << "vokaro" << "sparse:10";
    QTest::newRow("FIFO") << "vokaro/vokaro.conf" << "fifo";
    QTest::newRow("device") << "vokaro/vokaro.conf" << "device";
    // The file names German, yet the test expects no choice to be read from it.
    QTest::newRow("larger than 64 KiB") << "vokaro/vokaro.conf" << "oversized";
    // QSettings takes a lock file beside the settings file before it writes. The settings file
    // itself is absent in these two rows.
    QTest::newRow("FIFO as its lock file") << "vokaro/vokaro.conf.lock" << "fifo";
    QTest::newRow("folder as its lock file") << "vokaro/vokaro.conf.lock" << "folder";
    // clang-format on
}

// A choice that cannot be kept is not told as one for the next start: the
// check stays on the language the next start takes, and what stands in the
// file's place stays as it was.
void TestTranslation::languageNotKept()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);

    // In test mode, set in initTestCase, this is a folder for tests. Without that mode the
    // removals below would delete the developer's own settings.
    const QDir config(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    // A row may have left a folder or a plain file by this name. Each of the two calls removes one
    // kind and does nothing for the other.
    QDir(config.filePath("vokaro")).removeRecursively();
    QFile::remove(config.filePath("vokaro"));
    // Makes the parent only, leaving the name itself free for the odd thing: "vokaro/vokaro.conf"
    // needs the folder vokaro, "vokaro" just the config folder.
    QVERIFY(config.mkpath(QFileInfo(config.filePath(name)).path()));
    const QString path = config.filePath(name);
    QVERIFY(MakeOddSettings(path, kind));
    const QFileInfo before(path);

    // A menu on its own, with English in use, is enough here: no main window is needed to choose
    // an item.
    LanguageMenu menu(OfferedLanguages(), QString(), nullptr);
    {
        Modals modals({{"*", Dismiss}});
        menu.ItemOf("de")->trigger();
        QTest::qWait(50);
        QVERIFY2(modals.log.isEmpty(), qPrintable(modals.log.join('\n')));
    }
    // Triggering the item checks German, so the menu has to move the check back once keeping the
    // choice has failed.
    QVERIFY(menu.ItemOf(QString())->isChecked() && !menu.ItemOf("de")->isChecked());
    QCOMPARE(ChosenLanguage(), QString());
    const QFileInfo after(path);
    QCOMPARE(after.isFile(), before.isFile());
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.size(), before.size());
    QDir(config.filePath("vokaro")).removeRecursively();
    QFile::remove(config.filePath("vokaro"));
}

void TestTranslation::programStartsInItsLanguage_data()
{
    // clang-format off
    QTest::addColumn<QString>("lang");
    // Empty: no settings file is written, and the session alone decides.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("firstLine");

    const QString german = QString::fromUtf8("Übt Präteritum und Partizip II englischer Verben.");
    const QString english = "Drills the simple past and past participle of English verbs.";
    QTest::newRow("German session") << "de_DE.UTF-8" << "" << german;
    QTest::newRow("Austrian session") << "de_AT.UTF-8" << "" << german;
    QTest::newRow("C session") << "C.UTF-8" << "" << english;
    QTest::newRow("English session") << "en_GB.UTF-8" << "" << english;
    QTest::newRow("English chosen in a German session") << "de_DE.UTF-8" << "en" << english;
    QTest::newRow("German chosen in a C session") << "C.UTF-8" << "de" << german;
    // A choice that is not offered falls back to the session's language, not to English.
    QTest::newRow("unknown choice in a German session") << "de_DE.UTF-8" << "xx" << german;
    // clang-format on
}

// The program itself, its --help told in the session's language or the
// learner's choice.
void TestTranslation::programStartsInItsLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, chosen);
    QFETCH(QString, firstLine);

    QTemporaryDir config;
    if (!chosen.isEmpty()) {
        QVERIFY(QDir(config.path()).mkpath("vokaro"));
        WriteFile(config.filePath("vokaro/vokaro.conf"), "[General]\nlanguage=" + chosen.toUtf8() + '\n');
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables go before LANG, so one set in the developer's session would decide the
    // language instead of the row.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(name);
    environment.insert("LANG", lang);
    // Test mode holds for this process and not for the program it starts, so the program is sent
    // to a folder of its own.
    environment.insert("XDG_CONFIG_HOME", config.path());
    QProcess vokaro;
    vokaro.setProcessEnvironment(environment);
    vokaro.start(VOKARO_PROGRAM, {"--help"});
    QVERIFY(vokaro.waitForFinished(30000));
    QCOMPARE(vokaro.exitCode(), 0);
    const QString help = QString::fromUtf8(vokaro.readAllStandardOutput());
    QVERIFY2(help.contains(firstLine), qPrintable(help));
}

void TestTranslation::oddSettingsFileStartsAtOnce_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");

    QTest::newRow("FIFO") << "vokaro/vokaro.conf" << "fifo";
    QTest::newRow("device") << "vokaro/vokaro.conf" << "device";
    QTest::newRow("socket") << "vokaro/vokaro.conf" << "socket";
    QTest::newRow("loop of links") << "vokaro/vokaro.conf" << "loop";
    QTest::newRow("folder") << "vokaro/vokaro.conf" << "folder";
    QTest::newRow("larger than 64 KiB") << "vokaro/vokaro.conf" << "oversized";
    // QSettings also falls back to a file for the whole organisation, vokaro.conf beside the
    // folder vokaro, so that one can hold up the start as well.
    QTest::newRow("FIFO beside its folder") << "vokaro.conf" << "fifo";
    // clang-format on
}

// Whatever stands in the settings file's place, the program starts at once,
// in the session's language, and leaves it there.
void TestTranslation::oddSettingsFileStartsAtOnce()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);

    QTemporaryDir config;
    QVERIFY(QDir(config.path()).mkpath("vokaro"));
    const QString path = config.filePath(name);
    QVERIFY(MakeOddSettings(path, kind));
    const QFileInfo before(path);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(variable);
    // An English session, so that the oversized file, which names German, shows in the output if
    // it is read after all.
    environment.insert("LANG", "C.UTF-8");
    environment.insert("XDG_CONFIG_HOME", config.path());
    QProcess vokaro;
    vokaro.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    vokaro.start(VOKARO_PROGRAM, {"--help"});
    // Opening a FIFO to read waits for a writer, and here none comes, so a program that opened it
    // would hang. The limit turns that into a failure of the row.
    const bool finished = vokaro.waitForFinished(10000);
    // Stopped before the check below, since a failed QVERIFY2 leaves the function at once.
    if (!finished) {
        vokaro.kill();
        vokaro.waitForFinished();
    }
    QVERIFY2(finished, "still running after 10 s");
    QCOMPARE(vokaro.exitCode(), 0);
    const QString help = QString::fromUtf8(vokaro.readAllStandardOutput());
    QVERIFY2(help.contains("Drills the simple past and past participle of English verbs."), qPrintable(help));
    // Stricter than the 10 s above: a program that does finish, but after a long wait, fails here
    // with its time.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString("%1 ms").arg(clock.elapsed())));
    const QFileInfo after(path);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isFile(), before.isFile());
    QCOMPARE(after.size(), before.size());
}

// The windows need the QApplication that this macro makes before the slots run.
QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
