// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>

#include <optional>

// The English locale of those an engine offers that a learner should hear:
// en_GB for the British set and en_US otherwise when the engine has it,
// then the other of the two, then any English one; nothing when the engine
// has no English at all (it then speaks in its own default).
std::optional<QLocale> ChooseEnglishLocale(const QList<QLocale> &available, bool british);
