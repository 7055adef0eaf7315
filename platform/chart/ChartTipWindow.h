#pragma once
// The tooltip of a chart's view, one for the walk and the mouse: a window of
// its own beside the element it names (ChartTipPlacement.h), drawn as the
// style draws tooltips, in the view's font. A compositor that places popups
// only as they are shown (Wayland) gets it shown again wherever it moves.

#include <QLabel>

class ChartTipWindow : public QLabel {
public:
    explicit ChartTipWindow(QWidget* view);

    // The size it takes for the text.
    QSize sizeFor(const QString& text);
    // Shows the text with its top-left corner there, on the screen.
    void showAt(const QString& text, QPoint topLeft);
    // The text while it is shown, else "".
    QString shown() const { return isVisible() ? text() : QString(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void takeLook();
};
