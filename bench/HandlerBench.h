#pragma once
// Runs a program's handler benchmarks against its real window in the offscreen
// platform: the application object, then the form, then Google Benchmark.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QKeyEvent>
#include <QWidget>
#include <QtGlobal>
#include <functional>

#include "forms/Forms.h"

inline int RunHandlerBenchmarks(int argc, char** argv, const std::function<void()>& openForm) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    benchmark::Initialize(&argc, argv);
    TApplication application;
    Application = &application;
    application.Initialize();
    openForm();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    application.DestroyForms();
    Application = nullptr;
    return 0;
}

// Ctrl+V on the control with the text on the clipboard, as a user pastes: the
// guard, the notes and the scroll that follows included.
inline void PasteInto(QWidget* control, const QString& text) {
    QApplication::clipboard()->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(control, &press);
    QApplication::processEvents();
}
