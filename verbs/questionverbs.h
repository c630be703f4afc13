// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Where the verbs of the test in progress come from: drawn as it goes, or
// given when it starts (a review, a practice of mistakes) and asked in
// that order. The one place a question asks "given or drawn?".
class QuestionVerbs {
public:
    using Draw = std::function<std::optional<std::int32_t>()>;

    // The verbs are drawn, question by question.
    void DrawThem();
    // The test asks these verbs, by index in the table, in this order.
    void Give(std::vector<std::int32_t> verbs);

    bool Given() const { return m_given; }
    // Empty while the verbs are drawn.
    const std::vector<std::int32_t> &GivenVerbs() const { return m_verbs; }

    // The verb of question number question (from 1): the given one, else
    // what draw gives; nothing when no verb is left to ask.
    std::optional<std::int32_t> Verb(std::int32_t question, const Draw &draw) const;

private:
    std::vector<std::int32_t> m_verbs;
    bool m_given = false;
};
