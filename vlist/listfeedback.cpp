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
    misses.clear();
}

void ListFeedback::ListDrawn(const TVerbs &verbs, const std::vector<std::int32_t> &drawn, std::int32_t question,
                             bool findRegular, bool include)
{
    drawnVerbs.clear();
    for (const std::int32_t r : drawn) {
        const TVerb &verb = verbs[static_cast<std::size_t>(r)];
        drawnVerbs.insert(FromBytes(verb.Tenses[1].Inf), &verb);
    }
    this->question = question;
    this->findRegular = findRegular;
    this->include = include;
}

void ListFeedback::Explain(QListWidgetItem *entry, bool moved)
{
    const TVerb *verb = drawnVerbs.value(entry->text());
    if (!verb)
        return;
    const QString reason = ListReason(*verb, findRegular, include, moved);
    entry->setForeground(MarkRed(entry->listWidget()));
    entry->setToolTip(reason);
    entry->setData(Qt::AccessibleDescriptionRole, reason);
    misses << ListMissLine(question, *verb, findRegular, include, moved);
}
