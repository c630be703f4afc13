// SPDX-License-Identifier: GPL-3.0-or-later
#include "vlist/listfeedback.h"

#include "feedback/listreason.h"
#include "text/bytes.h"

#include <QListWidget>

namespace {

// Pure red reads badly on a dark list; a lighter red keeps the contrast.
QColor MarkRed(const QListWidget *list)
{
    return list->palette().color(QPalette::Base).lightness() < 128 ? QColor(255, 110, 110) : QColor(Qt::red);
}

} // namespace

void ListFeedback::TestStarted()
{
    m_misses.clear();
    m_missedVerbs.clear();
}

void ListFeedback::ListDrawn(const TVerbs &verbs, const std::vector<std::int32_t> &drawn, std::int32_t question,
                             bool findRegular, bool include)
{
    m_drawnVerbs.clear();
    m_verbs = &verbs;
    for (const std::int32_t r : drawn) {
        const TVerb &verb = verbs[static_cast<std::size_t>(r)];
        m_drawnVerbs.insert(FromBytes(verb.Tenses[1].Inf), &verb);
    }
    this->m_question = question;
    this->m_findRegular = findRegular;
    this->m_include = include;
}

void ListFeedback::Explain(QListWidgetItem *entry, bool moved)
{
    const TVerb *verb = m_drawnVerbs.value(entry->text());
    if (!verb)
        return;
    const QString reason = ListReason(*verb, m_findRegular, m_include, moved);
    entry->setForeground(MarkRed(entry->listWidget()));
    entry->setToolTip(reason);
    entry->setData(Qt::AccessibleDescriptionRole, reason);
    m_misses << ListMissLine(m_question, *verb, m_findRegular, m_include, moved);
    m_missedVerbs.push_back(static_cast<std::int32_t>(verb - m_verbs->data()));
}
