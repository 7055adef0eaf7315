#include "text/Shortening.h"

#include <cstddef>
#include <vector>

namespace {

constexpr std::string_view Ellipsis = "…";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number's mantissa in the text: its whole digits, then, where it has them,
// a separator and the digits after it. What follows (an exponent) is not
// part of it and stays.
struct Mantissa {
    std::size_t start, separator, end;  // separator == end where there is none
    std::size_t whole, fraction;        // digits before and after the separator
    std::size_t keptWhole, keptFraction;
    bool keptSeparator;  // "2,…E-6" still says that decimals were cut
};

std::vector<Mantissa> mantissasOf(std::string_view text) {
    std::vector<Mantissa> found;
    std::size_t i = 0;
    const auto digitsFrom = [&](std::size_t at) {
        while (at < text.size() && isDigit(text[at])) ++at;
        return at;
    };
    while (i < text.size()) {
        if (!isDigit(text[i])) {
            ++i;
            continue;
        }
        Mantissa m{};
        m.start = i;
        m.separator = m.end = digitsFrom(i);
        if (m.end + 1 < text.size() && (text[m.end] == '.' || text[m.end] == ',') && isDigit(text[m.end + 1]))
            m.end = digitsFrom(m.end + 1);
        m.whole = m.keptWhole = m.separator - m.start;
        m.fraction = m.keptFraction = m.end > m.separator ? m.end - m.separator - 1 : 0;
        m.keptSeparator = m.fraction > 0;
        found.push_back(m);
        // An exponent's digits are the number's, not another one to cut.
        i = m.end;
        if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
            std::size_t j = i + 1;
            if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
            if (j < text.size() && isDigit(text[j])) i = digitsFrom(j);
        }
    }
    return found;
}

std::string withKeptDigits(std::string_view text, const std::vector<Mantissa>& mantissas) {
    std::string out;
    std::size_t from = 0;
    for (const Mantissa& m : mantissas) {
        out += text.substr(from, m.start - from);
        out += text.substr(m.start, m.keptWhole);
        if (m.keptSeparator) out += text.substr(m.separator, 1 + m.keptFraction);
        if (m.keptWhole < m.whole || m.keptFraction < m.fraction) out += Ellipsis;
        from = m.end;
    }
    out += text.substr(from);
    return out;
}

// The mantissa that loses a digit after its separator next: the one with the
// most kept there, the last of equals, so that the first number keeps the
// extra digit; none where none has one left.
Mantissa* nextFractionToCut(std::vector<Mantissa>& mantissas) {
    Mantissa* next = nullptr;
    for (Mantissa& m : mantissas)
        if (m.keptFraction > 0 && (!next || m.keptFraction >= next->keptFraction)) next = &m;
    return next;
}

// Then the one that loses its separator or a whole digit after its first.
Mantissa* nextWholeToCut(std::vector<Mantissa>& mantissas) {
    Mantissa* next = nullptr;
    for (Mantissa& m : mantissas)
        if ((m.keptSeparator || m.keptWhole > 1) && (!next || m.keptWhole >= next->keptWhole)) next = &m;
    return next;
}

// The beginning of the text and "…": the longest beginning, cut between
// characters, that fits with it.
std::string cutAtTheEnd(std::string_view text, int width, const TextWidth& widthOf) {
    std::vector<std::size_t> boundaries;  // where each UTF-8 character starts, and the end
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) boundaries.push_back(i);
    boundaries.push_back(text.size());
    const auto candidate = [&](std::size_t characters) {
        return std::string(text.substr(0, boundaries[characters])) + std::string(Ellipsis);
    };
    // Fewer characters never take more room, so the longest that fits is found
    // by halving.
    std::size_t fits = 0, tooMany = boundaries.size() - 1;
    while (tooMany - fits > 1) {
        const std::size_t middle = fits + (tooMany - fits) / 2;
        if (widthOf(candidate(middle)) <= width)
            fits = middle;
        else
            tooMany = middle;
    }
    return candidate(fits);
}

}  // namespace

std::string ShortenToWidth(std::string_view text, int width, const TextWidth& widthOf) {
    if (widthOf(text) <= width) return std::string(text);
    std::vector<Mantissa> mantissas = mantissasOf(text);
    const auto fits = [&](std::string* shortened) {
        *shortened = withKeptDigits(text, mantissas);
        return widthOf(*shortened) <= width;
    };
    std::string shortened;
    while (Mantissa* m = nextFractionToCut(mantissas)) {
        --m->keptFraction;
        if (fits(&shortened)) return shortened;
    }
    while (Mantissa* m = nextWholeToCut(mantissas)) {
        if (m->keptSeparator)
            m->keptSeparator = false;
        else
            --m->keptWhole;
        if (fits(&shortened)) return shortened;
    }
    return cutAtTheEnd(text, width, widthOf);
}
