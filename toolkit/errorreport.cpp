// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/errorreport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdlib>
#include <exception>

QString ErrorReportText(const QString &message)
{
    QString text = message;
    if (!text.endsWith('.'))
        text += '.';
    //: Name the box's buttons OK and Abort as Qt's own translation does.
    return text + "\n\n" +
           QCoreApplication::translate(
               "ErrorReport", "Press OK to ignore and risk data corruption.\nPress Abort to kill the program.");
}

void ShowErrorReport(const QString &message)
{
    const QString title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QMessageBox box(QMessageBox::Critical, title, ErrorReportText(message), QMessageBox::Ok | QMessageBox::Abort);
    box.setObjectName("errorReport");
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    // Escape and the close button must not kill the program: only Abort does.
    box.setEscapeButton(QMessageBox::Ok);
    if (box.exec() == QMessageBox::Abort)
        std::_Exit(EXIT_FAILURE);
}

bool RunGuarded(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception &e) {
        ShowErrorReport(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowErrorReport(QCoreApplication::translate("ErrorReport", "Unknown error"));
    }
    return false;
}
