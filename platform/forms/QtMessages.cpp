/*
 * Words the messages a user reads on stderr in place of Qt's. DisplayMissing only builds its text
 * and leaves the writing to the caller, while IsBusGoneMessage writes its line itself through
 * SayOnStderr and remembers, for the whole run, what it has said.
 */
#include "forms/QtMessages.h"

#include <QStringList>
#include <cerrno>
#include <cstdio>

QString DisplayMissing(const QString& platform, const QString& x11, const QString& wayland) {
    if (!platform.isEmpty() && !platform.contains(QLatin1String("xcb")) &&
        !platform.contains(QLatin1String("wayland")))
        return QString("no se puede abrir la pantalla (la plataforma «%1» de QT_QPA_PLATFORM no arranca)")
            .arg(platform);
    struct Display {
        const char* variable;
        const QString& value;
        bool asked;
    };
    // An empty platform asks for both displays; "xcb" alone asks for DISPLAY and leaves
    // WAYLAND_DISPLAY out of the message.
    const Display displays[] = {
        {"DISPLAY", x11, platform.isEmpty() || platform.contains(QLatin1String("xcb"))},
        {"WAYLAND_DISPLAY", wayland, platform.isEmpty() || platform.contains(QLatin1String("wayland"))}};
    QStringList empty;
    QStringList absent;
    for (const Display& display : displays) {
        if (!display.asked) continue;
        if (display.value.isEmpty())
            empty << QLatin1String(display.variable);
        else
            absent << QString("«%1» (%2)").arg(display.value, QLatin1String(display.variable));
    }
    // A display that was named outranks an empty variable: with DISPLAY ":0" and WAYLAND_DISPLAY
    // empty, only «:0» is told. Past this line at least one asked variable is empty, so front()
    // has an element.
    if (!absent.isEmpty()) return "no se puede abrir la pantalla " + absent.join(" ni ");
    if (empty.size() == 1) return QString("no se puede abrir la pantalla (%1 vacía)").arg(empty.front());
    return QString("no se puede abrir la pantalla (%1 vacías)").arg(empty.join(" y "));
}

bool IsBusGoneMessage(const QMessageLogContext&, const QString& text) {
    if (!text.startsWith(QLatin1String("QSpiApplication::keyEventError"))) return false;
    const bool gone = text.contains(QLatin1String("Disconnected"));
    static bool saidGone = false;
    static bool saidSilent = false;
    // Loss and silence are each said once, so a silent bus that is later lost gives two lines.
    // Repeats still return true.
    bool& said = gone ? saidGone : saidSilent;
    if (!said)
        SayOnStderr(
            gone ? "se perdió el bus de accesibilidad: los lectores de pantalla ya no leen este programa"
                 : "el bus de accesibilidad no responde: los lectores de pantalla quizá no lean este "
                   "programa");
    said = true;
    return true;
}

void SayOnStderr(const QString& line) {
    // Both arguments go into one arg call, so a "%2" inside the program's name is not taken for a
    // placeholder.
    const QByteArray said =
        QString("%1: %2\n").arg(QString::fromLocal8Bit(program_invocation_short_name), line).toLocal8Bit();
    std::fputs(said.constData(), stderr);
    std::fflush(stderr);
}
