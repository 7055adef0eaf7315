// Any bytes, under either separator: StrToFloat and StrToSingle either give a
// finite value or raise EConvertError / EOverflow; nothing else may happen.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Conversions.h"
#include "Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    SetDecimalSeparator((data[0] & 1) ? "," : ".");
    const AnsiString text(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    try {
        const long double value = StrToFloat(text);
        if (!std::isfinite(value)) std::abort();
        // What converts is a number FloatToStr can write and read back.
        const long double again = StrToFloat(FloatToStr(value));
        if (!std::isfinite(again)) std::abort();
    } catch (const EConvertError&) {
    }
    try {
        const float value = StrToSingle(text);
        if (!std::isfinite(value)) std::abort();
    } catch (const EConvertError&) {
    } catch (const EOverflow&) {
    }
    return 0;
}
