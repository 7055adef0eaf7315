#pragma once
// Runs a program's handler benchmarks against its real window in the offscreen
// platform: the application object, then the form, then Google Benchmark.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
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
