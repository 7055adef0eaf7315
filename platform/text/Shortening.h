#pragma once
// A text too wide for its place, shortened so that it still says what it is:
// digits go from the end of each number's mantissa, and everything else stays
// (the sign, the first digits, the decimal separator, the exponent, the " + "
// and "i" of a complex number, the words around), each cut marked with "…":
// "2,23606797749979E-6" becomes "2,23606…E-6", never "2,2360679774…", which
// reads as 2.24.

#include <functional>
#include <string>
#include <string_view>

// The width a text takes, in whatever unit the caller measures.
using TextWidth = std::function<int(std::string_view utf8)>;

// The text itself where it fits in width. Otherwise, first the digits after
// each number's separator go, the number with the most of them kept losing one
// first, so the numbers of one text are cut alike; then, where that is not
// enough, each number's separator and its digits after the first. Where even
// that does not fit, or the text has no number to cut, it is cut at its end:
// its beginning and "…" (a lone "…" at the least). Either separator, '.' or
// ',', is one.
std::string ShortenToWidth(std::string_view text, int width, const TextWidth& widthOf);
