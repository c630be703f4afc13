// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/verb.h"

#include <QHash>
#include <QStringList>

#include <cstdint>
#include <vector>

class QListWidgetItem;

// Why the list test marked an entry: drawn in red, with the reason as its
// tooltip and accessible description, and a line kept for the end of test.
class ListFeedback {
public:
    // A test starts: the misses of the last one go.
    void TestStarted();
    // The verbs of a new list, as drawn for question number question.
    void ListDrawn(const TVerbs &verbs, const std::vector<std::int32_t> &drawn, std::int32_t question, bool findRegular,
                   bool include);
    // Explains a marked entry; moved: it is in the answer list. Call it
    // before the entry is upper-cased, while its text is the infinitive.
    void Explain(QListWidgetItem *entry, bool moved);

    // One line per marked entry of the test.
    const QStringList &Misses() const { return m_misses; }
    // The verbs of the marked entries, by index in the table, as judged.
    const std::vector<std::int32_t> &MissedVerbs() const { return m_missedVerbs; }

private:
    QHash<QString, const TVerb *> m_drawnVerbs;
    const TVerbs *m_verbs = nullptr;
    std::int32_t m_question = 0;
    bool m_findRegular = false;
    bool m_include = false;
    QStringList m_misses;
    std::vector<std::int32_t> m_missedVerbs;
};
