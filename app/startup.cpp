// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "help/tfhelp.h"
#include "vlist/tflist.h"
#include "mainwindow/tfvokaro.h"

#include <QApplication>

Windows::Windows() = default;
Windows::~Windows() = default;

std::unique_ptr<Windows> CreateWindows()
{
    auto windows = std::make_unique<Windows>();
    windows->main = std::make_unique<TfVokaro>();
    windows->list = std::make_unique<TfList>();
    windows->help = std::make_unique<TfHelp>();
    return windows;
}

int RunVokaro(QApplication &app)
{
    const auto windows = CreateWindows();
    windows->main->show();
    return app.exec();
}
