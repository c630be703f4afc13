// SPDX-License-Identifier: GPL-3.0-or-later
// Verb records and verb files for the tests: one builder for each.
#pragma once

#include "verbs/verb.h"

#include <QFile>
#include <QMetaType>
#include <QString>
#include <QTest>

#include <initializer_list>
#include <string>

// The flags a record gets from its file and its "*" mark.
struct VerbFlags {
    bool irregular = true;
    bool regular = false;
    bool doubled = false;
};

// A record with its correct triples from Tenses[1] on and its yes/no
// proposal forms in Tenses[0].
inline TVerb MakeVerb(std::initializer_list<TTenses> triples, TTenses proposal = {}, VerbFlags flags = {})
{
    TVerb verb;
    verb.Irregular = flags.irregular;
    verb.Regular = flags.regular;
    verb.Double = flags.doubled;
    verb.Tenses[0] = std::move(proposal);
    for (const auto &triple : triples)
        verb.Tenses[std::size_t(++verb.NTenses)] = triple;
    return verb;
}

// A record that only its infinitive and flags tell apart, as the list test
// sees it.
inline TVerb MakeVerb(const std::string &inf, bool irregular, bool regular)
{
    return MakeVerb({{inf, inf + "ed", inf + "ed"}}, {}, {irregular, regular});
}

// Nine records, six infinitives: "go" three times and once as "Go", "learn"
// as an irregular record and as a regular one.
inline TVerbs NineRecordsSixInfinitives()
{
    return {MakeVerb("go", true, false),   MakeVerb("walk", false, true),  MakeVerb("go", true, false),
            MakeVerb("learn", true, true), MakeVerb("learn", false, true), MakeVerb("play", false, true),
            MakeVerb("go", true, false),   MakeVerb("Go", true, false),    MakeVerb("get", true, false)};
}

// Lays fields out in 25-character columns; the last field is not padded.
inline std::string Cols(std::initializer_list<std::string> fields)
{
    std::string line;
    std::size_t i = 0;
    for (const auto &field : fields) {
        line += field;
        if (++i < fields.size())
            line.resize(25 * i, ' ');
    }
    return line;
}

// A .dat line: flag, separator, proposal past in 3..27, participle from 28.
inline std::string Dat(const std::string &flag, const std::string &past, const std::string &participle)
{
    std::string line = flag + " " + past;
    line.resize(27, ' ');
    return line + participle;
}

// The lines of a file, each ended by a line feed.
inline QByteArray Lines(std::initializer_list<std::string> lines)
{
    QByteArray bytes;
    for (const auto &line : lines)
        bytes += QByteArray::fromStdString(line) + '\n';
    return bytes;
}

// regular.txt lines of verbs whose past is the infinitive with "ed".
inline QByteArray RegularLines(std::initializer_list<std::string> infinitives)
{
    QByteArray bytes;
    for (const auto &inf : infinitives)
        bytes += Lines({Cols({inf, inf + "ed"})});
    return bytes;
}

// .dat lines that neither double nor propose anything.
inline QByteArray PlainDat(qsizetype count)
{
    return QByteArray("N\n").repeated(count);
}

struct Files {
    QByteArray regularTxt, irregularTxt, regularDat, irregularDat;
};
Q_DECLARE_METATYPE(Files)

inline void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The four verb files, written as raw bytes.
inline void WriteVerbFiles(const QString &folder, const Files &files)
{
    const std::pair<const char *, const QByteArray &> contents[] = {{"regular.txt", files.regularTxt},
                                                                    {"irregular.txt", files.irregularTxt},
                                                                    {"regular.dat", files.regularDat},
                                                                    {"irregular.dat", files.irregularDat}};
    for (const auto &[name, bytes] : contents) {
        WriteFile(folder + '/' + name, bytes);
        if (QTest::currentTestFailed())
            return;
    }
}

// help.txt and the pictures the program shows, copied from the bundled set.
inline void CopyCompanions(const QString &folder)
{
    const QString data = qEnvironmentVariable("VOKARO_DATA_DIR");
    for (const char *name : {"help.txt", "correct.jpg", "false.jpg"}) {
        QFile::remove(folder + '/' + name);
        QVERIFY2(QFile::copy(data + '/' + name, folder + '/' + name), name);
    }
}
