// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

// A modal message box with a single OK button, named so that tests and
// accessibility tools find it; returns when the learner has closed it.
void ShowMessage(QMessageBox::Icon icon, const QString &title, const QString &text, const char *name,
                 QWidget *parent = nullptr);
