// The process's main: the application object exists before the program's entry
// point runs and is destroyed, windows included, after it returns.

#include <QCoreApplication>
#include <QString>
#include <cstdlib>
#include <vector>

#include "forms/EntryPoint.h"
#include "forms/Forms.h"
#include "forms/QtMessages.h"

namespace {

// What Qt says while it opens the display is held back: if it cannot, Qt ends
// the process with an abort (and a core dump) after several lines that blame
// the installation; the user reads one line that says what is missing instead,
// and the program exits with 1. Once the display is open, what was held is
// said after all, and every later message goes its usual way.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QByteArray file;
    int line;
    QByteArray function;
    QString text;
};

QtMessageHandler qtsOwn = nullptr;
bool displayOpen = false;
std::vector<HeldMessage>& held() {
    static std::vector<HeldMessage> messages;
    return messages;
}

void sayHeld() {
    displayOpen = true;
    for (const HeldMessage& m : held()) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                         m.category.constData());
        qtsOwn(m.type, context, m.text);
    }
    held().clear();
}
Q_COREAPP_STARTUP_FUNCTION(sayHeld)

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (displayOpen) {
        if (!IsBusGoneMessage(context, text)) qtsOwn(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        const QByteArray line =
            QString("%1: %2\n")
                .arg(QString::fromLocal8Bit(program_invocation_short_name),
                     DisplayMissing(qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
                                    qEnvironmentVariable("WAYLAND_DISPLAY")))
                .toLocal8Bit();
        std::fputs(line.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    held().push_back({type, context.category, context.file, context.line, context.function, text});
}

}  // namespace

int main() {
    qtsOwn = qInstallMessageHandler(onMessage);
    int exitCode = 0;
    {
        TApplication application;
        Application = &application;
        exitCode = WinMain(nullptr, nullptr, nullptr, 0);
        application.DestroyForms();
    }
    Application = nullptr;
    return exitCode;
}
