/*
 * Reduces a float array to its summary: exact rational sums give the mean and deviation, a sorted
 * copy gives the order figures, and a last pass finds the positions of the extremes.
 */
#include "text/FloatSummary.h"

#include <algorithm>

#include "text/ExactFloat.h"
#include "text/Exceptions.h"

FloatSummary SummaryOf(const float* values, int n) {
    if (n <= 0) throw EInvalidOp();
    FloatSummary summary;
    summary.count = n;
    mpq_class sum, squares;
    for (int i = 0; i < n; i++) {
        // Throws on a NaN or an infinity, so std::sort below never meets a NaN, which would break
        // its ordering.
        const mpq_class value = ExactValue(values[i]);
        sum += value;
        squares += value * value;
    }
    summary.mean = NearestFloat(mpq_class(sum / n));
    // n·Σx² − (Σx)² over n², exact, so a class of equal grades has 0, not a
    // rounding's remains.
    mpq_class variance = (squares * n - sum * sum) / (mpq_class(n) * n);
    summary.deviation = NearestFloatSqrt(variance);

    std::vector<float> sorted(values, values + n);
    std::sort(sorted.begin(), sorted.end());
    summary.lowest = sorted.front();
    summary.highest = sorted.back();
    if (n % 2 == 1)
        summary.median = sorted[n / 2];
    else
        summary.median =
            NearestFloat(mpq_class((ExactValue(sorted[n / 2 - 1]) + ExactValue(sorted[n / 2])) / 2));
    for (int i = 0; i < n; i++) {
        // Ties all count: {7, 7} puts 0 and 1 in both lists.
        if (values[i] == summary.lowest) summary.lowestAt.push_back(i);
        if (values[i] == summary.highest) summary.highestAt.push_back(i);
    }
    return summary;
}
