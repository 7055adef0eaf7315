#pragma once
// The README's picture of a program's chart: the real window, filled through
// its own controls and handlers, and its chart opened from a context menu's
// "Gráfica…" as a user opens it; the chart is saved as drawn.
//
//     chart_picture_<program> OUTPUT.png

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>

#include "chart/ChartWindow.h"
#include "forms/Forms.h"
#include "forms/QtBridge.h"
#include "text/Conversions.h"

// A number as the user types it: with the locale's decimal separator.
inline AnsiString Typed(const char* number) {
    std::string text = number;
    const std::string::size_type point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, DecimalSeparator().str());
    return text;
}

// Answers each prompt a handler opens with the next text.
inline void AnswerPrompts(std::deque<std::string> answers, const std::function<void()>& action) {
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!prompt || answers.empty()) return;
        prompt->setTextValue(ToQString(Typed(answers.front().c_str())));
        answers.pop_front();
        prompt->accept();
    });
    timer.start(10);
    action();
}

template <class F>
int SaveChartPicture(int argc, char** argv, F** form, const std::function<void()>& fill,
                     const std::function<QWidget*()> menuControl) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    TApplication application;
    Application = &application;
    application.Initialize();
    application.CreateForm(form);
    (*form)->Show();
    // A message or error box while filling means the picture would be wrong:
    // it is closed, and the tool fails.
    bool boxed = false;
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::fprintf(stderr, "%s: a box opened: %s\n", argv[0], box->text().toLocal8Bit().constData());
            boxed = true;
            box->reject();
        }
    });
    boxes.start(10);
    fill();
    boxes.stop();
    if (boxed) return 1;
    QWidget* control = menuControl();
    const QPoint middle = control->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, middle, control->mapToGlobal(middle));
    QApplication::sendEvent(control, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return 1;
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Gráfica…")) action->trigger();
    menu->close();
    ChartWindow* chart = FindChart((*form)->Window());
    if (!chart) return 1;
    chart->resize(chart->sizeHint());
    QApplication::processEvents();
    const bool saved = chart->image().save(QString::fromLocal8Bit(argv[1]));
    application.DestroyForms();
    Application = nullptr;
    return saved ? 0 : 1;
}
