// A Qt generic plugin for the smoke test under Wayland, where no outside
// program can press a window's close box: once the program's window is shown
// and exposed, it says so on stderr and closes the window through its platform
// window, as the compositor's close request does.
//   QT_PLUGIN_PATH=<build>/plugins QT_QPA_GENERIC_PLUGINS=smokeclose <program>

#include <QGenericPlugin>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

class Closer : public QObject {
public:
    Closer() {
        poll_.setInterval(20);
        connect(&poll_, &QTimer::timeout, this, [this] {
            for (QWindow* window : QGuiApplication::topLevelWindows()) {
                if (window->type() != Qt::Window || !window->isVisible() || !window->isExposed()) continue;
                poll_.stop();
                std::fprintf(stderr, "smokeclose: shown \"%s\"\n", window->title().toUtf8().constData());
                // Long enough for the first frame to reach the compositor.
                QTimer::singleShot(300, window, [window] {
                    std::fprintf(stderr, "smokeclose: closing\n");
                    window->close();
                });
                return;
            }
        });
        poll_.start();
    }

private:
    QTimer poll_;
};

}  // namespace

class SmokeClosePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "SmokeClose.json")

public:
    QObject* create(const QString& key, const QString&) override {
        return key.compare("smokeclose", Qt::CaseInsensitive) == 0 ? new Closer : nullptr;
    }
};

#include "SmokeClose.moc"
