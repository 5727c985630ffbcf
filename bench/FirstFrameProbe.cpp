// A generic Qt plugin that the start-up benchmark loads into both programs it compares
// (QT_QPA_GENERIC_PLUGINS=firstframe): it watches for the first frame a top-level window
// paints, prints "frame <peak KiB>" and ends the process (or, with FIRST_FRAME_PROBE_CLOSE set,
// closes its windows and lets it end as it does when the player closes it). Neither program
// carries any code for the benchmark, so each is measured exactly as a player starts it.

#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace {

// Peak resident memory of this process so far, in KiB.
long peakMemoryKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Once a top-level window has painted, the frame is handed to the window system on the same
// turn of the event loop, so the report is queued behind it.
class FirstFrameReporter : public QObject {
protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Paint && widget && widget->isWindow() && !reported) {
            reported = true;
            QTimer::singleShot(0, [] {
                std::printf("frame %ld\n", peakMemoryKiB());
                std::fflush(stdout);
                // Closed as the player closes it, the program keeps what it keeps on closing.
                if (qEnvironmentVariableIsSet("FIRST_FRAME_PROBE_CLOSE")) {
                    QApplication::closeAllWindows();
                    QCoreApplication::quit();
                    return;
                }
                _exit(0);
            });
        }
        return false;
    }

private:
    bool reported = false;
};

} // namespace

class FirstFrameProbe : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "FirstFrameProbe.json")

public:
    QObject* create(const QString&, const QString&) override {
        auto* reporter = new FirstFrameReporter;
        QCoreApplication::instance()->installEventFilter(reporter);
        return reporter;
    }
};

#include "FirstFrameProbe.moc"
