// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/helptext.h"

#include <QTest>

class TestHelpText : public QObject {
    Q_OBJECT

private slots:
    void toUtf8_data();
    void toUtf8();
    void lines_data();
    void lines();
    void longestWord_data();
    void longestWord();
};

void TestHelpText::toUtf8_data()
{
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
}

void TestHelpText::toUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, utf8);
    const std::string result = HelpTextToUtf8(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    QCOMPARE(QByteArray::fromStdString(result), utf8);
}

void TestHelpText::lines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("lines");

    using L = QList<QByteArray>;
    QTest::newRow("empty") << QByteArray("") << L{};
    QTest::newRow("one line, no end") << QByteArray("help") << L{"help"};
    QTest::newRow("one line, LF") << QByteArray("help\n") << L{"help"};
    QTest::newRow("LF") << QByteArray("a\nb\n") << L{"a", "b"};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << L{"a", "b"};
    QTest::newRow("CR") << QByteArray("a\rb\r") << L{"a", "b"};
    QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << L{"a", "b", "c", "d"};
    QTest::newRow("empty lines kept") << QByteArray("a\n\n\nb") << L{"a", "", "", "b"};
    QTest::newRow("empty lines, CR LF") << QByteArray("a\r\n\r\nb\r\n") << L{"a", "", "b"};
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << L{"a", "", "b"};
    QTest::newRow("CR CR LF is two ends") << QByteArray("a\r\r\nb") << L{"a", "", "b"};
    QTest::newRow("empty last line kept") << QByteArray("a\n\n") << L{"a", ""};
    QTest::newRow("only a line end") << QByteArray("\n") << L{""};
    QTest::newRow("only CR LF") << QByteArray("\r\n") << L{""};
    QTest::newRow("blanks kept") << QByteArray("  a  \n\tb ") << L{"  a  ", "\tb "};
}

void TestHelpText::lines()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, lines);
    QList<QByteArray> result;
    for (const auto &line : HelpTextLines(std::string_view(text.constData(), std::size_t(text.size()))))
        result << QByteArray::fromStdString(line);
    QCOMPARE(result, lines);
}

void TestHelpText::longestWord_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("longest");

    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("blanks and tabs part words") << QByteArray("ab cde\tf") << 3;
    QTest::newRow("line ends part words") << QByteArray("abcd\r\nab\rabc\n") << 4;
    QTest::newRow("punctuation does not") << QByteArray("a-b,c.d") << 7;
    QTest::newRow("last word") << QByteArray("a bcdef") << 5;
}

void TestHelpText::longestWord()
{
    QFETCH(QByteArray, text);
    QFETCH(int, longest);
    QCOMPARE(int(LongestWord(text.toStdString())), longest);
}

QTEST_APPLESS_MAIN(TestHelpText)
#include "tst_helptext.moc"
