#pragma once
// The chart as a widget: paints its model with the widget's palette and font,
// and names what lies under the mouse in a tooltip beside it, which gives way
// to the walk's again when the pointer leaves that element, or the chart
// changes size or data. It is walked element by element from the keyboard
// (ChartWalker.h), and a click makes the element under the pointer the one
// reached; to a screen reader it is a chart, a picture (ChartAccessible.h).

#include <QWidget>
#include <optional>

#include "chart/ChartLayout.h"
#include "chart/ChartModel.h"

class ChartTipWindow;
class ChartWalker;

class ChartView : public QWidget {
public:
    explicit ChartView(QWidget* parent = nullptr);

    const ChartModel& model() const { return model_; }
    // Replaces what is shown and repaints; the title becomes the accessible
    // name and the description, with the chart's keys after it, the
    // accessible description (DescriptionWithKeys). A chart across is
    // at least as tall as its rows need (ChartRowsHeight); its window scrolls it.
    void setModel(ChartModel model);
    const ChartWalker& walker() const { return *walker_; }
    ChartWalker& walker() { return *walker_; }
    // The chart as drawn at the screen's scale factor, without the keyboard's ring.
    QImage picture() const;
    // The part of the chart in sight: all of it, or what its window's scroll
    // area shows.
    QRect visibleArea() const;
    // Where the value axis is pinned while the chart scrolls (PinnedAxisBand).
    QRectF pinnedAxis() const;

    // The size a chart opens at; a class across asks for its rows' height.
    QSize defaultSize() const { return {480, 360}; }
    QSize sizeHint() const override;
    // The least it opens at, where the screen has no room for more beside its
    // owner, and is made: a title, a plot and the ends of its axes still read.
    QSize minimumSizeHint() const override { return {200, 150}; }

    // Shows the tooltip of what the pointer hovers, else of the walk's
    // element while the view has the keyboard, beside it, while it is in
    // sight; else none.
    void updateTip();
    // The tooltip's window (tests read its text and place).
    const ChartTipWindow* tipWindow() const { return tip_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void endHover();
    void fitRows();

    ChartModel model_;
    std::optional<ChartTip> hover_;  // what the pointer is on, while its tooltip shows
    ChartWalker* walker_;
    ChartTipWindow* tip_;
};
