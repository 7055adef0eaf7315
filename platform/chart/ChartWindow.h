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
#include <functional>
#include <optional>
#include <vector>

#include "chart/ChartModel.h"
#include "text/AnsiString.h"

class ChartView;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;

// A question the chart's window answers under the chart: a field captioned
// caption ("x:"), reached by Tab from the chart, whose text at every change
// (and at every change of the data) is given to answer; the answer ("y = 7")
// is shown beside it, is its description and is told to a screen reader once
// the typing pauses. An Exception raised by answer is shown as its message.
struct ChartQuestion {
    AnsiString caption;
    std::function<AnsiString(const AnsiString&)> answer;
};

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
    // Adds the question's row under the chart, once.
    void ask(const ChartQuestion& question);
    QLineEdit* questionField() const { return field_; }
    QLabel* answerLabel() const { return answer_; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveKeyboardBack();
    void answerNow();
    QSize belowChart() const;

    ChartView* view_;
    QPointer<QWidget> keyboardReturnsTo_;
    QMenu* menu_ = nullptr;  // built on first use
    std::optional<ChartQuestion> question_;
    QLineEdit* field_ = nullptr;
    QLabel* answer_ = nullptr;
    QTimer* telling_ = nullptr;  // tells the answer once the typing pauses
    bool closed_ = false;
};

// Where the owner's controls stand in its client area: what the chart window
// leaves in sight where it opens (ChartPlacement.h).
std::vector<QRect> OwnerControls(const QWidget* owner);

// The chart window of owner, created and shown on first use, else raised;
// either way showing model, and on first use asking question where given.
ChartWindow* OpenChart(QWidget* owner, const AnsiString& caption, ChartModel model,
                       const std::optional<ChartQuestion>& question = std::nullopt);

// The chart window of owner while one is open, else nullptr.
ChartWindow* FindChart(QWidget* owner);
