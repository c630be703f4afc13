// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The report's text for a failure message.
QString ErrorReportText(const QString &message);

// Runs a handler; an exception from it ends the handler there and reaches
// the program's one report of a failure that its handlers do not catch: a
// modal box titled with the program's file name, with OK (go on) and Abort
// (end the program at once with a non-zero status). Returns whether the
// handler ran to its end.
bool RunGuarded(const std::function<void()> &handler);

// Connects a signal to a handler that runs through RunGuarded.
template <typename Sender, typename Signal, typename Receiver>
void ConnectGuarded(Sender *sender, Signal signal, Receiver *receiver, void (Receiver::*handler)())
{
    QObject::connect(sender, signal, receiver, [receiver, handler] { RunGuarded([&] { (receiver->*handler)(); }); });
}
