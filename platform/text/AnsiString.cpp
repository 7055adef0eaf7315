/*
 * Turns an int into decimal text, and orders and prints texts by their stored bytes, with no
 * regard to locale.
 */
#include "text/AnsiString.h"

#include <algorithm>
#include <ostream>

AnsiString::AnsiString(int value) : bytes_(std::to_string(value)) {}

std::strong_ordering operator<=>(const AnsiString& a, const AnsiString& b) {
    // Compare as unsigned bytes whatever the signedness of char; a prefix sorts first.
    const auto& x = a.bytes_;
    const auto& y = b.bytes_;
    const auto n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        // "z" is 0x7A and "ñ" begins with 0xC3, so "z" sorts first; as a signed char 0xC3 would be
        // negative.
        const auto cx = static_cast<unsigned char>(x[i]);
        const auto cy = static_cast<unsigned char>(y[i]);
        if (cx != cy) return cx <=> cy;
    }
    return x.size() <=> y.size();
}

std::ostream& operator<<(std::ostream& out, const AnsiString& text) { return out << text.str(); }
