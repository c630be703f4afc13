// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/glosses.h"

#include <QLocale>
#include <QString>

// The meanings of the verbs in the learner's language, from the gloss file
// of the verb folder (glosses/de.txt for German). Without one, or when it
// cannot be read, no meaning is shown: the file is optional, and
// "vokaro-verbs check" says what is wrong with it.
class GlossBook {
public:
    GlossBook() = default;
    // The gloss file of the language of locale ("de" of de_DE) in folder.
    static GlossBook ForLocale(const QString &folder, const QLocale &locale);

    bool IsEmpty() const { return m_glosses.empty(); }
    // The meaning of a verb of the table, empty when the file has none.
    QString Meaning(const QString &infinitive) const;

private:
    Glosses m_glosses;
};

// What the window shows beside the question: "make — machen".
QString GlossText(const QString &infinitive, const QString &meaning);

// The infinitive as a screen reader names it with the question, "make
// (machen)"; without a meaning the infinitive alone, as before.
QString GlossedInfinitive(const QString &infinitive, const QString &meaning);
