// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/englishvoice.h"

std::optional<QLocale> ChooseEnglishLocale(const QList<QLocale> &available, bool british)
{
    const QLocale::Territory first = british ? QLocale::UnitedKingdom : QLocale::UnitedStates;
    const QLocale::Territory second = british ? QLocale::UnitedStates : QLocale::UnitedKingdom;
    for (const QLocale::Territory territory : {first, second}) {
        for (const QLocale &locale : available) {
            if (locale.language() == QLocale::English && locale.territory() == territory)
                return locale;
        }
    }
    for (const QLocale &locale : available) {
        if (locale.language() == QLocale::English)
            return locale;
    }
    return std::nullopt;
}
