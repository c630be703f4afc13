// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpfile.h"
#include "help/helptext.h"

#include <QTest>

class TestHelpText : public QObject {
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void lineFeeds_data();
    void lineFeeds();
    void longestWord_data();
    void longestWord();
    void helpFileFor_data();
    void helpFileFor();
};

void TestHelpText::decode_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("utf8");

    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("ASCII") << QByteArray("Press \"Close\".\n") << QByteArray("Press \"Close\".\n");
    QTest::newRow("control codes kept") << QByteArray("a\tb\x01\r\n", 6) << QByteArray("a\tb\x01\r\n", 6);
    QTest::newRow("NUL kept") << QByteArray("a\0b", 3) << QByteArray("a\0b", 3);

    QTest::newRow("UTF-8 e acute") << QByteArray("caf\xC3\xA9") << QByteArray("caf\xC3\xA9");
    QTest::newRow("UTF-8 three bytes (euro)") << QByteArray("\xE2\x82\xAC") << QByteArray("\xE2\x82\xAC");
    QTest::newRow("UTF-8 four bytes (emoji)") << QByteArray("\xF0\x9F\x98\x80") << QByteArray("\xF0\x9F\x98\x80");
    QTest::newRow("UTF-8 U+10FFFF") << QByteArray("\xF4\x8F\xBF\xBF") << QByteArray("\xF4\x8F\xBF\xBF");
    QTest::newRow("UTF-8 U+D7FF") << QByteArray("\xED\x9F\xBF") << QByteArray("\xED\x9F\xBF");

    QTest::newRow("BOM dropped") << QByteArray("\xEF\xBB\xBFVokaro") << QByteArray("Vokaro");
    QTest::newRow("BOM alone") << QByteArray("\xEF\xBB\xBF") << QByteArray("");
    QTest::newRow("only the first BOM dropped")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("BOM, then Latin-1") << QByteArray("\xEF\xBB\xBF\xE9t\xE9") << QByteArray("\xC3\xA9t\xC3\xA9");

    // Not UTF-8: every byte is a Latin-1 character.
    QTest::newRow("Latin-1 e acute") << QByteArray("caf\xE9") << QByteArray("caf\xC3\xA9");
    QTest::newRow("Latin-1 accents") << QByteArray("\xE0\xE7\xFC\xC9\xFF")
                                     << QByteArray("\xC3\xA0\xC3\xA7\xC3\xBC\xC3\x89\xC3\xBF");
    QTest::newRow("Latin-1 nbsp and pound") << QByteArray("\xA0\xA3") << QByteArray("\xC2\xA0\xC2\xA3");
    QTest::newRow("one bad byte makes the whole text Latin-1")
        << QByteArray("caf\xC3\xA9 \xE9") << QByteArray("caf\xC3\x83\xC2\xA9 \xC3\xA9");
    QTest::newRow("lone continuation byte") << QByteArray("a\x80") << QByteArray("a\xC2\x80");
    QTest::newRow("truncated at the end") << QByteArray("a\xC3") << QByteArray("a\xC3\x83");
    QTest::newRow("truncated three bytes") << QByteArray("\xE2\x82") << QByteArray("\xC3\xA2\xC2\x82");
    QTest::newRow("lead byte then ASCII") << QByteArray("\xC3" "a") << QByteArray("\xC3\x83" "a");
    QTest::newRow("overlong slash, 2 bytes") << QByteArray("\xC0\xAF") << QByteArray("\xC3\x80\xC2\xAF");
    QTest::newRow("overlong C1") << QByteArray("\xC1\xBF") << QByteArray("\xC3\x81\xC2\xBF");
    QTest::newRow("overlong, 3 bytes") << QByteArray("\xE0\x80\xAF") << QByteArray("\xC3\xA0\xC2\x80\xC2\xAF");
    QTest::newRow("overlong, 4 bytes") << QByteArray("\xF0\x8F\xBF\xBF")
                                       << QByteArray("\xC3\xB0\xC2\x8F\xC2\xBF\xC2\xBF");
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("\xC3\xAD\xC2\xA0\xC2\x80");
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80")
                                   << QByteArray("\xC3\xB4\xC2\x90\xC2\x80\xC2\x80");
    QTest::newRow("F5 lead") << QByteArray("\xF5\x80\x80\x80") << QByteArray("\xC3\xB5\xC2\x80\xC2\x80\xC2\x80");
    QTest::newRow("bad third byte") << QByteArray("\xE2\x82" "A") << QByteArray("\xC3\xA2\xC2\x82" "A");
    QTest::newRow("bad fourth byte") << QByteArray("\xF0\x9F\x98" "A")
                                     << QByteArray("\xC3\xB0\xC2\x9F\xC2\x98" "A");
    // clang-format on
}

void TestHelpText::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, utf8);
    QCOMPARE(DecodeHelpText(bytes).toUtf8(), utf8);
}

void TestHelpText::lineFeeds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("memo");

    QTest::newRow("empty") << QString("") << QString("");
    QTest::newRow("one line, no end") << QString("help") << QString("help");
    QTest::newRow("one line, LF") << QString("help\n") << QString("help");
    QTest::newRow("LF") << QString("a\nb\n") << QString("a\nb");
    QTest::newRow("CR LF") << QString("a\r\nb\r\n") << QString("a\nb");
    QTest::newRow("CR") << QString("a\rb\r") << QString("a\nb");
    QTest::newRow("mixed") << QString("a\r\nb\nc\rd") << QString("a\nb\nc\nd");
    QTest::newRow("empty lines kept") << QString("a\n\n\nb") << QString("a\n\n\nb");
    QTest::newRow("empty lines, CR LF") << QString("a\r\n\r\nb\r\n") << QString("a\n\nb");
    QTest::newRow("LF CR is two ends") << QString("a\n\rb") << QString("a\n\nb");
    QTest::newRow("CR CR LF is two ends") << QString("a\r\r\nb") << QString("a\n\nb");
    QTest::newRow("empty last line kept") << QString("a\n\n") << QString("a\n");
    QTest::newRow("only a line end") << QString("\n") << QString("");
    QTest::newRow("only CR LF") << QString("\r\n") << QString("");
    QTest::newRow("blanks kept") << QString("  a  \n\tb ") << QString("  a  \n\tb ");
}

void TestHelpText::lineFeeds()
{
    QFETCH(QString, text);
    QFETCH(QString, memo);
    QCOMPARE(WithLineFeeds(text), memo);
}

void TestHelpText::longestWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("longest");

    QTest::newRow("empty") << QString("") << 0;
    QTest::newRow("blanks and tabs part words") << QString("ab cde\tf") << 3;
    QTest::newRow("line ends part words") << QString("abcd\r\nab\rabc\n") << 4;
    QTest::newRow("punctuation does not") << QString("a-b,c.d") << 7;
    QTest::newRow("last word") << QString("a bcdef") << 5;
}

void TestHelpText::longestWord()
{
    QFETCH(QString, text);
    QFETCH(int, longest);
    QCOMPARE(int(LongestWord(text)), longest);
}

void TestHelpText::helpFileFor_data()
{
    // clang-format off
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("folder");
    QTest::addColumn<QString>("shown");

    const QStringList all{"help.txt", "help.de.txt", "help.pt_BR.txt", "help.pt.txt", "help.zh_CN.txt"};
    QTest::newRow("English: the design's") << "" << all << "help.txt";
    QTest::newRow("German beside it") << "de" << all << "help.de.txt";
    QTest::newRow("German missing") << "de" << QStringList{"help.txt", "help.fr.txt"} << "help.txt";
    QTest::newRow("Brazilian before Portuguese") << "pt_BR" << all << "help.pt_BR.txt";
    QTest::newRow("Brazilian, only Portuguese") << "pt_BR" << QStringList{"help.txt", "help.pt.txt"} << "help.pt.txt";
    QTest::newRow("Portuguese does not take Brazil's") << "pt" << QStringList{"help.txt", "help.pt_BR.txt"} << "help.txt";
    QTest::newRow("Chinese by its country") << "zh_CN" << all << "help.zh_CN.txt";
    QTest::newRow("no help.txt either") << "de" << QStringList{} << "help.txt";
    // clang-format on
}

// The help window shows the interface language's help text where the folder
// has one, else the design's.
void TestHelpText::helpFileFor()
{
    QFETCH(QString, language);
    QFETCH(QStringList, folder);
    QFETCH(QString, shown);
    QCOMPARE(HelpFileFor(language, [&](const QString &name) { return folder.contains(name); }), shown);
}

QTEST_APPLESS_MAIN(TestHelpText)
#include "tst_helptext.moc"
