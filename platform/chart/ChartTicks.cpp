/*
 * Turns an axis's tick values into placed, thinned-out labels, and cuts the chart's line to the
 * visible ranges. TicksOf writes the texts first; LabelTicks then needs a layout whose plot and
 * axis mapping are settled, since it maps each value to a pixel, builds its text box and decides
 * which labels show. RoundEvery finds how many ticks apart labels stand. ClipLine works in the
 * axes' own units, before any mapping to pixels.
 */
#include <algorithm>
#include <cmath>

#include "chart/ChartLayoutParts.h"
#include "forms/QtBridge.h"
#include "text/Conversions.h"

using namespace ChartMetrics;

namespace ChartLayoutParts {

// Infinities and NaN become 0, and the rest is held within a million either way, so the narrowing
// to double gives a bounded coordinate.
double ClampedPixel(long double value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<double>(std::clamp(value, -1e6L, 1e6L));
}

// Rounds inward, so the result never reaches outside rect: 10.2 to 20.7 becomes 11 to 20. Within a
// single pixel, 10.2 to 10.8 would turn inside out (11 to 10); the max makes it empty at 11
// instead.
QRectF WholePixels(const QRectF& rect) {
    return QRectF(QPointF(std::ceil(rect.left()), std::ceil(rect.top())),
                  QPointF(std::max(std::ceil(rect.left()), std::floor(rect.right())),
                          std::max(std::ceil(rect.top()), std::floor(rect.bottom()))));
}

void Extent::add(double value) {
    if (!std::isfinite(value)) return;
    if (!any) lo = hi = value;
    lo = std::min<long double>(lo, value);
    hi = std::max<long double>(hi, value);
    any = true;
}

std::vector<ChartTick> TicksOf(const ChartAxis& axis) {
    std::vector<ChartTick> ticks;
    bool exponent = false;
    for (const long double value : axis.ticks) {
        ticks.push_back({value, ToQString(FloatToStr(value)), 0, false, {}});
        exponent = exponent || ticks.back().text.contains('E');
    }
    // One text with an exponent puts the whole axis in scientific form, so its labels read alike.
    if (exponent)
        for (ChartTick& tick : ticks) tick.text = ToQString(FloatToStrScientific(tick.value));
    return ticks;
}

double WidestText(const std::vector<ChartTick>& ticks, const QFontMetricsF& metrics) {
    double widest = 0;
    for (const ChartTick& tick : ticks) widest = std::max(widest, metrics.horizontalAdvance(tick.text));
    return widest;
}

double RowBelow(const QRectF& plot, double textHeight) {
    // A label of the vertical axis is centred on its tick, so one at the plot's bottom hangs half
    // its height below; the row starts under that.
    return plot.bottom() + std::max(TickLength + Gap, textHeight / 2 + 1);
}

double RowBelowHeight(double textHeight) {
    return std::max(TickLength + Gap, textHeight / 2 + 1) + textHeight;
}

// Returns how many ticks apart labels stand, or 0 if no round step gives enough room. The step
// must be a whole multiple of unit: with unit 2, a candidate of 5 rounds to 3 times, and 3 * 2 is
// not 5, so it is passed over, while 10 gives exactly 5.
int RoundEvery(double spacing, double needed, long double unit) {
    if (!(spacing > 0)) return 0;
    for (long double every = unit;; every = NextRoundStep(every)) {
        const long double times = roundl(every / unit);
        if (times * spacing >= needed && fabsl(times * unit - every) <= every * 1e-6L)
            return static_cast<int>(times);
        if (times > 1e6L) return 0;
    }
}

void LabelTicks(std::vector<ChartTick>& ticks, const ChartAxis& axis, bool horizontal,
                const ChartLayout& layout, const QFontMetricsF& metrics) {
    const double height = metrics.height();
    for (ChartTick& tick : ticks) tick.at = horizontal ? layout.mapX(tick.value) : layout.mapY(tick.value);
    if (ticks.empty()) return;
    const double needed = horizontal ? WidestText(ticks, metrics) + metrics.averageCharWidth() : height;
    const double spacing = ticks.size() > 1 ? std::abs(ticks[1].at - ticks[0].at) : needed;
    const int every = RoundEvery(spacing, needed, axis.step);
    for (ChartTick& tick : ticks) {
        // The tick's place in the multiples of the step, which the labels share.
        const long long multiple = std::llround(static_cast<double>(tick.value / axis.step));
        // Counted from 0, not from the first tick: with step 2 and every 5, the tick at 20
        // (multiple 10) is labelled and 14 (multiple 7) is not.
        tick.labelled = every > 0 && multiple % every == 0;
        const double width = metrics.horizontalAdvance(tick.text) + 2;
        if (horizontal)
            tick.box = QRectF(tick.at - width / 2, RowBelow(layout.plot, height), width, height);
        else
            tick.box =
                QRectF(layout.plot.left() - TickLength - Gap - width, tick.at - height / 2, width, height);
    }
    // The axis's two ends are always read, so its range is; a label between
    // them that would touch one gives way. Too short for both: the one
    // farther from 0, which says how far the axis reaches.
    const auto clear = [&](const ChartTick& a, const ChartTick& b) {
        const double gap = horizontal ? metrics.averageCharWidth() : 0;
        return !a.box.adjusted(-gap, 0, gap, 0).intersects(b.box);
    };
    ChartTick& first = ticks.front();
    ChartTick& last = ticks.back();
    if (&first == &last || clear(first, last)) {
        first.labelled = last.labelled = true;
    } else {
        first.labelled = last.labelled = false;
        (fabsl(first.value) > fabsl(last.value) ? first : last).labelled = true;
    }
    // Only the ends need checking here, as labels in between are already spaced from each other by
    // every.
    for (std::size_t i = 1; i + 1 < ticks.size(); ++i)
        if (ticks[i].labelled &&
            ((first.labelled && !clear(first, ticks[i])) || (last.labelled && !clear(last, ticks[i]))))
            ticks[i].labelled = false;
}

}  // namespace ChartLayoutParts

// Leaves the four outputs untouched when it returns false. For y = 2x + 1 with x in 0..10 and y in
// 0..5, the crossings are -0.5 and 2, so the ends are (0, 1) and (2, 5).
bool ClipLine(long double m, long double b, const ChartAxis& x, const ChartAxis& y, long double& x1,
              long double& y1, long double& x2, long double& y2) {
    if (!std::isfinite(m) || !std::isfinite(b)) return false;
    long double from = x.lo, to = x.hi;
    if (m == 0) {
        if (b < y.lo || b > y.hi) return false;
    } else {
        // Where the line crosses the bottom and the top of the view.
        long double atLo = (y.lo - b) / m, atHi = (y.hi - b) / m;
        // A falling line meets the top of the view first.
        if (atLo > atHi) std::swap(atLo, atHi);
        from = std::max(from, atLo);
        to = std::min(to, atHi);
        if (!(from <= to)) return false;
    }
    x1 = from;
    x2 = to;
    // Rounding in m * from + b may land just outside the axis; the clamp puts it back on the edge.
    y1 = std::clamp(m * from + b, y.lo, y.hi);
    y2 = std::clamp(m * to + b, y.lo, y.hi);
    return true;
}
