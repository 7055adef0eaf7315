#pragma once
// The chart as a widget: paints its model with the widget's palette and font,
// and names what lies under the mouse in a tooltip.

#include <QWidget>

#include "chart/ChartModel.h"

class ChartView : public QWidget {
public:
    explicit ChartView(QWidget* parent = nullptr);

    const ChartModel& model() const { return model_; }
    // Replaces what is shown and repaints; the title becomes the accessible
    // name. (The description is its window's, so that a screen reader reads
    // it once as the window opens.)
    void setModel(ChartModel model);

    QSize sizeHint() const override { return {480, 360}; }
    QSize minimumSizeHint() const override { return {240, 180}; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ChartModel model_;
};
