// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The About box's details: the version, the Qt it runs on and the licence.
QString AboutDetails();
