// SPDX-License-Identifier: GPL-3.0-or-later
#include "oddfiles.h"
#include "verbs/readlimits.h"
#include "verbs/safefile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(FileReadError::Kind)

class TestSafeFile : public QObject {
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void growsPastItsSize();
    void sizeText_data();
    void sizeText();
};

void TestSafeFile::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qulonglong>("limit");

    QTest::newRow("empty") << QByteArray() << qulonglong(10);
    QTest::newRow("exactly the limit") << QByteArray("0123456789") << qulonglong(10);
    QTest::newRow("bytes as they are") << QByteArray("a\0\r\n\x1a\xff", 6) << qulonglong(kMaxVerbFileBytes);
    QTest::newRow("more than one read") << QByteArray(200000, 'x') << qulonglong(kMaxHelpFileBytes);
}

void TestSafeFile::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qulonglong, limit);
    QTemporaryDir dir;
    QFile file(dir.filePath("f"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    QCOMPARE(QByteArray::fromStdString(ReadRegularFile(dir.filePath("f").toStdString(), limit)), bytes);
    // Through a link the file is read as well.
    QVERIFY(QFile::link(dir.filePath("f"), dir.filePath("link")));
    QCOMPARE(QByteArray::fromStdString(ReadRegularFile(dir.filePath("link").toStdString(), limit)), bytes);
}

void TestSafeFile::refuses_data()
{
    QTest::addColumn<QString>("make");
    QTest::addColumn<FileReadError::Kind>("kind");
    QTest::addColumn<QString>("cause");

    using Kind = FileReadError::Kind;
    QTest::newRow("missing") << "" << Kind::Missing << "File not found";
    QTest::newRow("below a file, not a folder") << "under-file" << Kind::Missing << "File not found";
    QTest::newRow("folder") << "folder" << Kind::Folder << "Is a directory";
    // Would block in open() for ever if it were opened as a file.
    QTest::newRow("FIFO") << "fifo" << Kind::NotAFile << "Is a FIFO (named pipe), not a file";
    // Would be read until memory runs out.
    QTest::newRow("link to /dev/zero") << "device" << Kind::NotAFile << "Is a device, not a file";
    QTest::newRow("socket") << "socket" << Kind::NotAFile << "Is a socket, not a file";
    QTest::newRow("link loop") << "loop" << Kind::SymlinkLoop << "Is a loop of symbolic links";
    QTest::newRow("one byte over") << "sparse:11" << Kind::TooLarge
                                   << "Is larger than 10 bytes, the most this program reads";
}

void TestSafeFile::refuses()
{
    QFETCH(QString, make);
    QFETCH(FileReadError::Kind, kind);
    QFETCH(QString, cause);
    QTemporaryDir dir;
    QString path = dir.filePath("f");
    if (make == "folder")
        QVERIFY(QDir(dir.path()).mkdir("f"));
    else if (make == "under-file")
        path = QFINDTESTDATA("tst_safefile.cpp") + "/f";
    else if (!make.isEmpty())
        QVERIFY(oddfiles::Make(path, make));

    for (const bool open : {true, false}) {
        try {
            if (open)
                ReadRegularFile(path.toStdString(), 10);
            else
                CheckRegularFile(path.toStdString(), 10);
            QFAIL("no error");
        } catch (const FileReadError &e) {
            QCOMPARE(e.FailureKind(), kind);
            QCOMPARE(QString::fromStdString(e.Cause()), cause);
        }
    }
}

// A kernel file reports no size but has more: the read stops one byte past
// the limit instead of trusting the size.
void TestSafeFile::growsPastItsSize()
{
    try {
        ReadRegularFile("/proc/self/maps", 16);
        QFAIL("no error");
    } catch (const FileReadError &e) {
        QCOMPARE(e.FailureKind(), FileReadError::Kind::TooLarge);
    }
}

void TestSafeFile::sizeText_data()
{
    QTest::addColumn<qulonglong>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("verb files") << qulonglong(kMaxVerbFileBytes) << "64 MiB";
    QTest::newRow("help text") << qulonglong(kMaxHelpFileBytes) << "1 MiB";
    QTest::newRow("not whole MiB") << qulonglong(kMiB + 1) << "1048577 bytes";
    QTest::newRow("one") << qulonglong(1) << "1 byte";
}

void TestSafeFile::sizeText()
{
    QFETCH(qulonglong, bytes);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(SizeText(bytes)), text);
}

QTEST_APPLESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
