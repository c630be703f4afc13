// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// The window of the regular/irregular list test, shown modally by the main
// window for each list test.
class TfList : public QDialog {
    Q_OBJECT
public:
    TfList();
    ~TfList() override;
};

// The one list window; valid from its creation until the program ends.
extern TfList *fList;
