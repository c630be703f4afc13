// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the window tests.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace guitest {

inline void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

// One line of regular.txt or irregular.txt, in 25-character columns.
inline QByteArray VerbLine(const QList<QByteArray> &columns)
{
    QByteArray line;
    for (int i = 0; i < columns.size(); ++i) {
        line += columns[i];
        if (i + 1 < columns.size())
            line = line.leftJustified(25 * (i + 1), ' ');
    }
    return line + '\n';
}

// Waits, from the event loop, for the next modal window and hands it to
// action; the wait is what lets a test go on while a box runs exec().
inline void OnNextModal(std::function<void(QWidget *)> action, QWidget *previous = nullptr)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    QPointer<QWidget> seen(previous);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, seen] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == seen)
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

// A message box's text, with Qt's own line break markup left as it is.
inline QString BoxText(QWidget *modal)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    return box ? box->text() : QString();
}

inline void Press(QWidget *modal, QMessageBox::StandardButton which)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    QVERIFY2(box, "the modal window is not a message box");
    QAbstractButton *button = box->button(which);
    QVERIFY2(button, "the message box has no such button");
    button->click();
}

// A control at its laid-out place and size; an auto-sized one may grow
// wider than laid out, but never cuts its caption.
inline void CheckPlaced(QWidget *control, const QRect &geometry, bool autoSized)
{
    QCOMPARE(control->pos(), geometry.topLeft());
    QCOMPARE(control->height(), geometry.height());
    if (autoSized) {
        QVERIFY(control->width() >= geometry.width());
        QVERIFY2(control->width() >= control->sizeHint().width(), "caption cut");
    } else {
        QCOMPARE(control->width(), geometry.width());
    }
}

// The names of the widgets that Tab visits, from the focused one on.
inline QStringList TabChain(qsizetype length)
{
    QStringList walked{QApplication::focusWidget()->objectName()};
    while (walked.size() < length) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    return walked;
}

} // namespace guitest
