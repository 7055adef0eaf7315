#include "text/Conversions.h"

#include <locale.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "text/Exceptions.h"
#include "text/FloatMath.h"

namespace {

AnsiString& separatorStore() {
    static AnsiString separator = ".";
    return separator;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

[[noreturn]] void rejectFloat(const AnsiString& text) {
    throw EConvertError("'" + text + "' no es un valor de punto flotante válido");
}

[[noreturn]] void rejectInt(const AnsiString& text) {
    throw EConvertError("'" + text + "' no es un valor entero válido");
}

// strtold under the "C" locale, whatever locale Qt has set for the process.
// The one POSIX-only call in the platform (newlocale and strtold_l: glibc, the
// BSDs, macOS). Windows needs _create_locale(LC_ALL, "C") and _strtold_l here,
// or std::from_chars where its long double overload is exact.
long double strtoldC(const char* text) {
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtold_l(text, nullptr, cLocale);
}

// It rounds correctly however many digits the mantissa or the exponent has.
long double parseCanonical(const std::string& canonical) { return strtoldC(canonical.c_str()); }

}  // namespace

const AnsiString& DecimalSeparator() { return separatorStore(); }

void SetDecimalSeparator(const AnsiString& separator) {
    separatorStore() = separator.IsEmpty() ? AnsiString(".") : separator;
}

namespace {

// The grammar, checked by hand so that strtold gets a canonical text: the
// locale's separator is the only one accepted and nothing else slips through
// (hex floats, "inf", "nan"). False for a text that is no number.
bool canonicalFloat(std::string_view s, const std::string& sep, std::string& canonical) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) canonical += s[i++];
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) canonical += s[i++], ++digits;
    if (s.substr(i, sep.size()) == sep) {
        i += sep.size();
        canonical += '.';
        while (i < s.size() && isDigit(s[i])) canonical += s[i++], ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        canonical += s[i++];
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) canonical += s[i++];
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) canonical += s[i++], ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == s.size();
}

// A number written with the other separator (a paste from a sheet of another
// locale) is told which one this window expects, and how it reads here.
[[noreturn]] void rejectFloatText(const AnsiString& text, std::string_view s, const std::string& sep) {
    const char other = sep == "." ? ',' : sep == "," ? '.' : '\0';
    const std::size_t at = other ? s.find(other) : std::string_view::npos;
    if (at != std::string_view::npos && s.find(other, at + 1) == std::string_view::npos) {
        std::string mended(s);
        mended.replace(at, 1, sep);
        std::string canonical;
        if (canonicalFloat(mended, sep, canonical))
            throw EConvertError("'" + text + "' no es un valor de punto flotante válido; se espera " +
                                (sep == "," ? "la coma decimal: " : "el punto decimal: ") + mended);
    }
    rejectFloat(text);
}

}  // namespace

long double StrToFloat(const AnsiString& text) {
    std::string_view s = trimmed(text.str());
    const std::string& sep = DecimalSeparator().str();
    std::string canonical;
    if (!canonicalFloat(s, sep, canonical)) rejectFloatText(text, s, sep);

    const long double value = parseCanonical(canonical);
    // A well-formed number beyond even the extended range is a number too big,
    // not a text that is no number.
    if (std::isinf(value))
        throw EOverflow("Desbordamiento de punto flotante: '" + text +
                        "' excede el rango de los números reales de precisión extendida");
    return value;
}

float StrToSingle(const AnsiString& text) {
    // Beyond the float range is the same error at every distance, within the
    // extended range or past it.
    try {
        return NarrowToFloat(StrToFloat(text));
    } catch (const EOverflow&) {
        throw EOverflow("Desbordamiento de punto flotante: '" + text +
                        "' excede el rango de los números reales de precisión simple");
    }
}

int StrToInt(const AnsiString& text) {
    // No trimming: a blank anywhere makes the text something other than a number.
    std::string_view s = text.str();
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (!s.empty() && s.front() == '$') {
        base = 16;
        s.remove_prefix(1);
    }
    if (s.empty()) rejectInt(text);

    unsigned long long magnitude = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    if (error != std::errc() || end != s.data() + s.size()) rejectInt(text);

    const unsigned long long limit = negative ? 2147483648ULL : 2147483647ULL;
    if (magnitude > limit) rejectInt(text);
    return negative ? static_cast<int>(-static_cast<long long>(magnitude)) : static_cast<int>(magnitude);
}

namespace {

// A finite, non-zero number as to_chars writes it in scientific notation
// (d.ddde±x), taken apart into its sign, its significant digits without
// trailing zeros, and its decimal exponent.
struct Digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Digits digitsOf(std::string_view sci) {
    Digits d;
    d.negative = sci.front() == '-';
    const std::size_t start = d.negative ? 1 : 0;
    const std::size_t ePos = sci.find('e');
    d.digits = std::string(sci.substr(start, 1));
    if (ePos > start + 2) d.digits += sci.substr(start + 2, ePos - start - 2);
    d.exponent = std::stoi(std::string(sci.substr(ePos + 1)));
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// FloatToStr's notation: fixed while the integer part has at most 15 digits
// and the magnitude is at least 0.00001, otherwise d.dddE-x; or always the
// latter.
AnsiString written(const Digits& d, bool alwaysExponent) {
    const std::string& sep = DecimalSeparator().str();
    const std::string& digits = d.digits;
    const int exponent = d.exponent;
    std::string out = d.negative ? "-" : "";
    if (alwaysExponent || exponent >= 15 || exponent < -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += sep + digits.substr(1);
        out += 'E';
        out += std::to_string(exponent);
    } else if (exponent < 0) {
        out += "0" + sep + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            out += digits + std::string(integerDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, integerDigits) + sep + digits.substr(integerDigits);
        }
    }
    return out;
}

// NAN, INF, -INF and 0 are written alike by every conversion.
bool special(long double value, AnsiString& text) {
    if (std::isnan(value))
        text = "NAN";
    else if (std::isinf(value))
        text = value > 0 ? "INF" : "-INF";
    else if (value == 0)
        text = "0";
    else
        return false;
    return true;
}

// 15 significant digits, correctly rounded.
Digits fifteenDigits(long double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    return digitsOf(std::string_view(buffer, result.ptr));
}

// The fewest digits that read back as the same value of its type.
template <class T>
Digits shortestDigits(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return digitsOf(std::string_view(buffer, result.ptr));
}

}  // namespace

AnsiString FloatToStr(long double value) {
    AnsiString text;
    if (special(value, text)) return text;
    return written(fifteenDigits(value), false);
}

AnsiString FloatToStrScientific(long double value) {
    AnsiString text;
    if (special(value, text)) return text;
    return written(fifteenDigits(value), true);
}

AnsiString ShortestFloatToStr(float value) {
    AnsiString text;
    if (special(value, text)) return text;
    return written(shortestDigits(value), false);
}

AnsiString ShortestFloatToStr(double value) {
    AnsiString text;
    if (special(value, text)) return text;
    return written(shortestDigits(value), false);
}

AnsiString IntToStr(int value) { return std::to_string(value); }
