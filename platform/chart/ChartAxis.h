#pragma once
// The choice of an axis: a view range and round ticks (1, 2 or 5 times a power
// of ten) for any finite data range, from a zero width to the whole double
// range. Computed in long double, so a margin around 3.4e38 (or 1.8e308) never
// overflows; the painter maps long double values too.

#include <vector>

constexpr int MinAxisTicks = 4;
constexpr int MaxAxisTicks = 10;

struct ChartAxis {
    long double lo = -1;  // the view, lo < hi
    long double hi = 1;
    long double step = 0.5;          // 1, 2 or 5 times a power of ten
    std::vector<long double> ticks;  // the multiples of step within [lo, hi], ascending
};

// A view fitted to [dataLo, dataHi] (either order): the data and a margin of
// a twentieth of their width on each side, so they fill the axis. It reaches
// out to 0 only where the data come within a tenth of their width of it. A
// zero width is widened around the value (around 0 to [-1, 1]); non-finite
// ends count as 0.
ChartAxis AxisForData(long double dataLo, long double dataHi);

// Round ticks inside a view that is fixed already (an axis widened so that
// both axes have the same scale). The view stays as given.
ChartAxis AxisForView(long double viewLo, long double viewHi);

// The round step after a round step: 1 -> 2 -> 5 -> 10, at any power of ten.
long double NextRoundStep(long double step);
