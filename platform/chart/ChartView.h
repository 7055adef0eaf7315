#pragma once
// The chart as a widget: paints its model with the widget's palette and font,
// and names what lies under the mouse in a tooltip, which goes when the
// pointer leaves that bar or point, or the chart changes size or data. It is
// walked element by element from the keyboard (ChartWalker.h), and to a
// screen reader it is a chart, a picture (ChartAccessible.h).

#include <QWidget>

#include "chart/ChartModel.h"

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

    // The size a chart opens at; a class across asks for its rows' height.
    QSize defaultSize() const { return {480, 360}; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {240, 180}; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void hideTip();
    void fitRows();

    ChartModel model_;
    QString tip_;  // the text of the tooltip last shown
    ChartWalker* walker_;
};
