// Any bytes: StrToInt gives a 32-bit value that IntToStr writes back to a text
// giving the same value, or raises EConvertError.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/Conversions.h"
#include "text/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const AnsiString text(std::string(reinterpret_cast<const char*>(data), size));
    try {
        const int value = StrToInt(text);
        if (StrToInt(IntToStr(value)) != value) std::abort();
    } catch (const EConvertError&) {
    }
    return 0;
}
