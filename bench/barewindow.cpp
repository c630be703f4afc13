// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets program with a window of the main window's size:
// the measure that Vokaro's start-up memory is compared with.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(810, 400);
    window.show();
    return app.exec();
}
