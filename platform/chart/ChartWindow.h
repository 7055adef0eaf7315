#pragma once
// A chart in a window of its own, beside a program's window: not modal, titled
// "Gráfica - <caption>", closed by Escape, its close box or the closing of its
// owner, and deleted when closed. Once closed, the keyboard is back on the
// control of the owner that opened it. Its context menu (mouse, Menu key or
// Shift+F10) has "Copiar imagen", which puts the chart on the clipboard, and
// "Escuchar la gráfica", which plays it as Space does; F1 shows its keys.
//
// Nothing of it exists before OpenChart is first called: a program keeps no
// chart object, only asks FindChart whether one is open to update it.

#include <QPointer>
#include <QWidget>
#include <vector>

#include "chart/ChartModel.h"
#include "text/AnsiString.h"

class ChartView;
class QMenu;

class ChartWindow : public QWidget {
public:
    ChartWindow(QWidget* owner, const AnsiString& caption);

    const ChartModel& model() const;
    // Shows another model at once (the owner's data changed).
    void setModel(ChartModel model);

    ChartView* view() const { return view_; }
    // The chart as drawn, at the screen's scale factor: what "Copiar imagen" copies.
    QImage image() const;
    void copyImage() const;
    // Opens the context menu at a point of the window, without blocking.
    void showContextMenu(const QPoint& at, bool fromKeyboard);
    bool closed() const { return closed_; }
    // Where the keyboard goes back when the chart closes: a control of its owner.
    void returnKeyboardTo(QWidget* control);
    // Sized, and placed beside the owner (ChartPlacement.h); before it is first shown.
    void placeBeside(QWidget* owner);
    // The chart's own size: the scroll area around it would cap it.
    QSize sizeHint() const override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveKeyboardBack();

    ChartView* view_;
    QPointer<QWidget> keyboardReturnsTo_;
    QMenu* menu_ = nullptr;  // built on first use
    bool closed_ = false;
};

// Where the owner's controls stand in its client area: what the chart window
// leaves in sight where it opens (ChartPlacement.h).
std::vector<QRect> OwnerControls(const QWidget* owner);

// The chart window of owner, created and shown on first use, else raised;
// either way showing model.
ChartWindow* OpenChart(QWidget* owner, const AnsiString& caption, ChartModel model);

// The chart window of owner while one is open, else nullptr.
ChartWindow* FindChart(QWidget* owner);
