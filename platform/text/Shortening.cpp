#include "text/Shortening.h"

#include <cstddef>
#include <queue>
#include <utility>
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

// One step of the order on its mantissa.
void cutOnce(Mantissa& m) {
    if (m.keptFraction > 0)
        --m.keptFraction;
    else if (m.keptSeparator)
        m.keptSeparator = false;
    else
        --m.keptWhole;
}

// The order in which digits go: first after the separators, one at a time
// from the mantissa with the most kept there (the last of equals, so that the
// first number keeps the extra digit); then each mantissa's separator or a
// whole digit after its first, from the one with the most whole digits kept.
// Each step names the mantissa it cuts; a heap keeps the choice of each step
// logarithmic in the numbers, however many the text holds.
std::vector<std::size_t> cutOrder(std::vector<Mantissa> mantissas) {
    std::vector<std::size_t> steps;
    std::priority_queue<std::pair<std::size_t, std::size_t>> next;  // (digits kept, mantissa)
    for (std::size_t i = 0; i < mantissas.size(); ++i)
        if (mantissas[i].keptFraction > 0) next.emplace(mantissas[i].keptFraction, i);
    while (!next.empty()) {
        const std::size_t i = next.top().second;
        next.pop();
        steps.push_back(i);
        if (--mantissas[i].keptFraction > 0) next.emplace(mantissas[i].keptFraction, i);
    }
    const auto canLoseWhole = [](const Mantissa& m) { return m.keptSeparator || m.keptWhole > 1; };
    for (std::size_t i = 0; i < mantissas.size(); ++i)
        if (canLoseWhole(mantissas[i])) next.emplace(mantissas[i].keptWhole, i);
    while (!next.empty()) {
        const std::size_t i = next.top().second;
        next.pop();
        steps.push_back(i);
        cutOnce(mantissas[i]);
        if (canLoseWhole(mantissas[i])) next.emplace(mantissas[i].keptWhole, i);
    }
    return steps;
}

// The mantissas after the first count steps of the order.
std::vector<Mantissa> afterSteps(std::vector<Mantissa> mantissas, const std::vector<std::size_t>& steps,
                                 std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) cutOnce(mantissas[steps[k]]);
    return mantissas;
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
    const std::vector<Mantissa> mantissas = mantissasOf(text);
    const std::vector<std::size_t> steps = cutOrder(mantissas);
    const auto shortenedBy = [&](std::size_t count) {
        return withKeptDigits(text, afterSteps(mantissas, steps, count));
    };
    // The fewest steps that make it fit. Each step takes a digit away, and the
    // first cut of a number adds its "…". A short text's steps are tried one
    // by one, as few as they are. A long one's width falls as its steps go
    // on, so its fit is found from the last step back, each try twice as far
    // as the one before, then halved between: it is measured a few dozen
    // times, mostly short, not once a digit at its whole length.
    constexpr std::size_t ShortText = 256;
    std::size_t tooFew = 0;
    if (text.size() <= ShortText) {
        std::vector<Mantissa> cut = mantissas;
        for (; tooFew < steps.size(); ++tooFew) {
            cutOnce(cut[steps[tooFew]]);
            std::string shortened = withKeptDigits(text, cut);
            if (widthOf(shortened) <= width) return shortened;
        }
        return cutAtTheEnd(text, width, widthOf);
    }
    if (steps.empty()) return cutAtTheEnd(text, width, widthOf);
    std::size_t enough = steps.size();
    std::string fitting = shortenedBy(enough);
    if (widthOf(fitting) > width) return cutAtTheEnd(text, width, widthOf);
    for (std::size_t back = 1;; back *= 2) {
        if (back >= enough) break;  // none fewer tried yet fails: 0 steps, the text itself, does
        std::string shortened = shortenedBy(enough - back);
        if (widthOf(shortened) > width) {
            tooFew = enough - back;
            break;
        }
        enough -= back;
        fitting = std::move(shortened);
    }
    while (enough - tooFew > 1) {
        const std::size_t middle = tooFew + (enough - tooFew) / 2;
        std::string shortened = shortenedBy(middle);
        if (widthOf(shortened) <= width) {
            enough = middle;
            fitting = std::move(shortened);
        } else {
            tooFew = middle;
        }
    }
    return fitting;
}
