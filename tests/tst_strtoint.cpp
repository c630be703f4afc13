// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/strtoint.h"

#include <QTest>

#include <limits>

// Pins down which texts StrToInt takes as a 32-bit integer and how InvalidIntegerMessage words a
// refusal. An accepted text is made of leading blanks or tabs, one optional sign, one optional
// base prefix and at least one digit of that base, in this order and with nothing after it. The
// rows of converts and rejects mirror each other, so a change to the syntax or the range usually
// touches both tables. StrToInt answers with an optional: a refused text gives no value, not a
// zero.
class TestStrToInt : public QObject {
    Q_OBJECT

private slots:
    void converts_data();
    void converts();
    void rejects_data();
    void rejects();
    void message_data();
    void message();
};

void TestStrToInt::converts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint32>("value");

    QTest::newRow("3") << QByteArray("3") << 3;
    QTest::newRow("0") << QByteArray("0") << 0;
    QTest::newRow("5") << QByteArray("5") << 5;
    QTest::newRow("12") << QByteArray("12") << 12;
    QTest::newRow("leading zeros") << QByteArray("007") << 7;
    // Only a prefix changes the base; a leading zero does not, so "010" is ten.
    QTest::newRow("leading zero is not octal") << QByteArray("010") << 10;
    QTest::newRow("-7") << QByteArray("-7") << -7;
    QTest::newRow("+12") << QByteArray("+12") << 12;
    QTest::newRow("-0") << QByteArray("-0") << 0;
    QTest::newRow("blank first") << QByteArray(" 12") << 12;
    QTest::newRow("tab first") << QByteArray("\t12") << 12;
    QTest::newRow("blanks and tabs first") << QByteArray(" \t \t-12") << -12;

    // $, x, X, 0x and 0X all mean hexadecimal, with digits in either case: 1F is 1 * 16 + 15 = 31.
    QTest::newRow("$1F") << QByteArray("$1F") << 31;
    QTest::newRow("$1f") << QByteArray("$1f") << 31;
    QTest::newRow("x1F") << QByteArray("x1F") << 31;
    QTest::newRow("X1f") << QByteArray("X1f") << 31;
    QTest::newRow("0x1F") << QByteArray("0x1F") << 31;
    QTest::newRow("0X1F") << QByteArray("0X1F") << 31;
    QTest::newRow("$aBcD") << QByteArray("$aBcD") << 0xABCD;
    // % is binary: 101 is 4 + 1 = 5.
    QTest::newRow("%101") << QByteArray("%101") << 5;
    // & is octal: 17 is 8 + 7 = 15.
    QTest::newRow("&17") << QByteArray("&17") << 15;
    QTest::newRow("-$10") << QByteArray("-$10") << -16;
    QTest::newRow("-&17") << QByteArray("-&17") << -15;
    QTest::newRow("tab, +, 0X") << QByteArray("\t+0Xff") << 255;
    QTest::newRow("+0x10") << QByteArray("+0x10") << 16;
    // All the optional parts at once: the blank is skipped, the sign kept, and binary 11 is 3,
    // negated to -3.
    QTest::newRow("blank, sign, prefix") << QByteArray(" -%11") << -3;

    QTest::newRow("max") << QByteArray("2147483647") << std::numeric_limits<qint32>::max();
    // The limit comes from numeric_limits because -2147483648 written out is a negated wider
    // literal, whose type would not match the qint32 column.
    QTest::newRow("min") << QByteArray("-2147483648") << std::numeric_limits<qint32>::min();
    QTest::newRow("max in hex") << QByteArray("$7FFFFFFF") << std::numeric_limits<qint32>::max();
    // The magnitude 80000000 is one more than the largest qint32 and is accepted only with the
    // minus sign; without it the same digits are in the rejects table.
    QTest::newRow("min in hex") << QByteArray("-$80000000") << std::numeric_limits<qint32>::min();
    // The range is judged by value, not by the number of digits.
    QTest::newRow("min, leading zeros") << QByteArray("-0002147483648") << std::numeric_limits<qint32>::min();
}

void TestStrToInt::converts()
{
    QFETCH(QByteArray, text);
    QFETCH(qint32, value);

    const auto result = StrToInt(text.toStdString());
    // Must come before the dereference below, which is undefined for an empty optional.
    QVERIFY(result.has_value());
    QCOMPARE(*result, value);
}

void TestStrToInt::rejects_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("blank") << QByteArray(" ");
    QTest::newRow("tab") << QByteArray("\t");
    // Blanks and tabs are skipped at the front only, before the sign; after it, inside or at the
    // end they make the text invalid.
    QTest::newRow("blank after") << QByteArray("12 ");
    QTest::newRow("tab after") << QByteArray("12\t");
    QTest::newRow("blank inside") << QByteArray("1 2");
    QTest::newRow("blank after sign") << QByteArray("- 5");
    QTest::newRow("newline first") << QByteArray("\n12");
    // The explicit length 3 keeps the NUL in the array. Without it the text would stop at "12" and
    // be valid.
    QTest::newRow("NUL after") << QByteArray("12\0", 3);
    QTest::newRow("letters") << QByteArray("abc");
    QTest::newRow("decimal point") << QByteArray("3.5");
    QTest::newRow("exponent") << QByteArray("1e3");
    QTest::newRow("hex digit in decimal") << QByteArray("1F");

    QTest::newRow("$ alone") << QByteArray("$");
    // A prefix needs at least one digit after it; the 0 of "0x" does not count as the number zero.
    QTest::newRow("0x alone") << QByteArray("0x");
    QTest::newRow("x alone") << QByteArray("x");
    QTest::newRow("X alone") << QByteArray("X");
    QTest::newRow("0X alone") << QByteArray("0X");
    QTest::newRow("-0x alone") << QByteArray("-0x");
    QTest::newRow("blank after prefix") << QByteArray("$ 1F");
    // The 0 is read as a decimal digit, and "b" is none.
    QTest::newRow("0b is no prefix") << QByteArray("0b101");
    QTest::newRow("% alone") << QByteArray("%");
    QTest::newRow("& alone") << QByteArray("&");
    QTest::newRow("%2") << QByteArray("%2");
    QTest::newRow("&8") << QByteArray("&8");
    QTest::newRow("$G") << QByteArray("$G");
    QTest::newRow("0xG") << QByteArray("0xG");
    QTest::newRow("two prefixes") << QByteArray("$$1");
    // 0x counts as a prefix only right at the start of the number, so here "x" follows two decimal
    // zeros.
    QTest::newRow("00x1F") << QByteArray("00x1F");
    QTest::newRow("sign after prefix") << QByteArray("$-10");

    QTest::newRow("+") << QByteArray("+");
    QTest::newRow("-") << QByteArray("-");
    QTest::newRow("blank, -") << QByteArray(" -");
    QTest::newRow("--5") << QByteArray("--5");
    QTest::newRow("+-5") << QByteArray("+-5");

    QTest::newRow("max + 1") << QByteArray("2147483648");
    QTest::newRow("min - 1") << QByteArray("-2147483649");
    // Hexadecimal is a magnitude, not a bit pattern: this is 2147483648, one above the maximum,
    // and does not turn into the minimum.
    QTest::newRow("$80000000") << QByteArray("$80000000");
    QTest::newRow("$FFFFFFFF") << QByteArray("$FFFFFFFF");
    // 4294967301 is 2^32 + 5, so arithmetic that wraps at 32 bits would return 5.
    QTest::newRow("2^32 + 5 is not 5") << QByteArray("4294967301");
    QTest::newRow("-$80000001") << QByteArray("-$80000001");
    // Too large for 64 bits as well, so a wider accumulator alone does not catch it; the limit has
    // to be checked while digits are added.
    QTest::newRow("huge") << QByteArray("99999999999999999999");
    QTest::newRow("huge negative") << QByteArray("-99999999999999999999");
    QTest::newRow("2^32 is not 0") << QByteArray("4294967296");
    QTest::newRow("-2^32 is not 0") << QByteArray("-4294967296");
    QTest::newRow("-2^32 - 5 is not -5") << QByteArray("-4294967301");
    QTest::newRow("$100000005 is not 5") << QByteArray("$100000005");
    QTest::newRow("huge hex") << QByteArray("$FFFFFFFFFFFFFFFFFFFF");
    QTest::newRow("huge binary") << QByteArray("%100000000000000000000000000000000");
}

void TestStrToInt::rejects()
{
    QFETCH(QByteArray, text);

    const auto result = StrToInt(text.toStdString());
    // value_or is used because result is empty when the row passes, and value() would throw if the
    // text were built then.
    QVERIFY2(!result.has_value(), qPrintable(QString::number(result.value_or(0))));
}

// The text is quoted as given, blanks included, up to 40 characters; from 41 on the first 40 are
// kept and an ellipsis follows inside the quotes. In the last row 41 letters of two bytes each are
// cut to 40 letters, which is 80 bytes.
void TestStrToInt::message_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("abc") << QByteArray("abc") << QByteArray("\"abc\" is an invalid integer");
    QTest::newRow("empty") << QByteArray("") << QByteArray("\"\" is an invalid integer");
    QTest::newRow("blanks kept") << QByteArray(" 1 2 ") << QByteArray("\" 1 2 \" is an invalid integer");
    QTest::newRow("40 characters whole") << QByteArray(40, 'a') << "\"" + QByteArray(40, 'a') + "\" is an invalid integer";
    QTest::newRow("41 characters cut") << QByteArray(41, 'a')
                                       << "\"" + QByteArray(40, 'a') + "\u2026\" is an invalid integer";
    // Counted in characters; a two-byte letter is never cut in half.
    QTest::newRow("UTF-8 cut between letters") << QString(41, QChar(0xE9)).toUtf8()
                                               << "\"" + QString(40, QChar(0xE9)).toUtf8() + "\u2026\" is an invalid integer";
    // clang-format on
}

void TestStrToInt::message()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);

    // Compared as bytes, so a letter cut in half shows up as a difference.
    QCOMPARE(QByteArray::fromStdString(InvalidIntegerMessage(text.toStdString())), expected);
}

QTEST_APPLESS_MAIN(TestStrToInt)
#include "tst_strtoint.moc"
