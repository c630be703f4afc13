// SPDX-License-Identifier: GPL-3.0-or-later
#include "tflist.h"

TfList *fList = nullptr;

TfList::TfList()
{
    fList = this;
    setObjectName("fList");
    setWindowTitle("Orvelle: English verbs");
    // A title bar without any buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(524, 670);
    move(952, 96);
}

TfList::~TfList()
{
    if (fList == this)
        fList = nullptr;
}
