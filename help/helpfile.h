// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// The help text for the interface language ("de", "pt_BR"; empty for
// English): help.de.txt, or help.pt_BR.txt then help.pt.txt, where exists
// finds it beside help.txt; else help.txt.
QString HelpFileFor(const QString &language, const std::function<bool(const QString &)> &exists);
