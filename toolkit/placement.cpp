// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/placement.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

QRect FitInto(const QRect &window, const QRect &available)
{
    const QSize size = window.size().boundedTo(available.size());
    const int left = std::clamp(window.left(), available.left(), available.left() + available.width() - size.width());
    const int top = std::clamp(window.top(), available.top(), available.top() + available.height() - size.height());
    return {QPoint(left, top), size};
}

QRect PlaceBeside(const QRect &window, const QRect &available, const QRect &avoid)
{
    const QRect fitted = FitInto(window, available);
    if (avoid.isEmpty() || !fitted.intersects(avoid))
        return fitted;
    const int width = fitted.width(), height = fitted.height();
    const QPoint sides[] = {{avoid.left() - width, fitted.top()},
                            {avoid.left() + avoid.width(), fitted.top()},
                            {fitted.left(), avoid.top() - height},
                            {fitted.left(), avoid.top() + avoid.height()}};
    std::optional<QRect> best;
    for (const QPoint &side : sides) {
        const QRect candidate(side, fitted.size());
        if (!available.contains(candidate) || candidate.intersects(avoid))
            continue;
        const auto distance = [&](const QRect &r) { return (r.topLeft() - fitted.topLeft()).manhattanLength(); };
        if (!best || distance(candidate) < distance(*best))
            best = candidate;
    }
    return best.value_or(fitted);
}
