// Any bytes, under either separator: StrToFloat and StrToSingle either give a
// finite value or raise EConvertError / EOverflow; nothing else may happen. A
// text is a number for both or for neither, and what is too big for the
// extended range is too big for a float with the same error.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/Conversions.h"
#include "text/Exceptions.h"

namespace {
enum class Outcome { Value, NotANumber, TooBig };
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    SetDecimalSeparator((data[0] & 1) ? "," : ".");
    const AnsiString text(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    Outcome extended = Outcome::Value;
    try {
        const long double value = StrToFloat(text);
        if (!std::isfinite(value)) std::abort();
        // What converts is a number FloatToStr can write and read back.
        const long double again = StrToFloat(FloatToStr(value));
        if (!std::isfinite(again)) std::abort();
    } catch (const EConvertError&) {
        extended = Outcome::NotANumber;
    } catch (const EOverflow&) {
        extended = Outcome::TooBig;
    }
    Outcome single = Outcome::Value;
    try {
        const float value = StrToSingle(text);
        if (!std::isfinite(value)) std::abort();
    } catch (const EConvertError&) {
        single = Outcome::NotANumber;
    } catch (const EOverflow&) {
        single = Outcome::TooBig;
    }
    if ((extended == Outcome::NotANumber) != (single == Outcome::NotANumber)) std::abort();
    if (extended == Outcome::TooBig && single != Outcome::TooBig) std::abort();
    return 0;
}
