#pragma once
// A text too wide for its place, shortened so that it still says what it is,
// as a spreadsheet's narrow column does: each number keeps its leading digits
// rounded, marked "≈" where it was rounded, and always its magnitude (its
// exponent, or all of its whole digits); everything else stays (the words
// around, the " + " and "i" of a complex number). "-0,0000999999974737875"
// becomes "≈-0,0001", "-2,49999995E30" "≈-2,5E30", and 999999986991104 in 7
// characters "≈1E15", never "999999…", which reads as a number a billion
// times smaller. A text without a number is cut at its end and marked "…".

#include <functional>
#include <string>
#include <string_view>

// The mark before a number shown rounded; the same wherever a value is
// shortened to fit (fields, grids, lists, charts).
inline constexpr std::string_view RoundedMark = "≈";
// The mark at the end of a text cut there (a name, words).
inline constexpr std::string_view CutMark = "…";

// The width a text takes, in whatever unit the caller measures.
using TextWidth = std::function<int(std::string_view utf8)>;

// The text itself where it fits in width. Otherwise its numbers are rounded,
// the one with the most significant digits shown losing one first (so the
// numbers of one text are cut alike, the first keeping the extra digit), to
// fewer decimals, or to fewer significant digits with an exponent where that
// is shorter or the number had one; a number never loses its magnitude.
// Where not even one digit and the exponent of each fit, the text is cut at
// its end, never inside a number: its beginning and "…", or "≈" alone where
// it begins with a number. Either separator, '.' or ',', is one; a number
// written without one is given the locale's.
std::string ShortenToWidth(std::string_view text, int width, const TextWidth& widthOf);
