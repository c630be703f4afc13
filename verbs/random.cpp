// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/random.h"

#include <cassert>

Random::Random(std::uint32_t seed) : m_engine(seed) {}

void Random::Seed(std::uint32_t seed)
{
    m_engine.seed(seed);
}

std::int32_t Random::Draw(std::int32_t n)
{
    assert(n >= 1);
    const std::uint64_t x = static_cast<std::uint32_t>(m_engine());
    return static_cast<std::int32_t>((x * static_cast<std::uint64_t>(n)) >> 32);
}
