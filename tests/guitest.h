// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the window tests.
#pragma once

#include "verbfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>

namespace guitest {

// The program reads its pictures from the current folder.
inline void CopyPictures(const QString &folder)
{
    const QString data = qEnvironmentVariable("VOKARO_DATA_DIR");
    for (const char *name : {"correct.jpg", "false.jpg"}) {
        QFile::remove(folder + '/' + name);
        QVERIFY2(QFile::copy(data + '/' + name, folder + '/' + name), name);
    }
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

// Goes on the way a learner would: OK on a box (never Abort of the error
// report, which ends the program), Escape's reject on any other dialog.
inline void Dismiss(QWidget *modal)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (box && box->button(QMessageBox::Ok))
        box->button(QMessageBox::Ok)->click();
    else if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}

// While it lives, hands every new modal window once to the step named after
// its object name (or to the step "*" when it has none) and logs the name.
// A modal window still on show a second after its step is dismissed, and
// one that stays three seconds more is closed by force, so a fault fails
// the test instead of hanging it. The wait lets a window that the program
// closes itself (the list window, through the main window's timer) do so.
// One lives at a time: two would race for each window, and which one wins
// depends on the build's speed.
class Modals {
public:
    using Step = std::function<void(QWidget *)>;

    explicit Modals(std::map<QString, Step> steps) : m_steps(std::move(steps))
    {
        if (m_living++ > 0)
            qFatal("a second Modals while one lives: end the first one's scope before");
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { poll(); });
        m_timer.start(5);
    }
    ~Modals() { --m_living; }
    Modals(const Modals &) = delete;
    Modals &operator=(const Modals &) = delete;

    QStringList log;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal != m_current) {
            m_current = modal;
            m_onShow.start();
        }
        if (!modal)
            return;
        if (m_finished.contains(modal)) {
            overstay(modal);
            return;
        }
        if (m_seen.contains(modal))
            return; // its step runs or waits to run
        m_seen << modal;
        // Run outside this tick: Qt holds a timer back while its own tick
        // runs, and a step may have to wait for the next window.
        QMetaObject::invokeMethod(
            &m_timer,
            [this, window = QPointer<QWidget>(modal)] {
                if (window)
                    run(window);
            },
            Qt::QueuedConnection);
    }

    void run(QWidget *modal)
    {
        const QString name = modal->objectName();
        const QPointer<QWidget> window(modal);
        log << name;
        auto step = m_steps.find(name);
        if (step == m_steps.end())
            step = m_steps.find("*");
        if (step != m_steps.end())
            step->second(modal);
        m_finished << window;
        // The time on show counts from the step's end.
        m_current = nullptr;
    }

    void overstay(QWidget *modal)
    {
        const qint64 shown = m_onShow.elapsed();
        if (shown > 1000 && !m_dismissed.contains(modal)) {
            log << modal->objectName() + " ended by the test";
            m_dismissed << modal;
            Dismiss(modal);
        } else if (shown > 4000) {
            log << modal->objectName() + " left open";
            m_onShow.start();
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->hide();
        }
    }

    std::map<QString, Step> m_steps;
    QList<QPointer<QWidget>> m_seen, m_finished, m_dismissed;
    QPointer<QWidget> m_current;
    QElapsedTimer m_onShow;
    QTimer m_timer;
    static inline int m_living = 0;
};

// Clicks where the learner would: a radio button or check box on its
// indicator, a push button in its middle.
inline void Click(QAbstractButton *button)
{
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    const bool indicator = qobject_cast<QRadioButton *>(button) || qobject_cast<QCheckBox *>(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, indicator ? QPoint(8, button->height() / 2) : QPoint());
}

inline QStringList Entries(const QListWidget *list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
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
