// Four bytes are a float, a fifth picks the separator: for every finite float f,
// the text FloatToStr gives reads back, narrowed, as exactly f (a negative zero
// is written "0" and reads back as zero).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "text/Conversions.h"
#include "text/FloatMath.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    float f;
    std::memcpy(&f, data, sizeof f);
    SetDecimalSeparator(size > 4 && (data[4] & 1) ? "," : ".");
    const AnsiString text = FloatToStr(f);
    if (!std::isfinite(f)) return 0;
    const float back = NarrowToFloat(StrToFloat(text));
    if (back != f) std::abort();
    if (std::signbit(back) && !std::signbit(f)) std::abort();
    return 0;
}
