// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/questionverbs.h"

#include <utility>

void QuestionVerbs::DrawThem()
{
    m_verbs.clear();
    m_given = false;
}

void QuestionVerbs::Give(std::vector<std::int32_t> verbs)
{
    m_verbs = std::move(verbs);
    m_given = true;
}

std::optional<std::int32_t> QuestionVerbs::Verb(std::int32_t question, const Draw &draw) const
{
    if (!m_given)
        return draw();
    if (question < 1 || static_cast<std::size_t>(question) > m_verbs.size())
        return std::nullopt;
    return m_verbs[static_cast<std::size_t>(question - 1)];
}
