// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/practiseorder.h"

#include <algorithm>
#include <utility>

std::vector<std::int32_t> PractiseOrder(std::span<const std::int32_t> missed, Random &random)
{
    std::vector<std::int32_t> order;
    for (const std::int32_t verb : missed) {
        if (std::find(order.begin(), order.end(), verb) == order.end())
            order.push_back(verb);
    }
    // Fisher-Yates from the end, one draw per place, none for a single verb.
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<std::size_t>(random.Draw(static_cast<std::int32_t>(i)))]);
    return order;
}
