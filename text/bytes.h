// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// The verb table's strings are 8-bit; Latin-1 maps each byte to one
// character and back, so what is shown is what is compared.
QString FromBytes(const std::string &bytes);
std::string ToBytes(const QString &text);
QStringList FromBytes(const std::vector<std::string> &bytes);
