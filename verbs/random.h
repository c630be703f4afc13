// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

// The program's one pseudo-random generator (MT19937), so that a seed
// replays a whole run.
class Random {
public:
    explicit Random(std::uint32_t seed = 5489);

    void Seed(std::uint32_t seed);

    // A number uniform over 0 .. n-1 (n >= 1), from exactly one 32-bit
    // output x as (x * n) >> 32.
    std::int32_t Draw(std::int32_t n);

private:
    std::mt19937 m_engine;
};
