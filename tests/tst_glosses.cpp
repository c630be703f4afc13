// SPDX-License-Identifier: GPL-3.0-or-later
#include "oddfiles.h"
#include "verbs/filereaderror.h"
#include "verbs/glosses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// "inf=meaning" per gloss, sorted, so a table row reads as the file does.
QStringList Described(const Glosses &glosses)
{
    QStringList out;
    for (const auto &[infinitive, meaning] : glosses)
        out << QString::fromStdString(infinitive + '=' + meaning);
    out.sort();
    return out;
}

// A gloss line: the infinitive padded to the meaning's column.
QByteArray Line(const char *infinitive, const char *meaning)
{
    return QByteArray(infinitive).leftJustified(25, ' ') + meaning;
}

} // namespace

class TestGlosses : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void language_data();
    void language();
    void read_data();
    void read();
};

void TestGlosses::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("glosses");

    const QByteArray make = Line("make", "machen");
    // clang-format off
    QTest::newRow("one line") << make << QStringList{"make=machen"};
    QTest::newRow("line ends") << make + "\r\n" + Line("go", "gehen") + "\r" + Line("see", "sehen") + "\n"
                               << QStringList{"go=gehen", "make=machen", "see=sehen"};
    QTest::newRow("blanks trimmed") << Line("  make  ", "  machen, herstellen  ")
                                    << QStringList{"make=machen, herstellen"};
    QTest::newRow("meaning of several words") << Line("take off", "abheben") << QStringList{"take off=abheben"};
    QTest::newRow("Cyrillic") << Line("make", "делать") << QStringList{"make=делать"};
    // Columns count characters: é is two bytes but one column.
    QTest::newRow("accented infinitive") << QByteArray("séance                   Sitzung")
                                         << QStringList{"séance=Sitzung"};
    QTest::newRow("byte-order mark dropped") << "\xef\xbb\xbf" + make << QStringList{"make=machen"};
    QTest::newRow("no meaning") << QByteArray("make                     \ngo") << QStringList{};
    QTest::newRow("no infinitive") << "\n" + Line("", "machen") << QStringList{};
    // Without the padding the meaning is in the infinitive's column: no gloss, not a wrong one.
    QTest::newRow("meaning in the infinitive column") << QByteArray("make machen") << QStringList{};
    QTest::newRow("first of two lines") << make + "\n" + Line("make", "tun") << QStringList{"make=machen"};
    QTest::newRow("Latin-1 line skipped, others kept") << Line("make", "\xe9laborer") + "\n" + Line("go", "aller")
                                                       << QStringList{"go=aller"};
    QTest::newRow("nothing after Ctrl-Z") << make + "\n\x1a" + Line("go", "gehen") << QStringList{"make=machen"};
    QTest::newRow("empty") << QByteArray() << QStringList{};
    // Characters, not bytes: 300 of them, two bytes each, then the cut.
    QTest::newRow("long meaning cut") << Line("go", QByteArray("\xc3\xa4").repeated(400).constData())
        << QStringList{"go=" + QString(300, QChar(0xe4))};
    QTest::newRow("cut meaning trimmed") << Line("go", (QByteArray(299, 'x') + "  yz").constData())
        << QStringList{"go=" + QString(299, 'x')};
    // clang-format on
}

void TestGlosses::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, glosses);
    QCOMPARE(Described(ParseGlosses(bytes.toStdString())), glosses);
}

void TestGlosses::language_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("valid");

    QTest::newRow("two letters") << "de" << true;
    QTest::newRow("three letters") << "fil" << true;
    QTest::newRow("one letter (the C locale)") << "c" << false;
    QTest::newRow("capitals") << "DE" << false;
    QTest::newRow("a path") << "../x" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("four letters") << "deut" << false;
}

void TestGlosses::language()
{
    QFETCH(QString, language);
    QFETCH(bool, valid);
    QCOMPARE(glossfile::ValidLanguage(language.toStdString()), valid);
}

void TestGlosses::read_data()
{
    QTest::addColumn<QString>("file"); // what glosses/de.txt is: "text", or an odd file's kind
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("glosses");
    QTest::addColumn<bool>("throws");

    QTest::newRow("the language's file") << "text"
                                         << "de" << QStringList{"make=machen"} << false;
    QTest::newRow("no file for the language") << "text"
                                              << "fr" << QStringList{} << false;
    QTest::newRow("no valid language") << "text"
                                       << "../glosses/de" << QStringList{} << false;
    QTest::newRow("FIFO refused") << "fifo"
                                  << "de" << QStringList{} << true;
    QTest::newRow("folder refused") << "folder"
                                    << "de" << QStringList{} << true;
    QTest::newRow("too large") << "sparse:67108865"
                               << "de" << QStringList{} << true;
}

void TestGlosses::read()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    QFETCH(QStringList, glosses);
    QFETCH(bool, throws);

    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("glosses"));
    const QString path = folder.filePath("glosses/de.txt");
    if (file == "text") {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(Line("make", "machen"));
    } else if (file == "folder") {
        QVERIFY(QDir(folder.path()).mkdir("glosses/de.txt"));
    } else {
        QVERIFY(oddfiles::Make(path, file));
    }
    try {
        const Glosses read = ReadGlosses(folder.path().toStdString(), language.toStdString());
        QVERIFY(!throws);
        QCOMPARE(Described(read), glosses);
    } catch (const FileReadError &) {
        QVERIFY(throws);
    }
}

QTEST_GUILESS_MAIN(TestGlosses)
#include "tst_glosses.moc"
