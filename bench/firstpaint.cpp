// SPDX-License-Identifier: GPL-3.0-or-later
// The memory a program holds when its first window has been painted: linked
// into a program beside its own main(), this prints the peak resident set
// (VmHWM) and the proportional set (Pss) at that moment, and the time since
// it was started, then quits the event loop. The same code measures the bare window and Vokaro, so the
// two figures compare.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

// A field of /proc/self/status or smaps_rollup, in KiB ("VmHWM:  1234 kB").
long ProcField(const char *file, const QByteArray &name)
{
    QFile proc(file);
    if (!proc.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : proc.readAll().split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Since FIRSTPAINT_T0, the time the program was started at (seconds since
// the epoch, as bash's EPOCHREALTIME gives it), or -1 without it.
double MillisecondsSinceStart()
{
    bool ok = false;
    const double started = qEnvironmentVariable("FIRSTPAINT_T0").replace(',', '.').toDouble(&ok);
    if (!ok)
        return -1;
    const auto now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    return (now - started) * 1000;
}

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!m_done && event->type() == QEvent::Paint && widget && widget->isWindow()) {
            m_done = true;
            // After the whole window has been painted and flushed.
            QTimer::singleShot(0, [] {
                std::printf("peak RSS: %ld KiB\nPSS: %ld KiB\nfirst paint: %.1f ms\n",
                            ProcField("/proc/self/status", "VmHWM"), ProcField("/proc/self/smaps_rollup", "Pss"),
                            MillisecondsSinceStart());
                std::fflush(stdout);
                // FIRSTPAINT_SMAPS=FILE keeps the mappings, to see where the memory lies.
                if (const QString copy = qEnvironmentVariable("FIRSTPAINT_SMAPS"); !copy.isEmpty()) {
                    QFile smaps("/proc/self/smaps"), out(copy);
                    if (smaps.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
                        out.write(smaps.readAll());
                }
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_done = false;
};

// Runs at each construction of a QCoreApplication; only the GUI one paints.
void WatchFirstPaint()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        qApp->installEventFilter(new FirstPaint(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchFirstPaint)
