#include "text/Shortening.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "text/Conversions.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The longest number taken as one: far past the 21 characters FloatToStr
// writes and the 60 digits a coordinate may be typed with.
constexpr long MostDigits = 100;
constexpr std::size_t MostExponentDigits = 9;
constexpr std::size_t MostNumbers = 16;
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isSeparator(char c) { return c == '.' || c == ','; }

std::size_t characters(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// One way of writing a number: its text (with the mark when rounded), how
// many significant digits it still says, and how many decimals it shows.
struct Form {
    std::string text;
    int precision = 0;  // significant digits
    long last = 0;      // the power of ten of its last digit: the finer, the nearer the value
};

// A number in the text and the ways it may be written, the text's own first.
struct Number {
    std::size_t start = 0, end = 0;  // in the text, its sign included
    std::vector<Form> forms;
    std::size_t shown = 0;  // the form in use
};

// The leading n digits of digits, rounded half up on the next one: the digits
// (one more where the carry runs out of the front), and whether a digit other
// than 0 was dropped.
struct Rounded {
    std::string digits;
    bool inexact = false;
};
Rounded roundTo(const std::string& digits, std::size_t n) {
    Rounded r{digits.substr(0, n), false};
    if (n >= digits.size()) return r;
    r.inexact = digits.find_first_not_of('0', n) != std::string::npos;
    if (digits[n] < '5') return r;
    std::size_t i = n;
    while (i > 0) {
        --i;
        if (r.digits[i] != '9') {
            ++r.digits[i];
            return r;
        }
        r.digits[i] = '0';
    }
    r.digits.insert(r.digits.begin(), '1');
    return r;
}

// Digits from the first that is not 0 to the end: what a number says.
int significant(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0 : static_cast<int>(digits.size() - first);
}

std::string stripTrailingZeros(std::string digits, std::size_t keep) {
    while (digits.size() > keep && digits.back() == '0') digits.pop_back();
    return digits;
}

// The number's shorter forms: fewer decimals, where it keeps a digit that is
// not 0; fewer significant digits with an exponent, which keeps the
// magnitude of any number. The nearest the value first (0,08 before 0,1),
// the plain form before the exponent one (0,0001 before 1E-4), then the
// shorter.
std::vector<Form> shorterForms(const std::string& sign, const std::string& whole, const std::string& fraction,
                               char separator, bool hasExponent, long exponent) {
    std::vector<Form> forms;
    const std::string digits = whole + fraction;
    const auto add = [&](const std::string& body, long last, bool inexact) {
        std::string said;
        for (std::size_t i = 0; i < body.size() && body[i] != 'E'; ++i)
            if (isDigit(body[i])) said += body[i];
        forms.push_back(
            {(inexact ? std::string(RoundedMark) : std::string()) + sign + body, significant(said), last});
    };
    if (!hasExponent) {
        for (std::size_t d = fraction.size(); d-- > 0;) {
            Rounded r = roundTo(digits, whole.size() + d);
            if (significant(r.digits) == 0) continue;
            const std::size_t wholeDigits = r.digits.size() - d;
            const std::string decimals = stripTrailingZeros(r.digits.substr(wholeDigits), 0);
            std::string body = r.digits.substr(0, wholeDigits);
            if (!decimals.empty()) body += separator + decimals;
            add(body, -static_cast<long>(decimals.size()) + exponent, r.inexact);
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first != std::string::npos) {
        const std::string said = digits.substr(first);
        const long power = static_cast<long>(whole.size()) - static_cast<long>(first) - 1 + exponent;
        // A number with an exponent is already written with all of these.
        const std::size_t most = hasExponent ? said.size() - 1 : said.size();
        for (std::size_t k = most; k >= 1; --k) {
            Rounded r = roundTo(said, k);
            const long at = r.digits.size() > k ? power + 1 : power;
            const std::string mantissa = stripTrailingZeros(r.digits.substr(0, k), 1);
            std::string body = mantissa.substr(0, 1);
            if (mantissa.size() > 1) body += separator + mantissa.substr(1);
            body += "E" + std::to_string(at);
            add(body, at - static_cast<long>(mantissa.size() - 1), r.inexact);
        }
    }
    std::stable_sort(forms.begin(), forms.end(), [](const Form& a, const Form& b) {
        if (a.last != b.last) return a.last < b.last;
        const bool aPlain = a.text.find('E') == std::string::npos,
                   bPlain = b.text.find('E') == std::string::npos;
        if (aPlain != bPlain) return aPlain;
        return a.text.size() < b.text.size();
    });
    return forms;
}

// Every number of the text with its forms. A digit within a word (P1) is the
// word's. A sign is the number's where it stands before it on its own (at the
// start, after a blank, "(", "=", ";" or ":"); between two numbers it is an
// operator ("2-3i").
std::vector<Number> numbersOf(std::string_view text) {
    std::string fallbackSeparator = DecimalSeparator().str();
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (isDigit(text[i]) && isSeparator(text[i + 1]) && i + 2 < text.size() && isDigit(text[i + 2])) {
            fallbackSeparator = std::string(1, text[i + 1]);
            break;
        }
    const char localSeparator = fallbackSeparator.empty() ? '.' : fallbackSeparator[0];

    std::vector<Number> found;
    std::size_t i = 0;
    const auto digitsFrom = [&](std::size_t at) {
        while (at < text.size() && isDigit(text[at])) ++at;
        return at;
    };
    while (i < text.size()) {
        if (isLetter(text[i])) {
            while (i < text.size() && (isLetter(text[i]) || isDigit(text[i]))) ++i;
            continue;
        }
        if (!isDigit(text[i])) {
            ++i;
            continue;
        }
        Number number;
        number.start = i;
        if (i > 0 && (text[i - 1] == '-' || text[i - 1] == '+')) {
            const char before = i > 1 ? text[i - 2] : ' ';
            if (i == 1 || before == ' ' || before == '(' || before == '=' || before == ';' || before == ':')
                number.start = i - 1;
        }
        const std::string sign(text.substr(number.start, i - number.start));
        const std::size_t wholeEnd = digitsFrom(i);
        std::size_t end = wholeEnd;
        char separator = localSeparator;
        std::string fraction;
        if (end + 1 < text.size() && isSeparator(text[end]) && isDigit(text[end + 1])) {
            separator = text[end];
            end = digitsFrom(end + 1);
            fraction = std::string(text.substr(wholeEnd + 1, end - wholeEnd - 1));
        }
        bool hasExponent = false, wordy = false;
        long exponent = 0;
        if (end < text.size() && (text[end] == 'E' || text[end] == 'e')) {
            std::size_t j = end + 1;
            if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
            if (j < text.size() && isDigit(text[j])) {
                const std::size_t last = digitsFrom(j);
                hasExponent = true;
                for (std::size_t d = j; d < last && d < j + MostExponentDigits; ++d)
                    exponent = exponent * 10 + (text[d] - '0');
                if (text[j - 1] == '-') exponent = -exponent;
                wordy = last - j > MostExponentDigits;
                end = last;
            }
        }
        number.end = end;
        // A run of digits, or an exponent, no window writes as a number (a
        // pasted name, say) is words: cut at its end, in time that does not
        // grow with it.
        if (wordy || end - i > static_cast<std::size_t>(MostDigits)) {
            i = end;
            continue;
        }
        const std::string whole(text.substr(i, wholeEnd - i));
        Form own{std::string(text.substr(number.start, end - number.start)), significant(whole + fraction),
                 exponent - static_cast<long>(fraction.size())};
        number.forms.push_back(own);
        // Each form shorter than every one before it: a step never widens.
        for (Form& form : shorterForms(sign, whole, fraction, separator, hasExponent, exponent))
            if (characters(form.text) < characters(number.forms.back().text))
                number.forms.push_back(std::move(form));
        found.push_back(std::move(number));
        i = end;
    }
    return found;
}

std::string withForms(std::string_view text, const std::vector<Number>& numbers) {
    std::string out;
    std::size_t from = 0;
    for (const Number& n : numbers) {
        out += text.substr(from, n.start - from);
        out += n.forms[n.shown].text;
        from = n.end;
    }
    out += text.substr(from);
    return out;
}

// The number that is written shorter next: the one saying the most
// significant digits, the last of equals, so that the numbers of a text are
// cut alike and the first keeps the extra digit; none where every one is at
// its shortest.
Number* nextToShorten(std::vector<Number>& numbers) {
    Number* next = nullptr;
    for (Number& n : numbers)
        if (n.shown + 1 < n.forms.size() &&
            (!next || n.forms[n.shown].precision >= next->forms[next->shown].precision))
            next = &n;
    return next;
}

// The text with every number at its shortest, cut at its end and marked "…":
// the longest beginning that fits, ending between characters of the words or
// after a whole number. "≈" alone where it begins with a number that does not
// fit, a lone "…" where its first word does not.
std::string cutAtTheEnd(std::string_view text, const std::vector<Number>& numbers, int width,
                        const TextWidth& widthOf) {
    std::string shortest;
    std::vector<std::size_t> cuts;  // where the beginning may end, ascending
    std::size_t from = 0;
    const auto addWords = [&](std::string_view words) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            if ((static_cast<unsigned char>(words[i]) & 0xC0) != 0x80) cuts.push_back(shortest.size());
            shortest += words[i];
        }
    };
    for (const Number& n : numbers) {
        addWords(text.substr(from, n.start - from));
        cuts.push_back(shortest.size());
        shortest += n.forms.back().text;
        from = n.end;
    }
    addWords(text.substr(from));
    std::vector<std::size_t> unique;
    for (std::size_t cut : cuts)
        if (cut > 0 && (unique.empty() || unique.back() != cut)) unique.push_back(cut);
    const auto candidate = [&](std::size_t index) {
        return shortest.substr(0, unique[index]) + std::string(CutMark);
    };
    // Fewer characters never take more room, so the longest that fits is found
    // by halving.
    std::size_t fits = 0, tooMany = unique.size() + 1;  // counts of cuts, 0: none
    while (tooMany - fits > 1) {
        const std::size_t middle = fits + (tooMany - fits) / 2;
        if (widthOf(candidate(middle - 1)) <= width)
            fits = middle;
        else
            tooMany = middle;
    }
    if (fits > 0) return candidate(fits - 1);
    const bool startsWithNumber = !numbers.empty() && numbers.front().start == 0;
    return std::string(startsWithNumber ? RoundedMark : CutMark);
}

}  // namespace

std::string ShortenToWidth(std::string_view text, int width, const TextWidth& widthOf) {
    if (widthOf(text) <= width) return std::string(text);
    std::vector<Number> numbers = numbersOf(text);
    // A text of many numbers (pasted, say) is cut at its end past its first
    // few: a window writes at most three in one result.
    if (numbers.size() > MostNumbers) numbers.resize(MostNumbers);
    while (Number* n = nextToShorten(numbers)) {
        ++n->shown;
        std::string shortened = withForms(text, numbers);
        if (widthOf(shortened) <= width) return shortened;
    }
    return cutAtTheEnd(text, numbers, width, widthOf);
}
