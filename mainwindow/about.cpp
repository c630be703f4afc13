// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/about.h"

#include <QCoreApplication>
#include <QtGlobal>

QString AboutDetails()
{
    //: The licence's notice is usually left in English, as the licence itself is.
    return QCoreApplication::translate(
               "About", "Vokaro %1, built with Qt %2, running on Qt %3.\n"
                        "Copyright 2026 The Vokaro developers.\n\n"
                        "Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).\n\n"
                        "This program is free software: you can redistribute it and/or modify it under the terms of "
                        "the GNU General Public License as published by the Free Software Foundation, either version "
                        "3 of the License, or (at your option) any later version.\n\n"
                        "This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; "
                        "without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. "
                        "See the GNU General Public License for more details: "
                        "https://www.gnu.org/licenses/gpl-3.0.html\n")

        .arg(VOKARO_VERSION, QT_VERSION_STR, qVersion());
}
