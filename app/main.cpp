// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication::setApplicationName("vokaro");
    QApplication::setApplicationVersion(VOKARO_VERSION);
    QApplication::setDesktopFileName(VOKARO_APP_ID);
    return StartVokaro(argc, argv);
}
