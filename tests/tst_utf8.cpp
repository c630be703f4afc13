// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/utf8.h"

#include <QTest>

#include <string_view>

// Checks the UTF-8 validator against a table of byte strings. Each row pairs its bytes with the
// offset expected from FirstInvalidUtf8, or -1 for none, and firstInvalid() also demands that
// ValidUtf8 agree with that answer. The offset is that of the byte where the faulty sequence
// starts, not of the byte that breaks it. Qt Test runs firstInvalid_data() first and then
// firstInvalid() once per row.
class TestUtf8 : public QObject {
    Q_OBJECT

private slots:
    void firstInvalid_data();
    void firstInvalid();
};

void TestUtf8::firstInvalid_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("invalidAt"); // -1: all of it is UTF-8

    QTest::newRow("empty") << QByteArray() << -1;
    QTest::newRow("ASCII") << QByteArray("went, gone") << -1;
    // The length is given because QByteArray would otherwise stop at the NUL and hold just "a".
    QTest::newRow("embedded NUL") << QByteArray("a\0b", 3) << -1;
    QTest::newRow("2 bytes, smallest (U+0080)") << QByteArray("\xc2\x80") << -1;
    QTest::newRow("2 bytes (e acute)") << QByteArray("caf\xc3\xa9") << -1;
    QTest::newRow("2 bytes, largest (U+07FF)") << QByteArray("\xdf\xbf") << -1;
    QTest::newRow("3 bytes, smallest (U+0800)") << QByteArray("\xe0\xa0\x80") << -1;
    QTest::newRow("3 bytes (euro)") << QByteArray("\xe2\x82\xac") << -1;
    QTest::newRow("3 bytes, last before the surrogates (U+D7FF)") << QByteArray("\xed\x9f\xbf") << -1;
    QTest::newRow("3 bytes, first after the surrogates (U+E000)") << QByteArray("\xee\x80\x80") << -1;
    QTest::newRow("3 bytes, largest (U+FFFF)") << QByteArray("\xef\xbf\xbf") << -1;
    QTest::newRow("4 bytes, smallest (U+10000)") << QByteArray("\xf0\x90\x80\x80") << -1;
    QTest::newRow("4 bytes (emoji)") << QByteArray("\xf0\x9f\x98\x80") << -1;
    QTest::newRow("4 bytes, largest (U+10FFFF)") << QByteArray("\xf4\x8f\xbf\xbf") << -1;

    // C0 AF would decode to 0x2F, which fits in one byte, so the longer form is refused.
    QTest::newRow("overlong 2 bytes (C0)") << QByteArray("a\xc0\xaf") << 1;
    QTest::newRow("overlong 2 bytes (C1)") << QByteArray("a\xc1\xbf") << 1;
    QTest::newRow("overlong 3 bytes (U+007F)") << QByteArray("ab\xe0\x81\xbf") << 2;
    QTest::newRow("overlong 3 bytes (U+07FF)") << QByteArray("\xe0\x9f\xbf") << 0;
    QTest::newRow("overlong 4 bytes (U+FFFF)") << QByteArray("\xf0\x8f\xbf\xbf") << 0;
    QTest::newRow("overlong 4 bytes (comma)") << QByteArray("x\xf0\x80\x80\xac") << 1;
    QTest::newRow("surrogate, first (U+D800)") << QByteArray("\xed\xa0\x80") << 0;
    QTest::newRow("surrogate, last (U+DFFF)") << QByteArray("ok\xed\xbf\xbf") << 2;
    // The two halves are D83D and DE00, the UTF-16 spelling of U+1F600, which the emoji row above
    // writes in four bytes.
    QTest::newRow("surrogate pair as two sequences") << QByteArray("\xed\xa0\xbd\xed\xb8\x80") << 0;
    QTest::newRow("above U+10FFFF (U+110000)") << QByteArray("\xf4\x90\x80\x80") << 0;
    QTest::newRow("lead byte F5") << QByteArray("\xf5\x80\x80\x80") << 0;
    QTest::newRow("byte FF") << QByteArray("a\xff") << 1;
    QTest::newRow("lone continuation byte") << QByteArray("a\x80z") << 1;
    QTest::newRow("continuation after a whole sequence") << QByteArray("\xc3\xa9\xa9") << 2;
    QTest::newRow("Latin-1 e acute") << QByteArray("caf\xe9") << 3;
    QTest::newRow("2 bytes cut at the end") << QByteArray("ab\xc3") << 2;
    QTest::newRow("3 bytes cut at the end") << QByteArray("ab\xe2\x82") << 2;
    QTest::newRow("4 bytes cut at the end") << QByteArray("\xf0\x9f\x98") << 0;
    // The literal is split because "A" is a hex digit and would be taken into the escape \x82.
    QTest::newRow("ASCII where a continuation belongs") << QByteArray("\xe2\x82" "A") << 0;
    QTest::newRow("NUL where a continuation belongs") << QByteArray("\xc3\0", 2) << 0;
    // "ok" takes offsets 0 and 1 and the valid C3 A9 takes 2 and 3, so the surrogate at 4 is
    // reported and the FF at 7 is not.
    QTest::newRow("first of two faults") << QByteArray("ok\xc3\xa9\xed\xa0\x80\xff") << 4;
    // clang-format on
}

void TestUtf8::firstInvalid()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, invalidAt);
    const std::string_view s(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const std::size_t at = FirstInvalidUtf8(s);
    // npos is unsigned and has no place in the int column, so it is mapped to the table's -1.
    QCOMPARE(at == std::string_view::npos ? -1 : static_cast<int>(at), invalidAt);
    QCOMPARE(ValidUtf8(s), invalidAt < 0);
}

QTEST_APPLESS_MAIN(TestUtf8)
#include "tst_utf8.moc"
