// For every finite float f, the text FloatToStr writes for f reads back,
// narrowed, as exactly f: nothing a program shows loses the value it holds.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "text/Conversions.h"
#include "text/DecimalSeparatorScope.h"
#include "text/FloatMath.h"

namespace {

std::vector<float> sample() {
    std::vector<float> floats = {std::numeric_limits<float>::max(),
                                 -std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min(),
                                 -std::numeric_limits<float>::denorm_min(),
                                 0.1f,
                                 8.3f,
                                 7.1f,
                                 16777216.0f,
                                 1e15f,
                                 1e-5f,
                                 0.0f};
    for (int e = -149; e <= 127; ++e) floats.push_back(std::ldexp(1.0f, e));  // every power of two
    // A prime stride over all 2^32 bit patterns reaches every exponent, the
    // subnormals and both signs, with varied mantissas.
    for (std::uint64_t bits = 0; bits < (1ULL << 32); bits += 4099) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (std::isfinite(f)) floats.push_back(f);
    }
    return floats;
}

TEST(FloatRoundTrip, EveryFiniteFloatReadsBackExactlyInBothSeparators) {
    const std::vector<float> floats = sample();
    ASSERT_GT(floats.size(), 1000000u);
    int failures = 0;
    for (const char* separator : {".", ","}) {
        DecimalSeparatorScope scope(separator);
        for (const float f : floats) {
            const AnsiString text = FloatToStr(f);
            const float back = NarrowToFloat(StrToFloat(text));
            if (std::bit_cast<std::uint32_t>(back) != std::bit_cast<std::uint32_t>(f) &&
                !(f == 0 && back == 0)) {
                if (++failures <= 10)
                    ADD_FAILURE() << std::hexfloat << f << " written " << text << " reads " << back;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// The shortest text of a chart's label reads back as the float too, and is
// never longer than the 15 digits of FloatToStr.
TEST(FloatRoundTrip, EveryShortestTextReadsBackExactlyAndIsNoLonger) {
    const std::vector<float> floats = sample();
    int failures = 0;
    for (const char* separator : {".", ","}) {
        DecimalSeparatorScope scope(separator);
        for (const float f : floats) {
            const AnsiString text = ShortestFloatToStr(f);
            const float back = NarrowToFloat(StrToFloat(text));
            const bool same = std::bit_cast<std::uint32_t>(back) == std::bit_cast<std::uint32_t>(f) ||
                              (f == 0 && back == 0);
            if ((!same || text.Length() > FloatToStr(f).Length()) && ++failures <= 10)
                ADD_FAILURE() << std::hexfloat << f << " written " << text << " reads " << back;
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(FloatRoundTrip, NegativeZeroIsWrittenAsZero) {
    EXPECT_EQ(FloatToStr(-0.0f), "0");
    EXPECT_EQ(NarrowToFloat(StrToFloat(FloatToStr(-0.0f))), 0.0f);
}

}  // namespace
