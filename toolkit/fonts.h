// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The windows were laid out in pixels for a face of Arial's metrics;
// Liberation Sans has them, so captions fit their fixed boxes.
QFont WindowFont(int pixelHeight, bool bold = false, bool underline = false);
