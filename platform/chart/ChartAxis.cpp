#include "chart/ChartAxis.h"

#include <cmath>
#include <utility>

namespace {

// The relative width below which ticks would need more digits than FloatToStr
// writes; narrower data is widened to it around its middle.
constexpr long double MinRelativeSpan = 1e-9L;
constexpr long double Margin = 0.05L;
// Data this close to 0 (a share of their own width) take the axis to 0.
constexpr long double NearZero = 0.1L;

long double powerOfTenAtMost(long double value) {
    long double power = powl(10.0L, floorl(log10l(value)));
    // log10l may land one off next to an exact power of ten.
    if (power > value) power /= 10;
    if (power * 10 <= value) power *= 10;
    return power;
}

// The smallest 1, 2 or 5 times a power of ten not below raw (> 0, finite).
long double roundStepAtLeast(long double raw) {
    const long double power = powerOfTenAtMost(raw);
    for (const long double mantissa : {1.0L, 2.0L, 5.0L})
        if (mantissa * power >= raw) return mantissa * power;
    return 10 * power;
}

// The multiples of step within [lo, hi]. The count is known before the loop,
// and is small because the callers chose step for it.
std::vector<long double> ticksWithin(long double lo, long double hi, long double step) {
    const long double first = ceill(lo / step);
    const long double last = floorl(hi / step);
    std::vector<long double> ticks;
    if (!(last >= first) || last - first > 4 * MaxAxisTicks) return ticks;
    const int count = static_cast<int>(last - first) + 1;
    for (int i = 0; i < count; ++i) ticks.push_back((first + i) * step);
    return ticks;
}

}  // namespace

ChartAxis AxisForData(long double lo, long double hi) {
    if (!std::isfinite(lo)) lo = 0;
    if (!std::isfinite(hi)) hi = 0;
    if (lo > hi) std::swap(lo, hi);
    if (lo > 0 && lo <= (hi - lo) * NearZero) lo = 0;
    if (hi < 0 && -hi <= (hi - lo) * NearZero) hi = 0;
    const long double middle = lo / 2 + hi / 2;
    long double span = hi - lo;
    if (span == 0)
        span = middle == 0 ? 2 : fabsl(middle) / 5;
    else if (span < fabsl(middle) * MinRelativeSpan)
        span = fabsl(middle) * MinRelativeSpan;
    return AxisForView(middle - span / 2 - span * Margin, middle + span / 2 + span * Margin);
}

ChartAxis AxisForView(long double lo, long double hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo)) return AxisForData(lo, hi);
    ChartAxis axis;
    axis.lo = lo;
    axis.hi = hi;
    // At least a tenth of the view between ticks gives 4 to 11 ticks; 11 takes
    // the next step, which leaves at least 4.
    axis.step = roundStepAtLeast((hi - lo) / MaxAxisTicks);
    for (int attempt = 0; attempt < 3; ++attempt) {
        axis.ticks = ticksWithin(lo, hi, axis.step);
        if (static_cast<int>(axis.ticks.size()) <= MaxAxisTicks) break;
        axis.step = NextRoundStep(axis.step);
    }
    return axis;
}

long double NextRoundStep(long double step) {
    const long double power = powerOfTenAtMost(step * 1.001L);
    const long double mantissa = step / power;
    if (mantissa < 1.5L) return 2 * power;
    if (mantissa < 3.5L) return 5 * power;
    return 10 * power;
}
