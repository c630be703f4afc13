// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The help window: the help text in a read-only box.
class TfHelp : public QWidget {
    Q_OBJECT
public:
    TfHelp();
    ~TfHelp() override;
};

// The one help window; valid from its creation until the program ends.
extern TfHelp *fHelp;
