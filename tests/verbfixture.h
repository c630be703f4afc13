// SPDX-License-Identifier: GPL-3.0-or-later
// The four verb files of a test fixture, written as raw bytes.
#pragma once

#include <QFile>
#include <QMetaType>
#include <QString>
#include <QTest>

struct Files {
    QByteArray regularTxt, irregularTxt, regularDat, irregularDat;
};
Q_DECLARE_METATYPE(Files)

inline void WriteVerbFiles(const QString &folder, const Files &files)
{
    const std::pair<const char *, const QByteArray &> contents[] = {{"regular.txt", files.regularTxt},
                                                                   {"irregular.txt", files.irregularTxt},
                                                                   {"regular.dat", files.regularDat},
                                                                   {"irregular.dat", files.irregularDat}};
    for (const auto &[name, bytes] : contents) {
        QFile f(folder + '/' + name);
        QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), name);
        QCOMPARE(f.write(bytes), bytes.size());
    }
}
