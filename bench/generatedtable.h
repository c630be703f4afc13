// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A CSV table of 100,000 made-up verbs, all different: regular ones of
// each spelling class and irregular ones with alternatives and wrong pairs.
inline constexpr int kGeneratedVerbs = 100000;

inline std::string GeneratedName(int n)
{
    std::string name;
    for (int k = 0; k < 4; ++k, n /= 20)
        name += "bcdfghjklmnprstvwzqx"[n % 20];
    return name + "a";
}

inline std::string GeneratedTable()
{
    std::string table = "infinitive,simple past,past participle,wrong simple past,wrong past participle,doubling\n";
    for (int i = 0; i < kGeneratedVerbs; ++i) {
        const std::string inf = GeneratedName(i);
        switch (i % 4) {
        case 0:
            table += inf + "," + inf + "ed," + inf + "ed,,,\n";
            break;
        case 1:
            table += inf + "t," + inf + "tted," + inf + "tted,,,Y\n";
            break;
        case 2:
            table += inf + "nk," + inf + "nk/" + inf + "nked," + inf + "nk/" + inf + "nked,,,\n";
            break;
        default:
            table += inf + "w," + inf + "wo," + inf + "wn,\"" + inf + "wed\"," + inf + "wed,N\n";
        }
    }
    return table;
}
