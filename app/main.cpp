// SPDX-License-Identifier: GPL-3.0-or-later
#include "readverbs.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TVerbs verbs;
    ReadVerbs(verbs);
    QMessageBox::information(nullptr, "vokaro", QString("%1 verbs read.").arg(verbs.size()));
    return 0;
}
