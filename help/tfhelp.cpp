// SPDX-License-Identifier: GPL-3.0-or-later
#include "tfhelp.h"

TfHelp *fHelp = nullptr;

TfHelp::TfHelp()
{
    fHelp = this;
    setObjectName("fHelp");
    setWindowTitle("Orvelle: English verbs");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(1044, 595);
    move(249, 143);
}

TfHelp::~TfHelp()
{
    if (fHelp == this)
        fHelp = nullptr;
}
