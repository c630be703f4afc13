// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/message.h"

void ShowMessage(QMessageBox::Icon icon, const QString &title, const QString &text, const char *name, QWidget *parent)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setObjectName(name);
    // What the learner typed may look like markup; it is shown as typed.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
