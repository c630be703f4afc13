// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why no test can start when the verb table could not be read: the folder
// the files are read from, what is wrong with each of them, and what to do.
QString VerbFileReport();
