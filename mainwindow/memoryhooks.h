// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QWidget;
class RecordKeeper;

// The learner record of this user, reporting its troubles in message boxes
// over parent.
std::unique_ptr<RecordKeeper> MakeRecordKeeper(QWidget *parent);
