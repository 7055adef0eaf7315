#pragma once
// Checks of a chart's layout that several tests share.

#include <gtest/gtest.h>

#include <QRectF>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "chart/ChartLayout.h"

inline std::string str(const QString& text) { return text.toStdString(); }

inline std::vector<const ChartLabel*> labelsOf(const ChartLayout& layout, ChartLabel::Kind kind) {
    std::vector<const ChartLabel*> found;
    for (const ChartLabel& label : layout.labels)
        if (label.kind == kind) found.push_back(&label);
    return found;
}

// Every text drawn, named for a failure: labels, labelled ticks, the legend
// and the title.
inline std::vector<std::pair<std::string, QRectF>> textsOf(const ChartLayout& layout) {
    std::vector<std::pair<std::string, QRectF>> texts;
    for (const ChartLabel& label : layout.labels) texts.emplace_back(str(label.text), label.box);
    for (const std::vector<ChartTick>* ticks : {&layout.xTicks, &layout.yTicks})
        for (const ChartTick& tick : *ticks)
            if (tick.labelled) texts.emplace_back("tick " + str(tick.text), tick.box);
    if (!layout.legend.isEmpty()) texts.emplace_back("legend", layout.legend);
    texts.emplace_back("title", layout.titleArea);
    return texts;
}

// No two texts overlap, and each lies whole inside the chart: none is cut at
// an edge.
inline void ExpectTextsApartAndWhole(const ChartLayout& layout) {
    const auto texts = textsOf(layout);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(layout.bounds.contains(texts[i].second)) << texts[i].first;
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].second.intersects(texts[j].second))
                << texts[i].first << " / " << texts[j].first;
    }
}
