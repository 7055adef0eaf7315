#pragma once
// The figures that sum up a list of stored floats (a class's grades, an
// array's values): each exact, from the floats as stored, and rounded once to
// the nearest float (ExactFloat.h).

#include <vector>

struct FloatSummary {
    int count = 0;
    float mean = 0;
    // The middle value, or the mean of the two middle ones for an even count.
    float median = 0;
    float lowest = 0, highest = 0;
    // The positions holding the lowest and the highest value, in order.
    std::vector<int> lowestAt, highestAt;
    // The population's standard deviation: every value counted, divided by n.
    float deviation = 0;
};

// The summary of values 0 to n-1, n at least 1. A value that is not finite
// raises EInvalidOp.
FloatSummary SummaryOf(const float* values, int n);
