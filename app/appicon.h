// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The program's icon, in every size the window system may ask for
// (VOKARO_ICON_SIDES), drawn from the same SVG file that is installed for the
// desktop's menus.
QIcon AppIcon();
