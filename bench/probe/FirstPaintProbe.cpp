// A probe loaded into a program from outside (as a Qt generic plugin) that ends the process as
// soon as a window has been painted for the first time: the start-up benchmark measures, as a
// whole process, from exec to that window on screen. The window is named by its objectName in
// FIRST_PAINT_WINDOW; the process ends with status 0 once every widget of that first paint is
// drawn, and never ends otherwise (the benchmark's time limit catches a window never shown).
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QString window) : target(std::move(window)) {}

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!seen && event->type() == QEvent::Paint && receiver->isWidgetType()
            && static_cast<QWidget*>(receiver)->window()->objectName() == target) {
            seen = true;
            // A repaint draws the window's widgets in one go: the queued call runs when it is done.
            QMetaObject::invokeMethod(
                this, [] { std::fflush(nullptr); _exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QString target;
    bool seen = false;
};

} // namespace

class FirstPaintProbe : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "FirstPaintProbe.json")
public:
    QObject* create(const QString&, const QString&) override
    {
        auto* probe = new FirstPaint(qEnvironmentVariable("FIRST_PAINT_WINDOW"));
        QCoreApplication::instance()->installEventFilter(probe);
        return probe;
    }
};

#include "FirstPaintProbe.moc"
