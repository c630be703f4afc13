// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/glossbook.h"

#include "verbs/filereaderror.h"

#include <QCoreApplication>
#include <QFile>

GlossBook GlossBook::ForLocale(const QString &folder, const QLocale &locale)
{
    const QString language = locale.name().section(u'_', 0, 0);
    GlossBook book;
    try {
        book.m_glosses = ReadGlosses(QFile::encodeName(folder).toStdString(), language.toStdString());
    } catch (const FileReadError &) {
    }
    return book;
}

QString GlossBook::Meaning(const QString &infinitive) const
{
    // The table's infinitives are Latin-1, the gloss file's UTF-8.
    const auto found = m_glosses.find(infinitive.toStdString());
    return found == m_glosses.end() ? QString() : QString::fromStdString(found->second);
}

QString GlossText(const QString &infinitive, const QString &meaning)
{
    //: A verb and its meaning in the learner's language, beside the question: "make — machen".
    return QCoreApplication::translate("Gloss", "%1 \u2014 %2").arg(infinitive, meaning);
}

QString GlossedInfinitive(const QString &infinitive, const QString &meaning)
{
    if (meaning.isEmpty())
        return infinitive;
    //: How a screen reader names the verb asked with its meaning: "make (machen)".
    return QCoreApplication::translate("Gloss", "%1 (%2)").arg(infinitive, meaning);
}
