#include "Unitvectoralumnos.h"

#include <cstdint>
#include <string_view>

namespace {

// The characters of code page 1252 at 0x80 to 0x9F, by code point; 0x81, 0x8D,
// 0x8F, 0x90 and 0x9D hold none. Everywhere else the code page's value is the
// code point itself (ASCII and Latin-1).
constexpr char32_t extras1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 0x98
};

// Sort keys: the code-page value (0 to 255), then 256 + code point for the
// characters the code page lacks, then, for a byte that is not UTF-8 (never
// typed, but text can hold it), past every character.
constexpr std::uint32_t fueraDeLaPagina = 256;
constexpr std::uint32_t noEsUtf8 = fueraDeLaPagina + 0x110000;

std::uint32_t claveDe(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (std::uint32_t i = 0; i < 32; ++i)
        if (extras1252[i] == c) return 0x80 + i;
    return fueraDeLaPagina + c;
}

// The key of the character that starts at s[i], moving i past it. Only
// well-formed UTF-8 is a character (no overlong forms, no surrogates), so
// different texts never give the same keys.
std::uint32_t siguienteClave(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char first = byte(i);
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    char32_t c = 0;
    if (first < 0x80) {
        ++i;
        return first;
    } else if (first >= 0xC2 && first <= 0xDF) {
        length = 2, c = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3, c = first & 0x0F;
        if (first == 0xE0) low = 0xA0;
        if (first == 0xED) high = 0x9F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4, c = first & 0x07;
        if (first == 0xF0) low = 0x90;
        if (first == 0xF4) high = 0x8F;
    }
    bool valid = length > 0 && i + length <= s.size();
    for (int k = 1; valid && k < length; ++k) {
        const unsigned char next = byte(i + k);
        valid = k == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
        c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
        ++i;
        return noEsUtf8 + first;
    }
    i += length;
    return claveDe(c);
}

template <class OutOfOrder>
void exchangeSort(Alumno* alumnos, int count, OutOfOrder outOfOrder) {
    Alumno temporal;
    for (int i = 0; i < count - 1; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (outOfOrder(alumnos[i], alumnos[j])) {
                temporal = alumnos[i];
                alumnos[i] = alumnos[j];
                alumnos[j] = temporal;
            }
        }
    }
}

}  // namespace

std::strong_ordering compararNombres(const AnsiString& a, const AnsiString& b) {
    const std::string_view x = a.str(), y = b.str();
    std::size_t i = 0, j = 0;
    while (i < x.size() && j < y.size()) {
        const std::uint32_t cx = siguienteClave(x, i), cy = siguienteClave(y, j);
        if (cx != cy) return cx <=> cy;
    }
    return (x.size() - i) <=> (y.size() - j);
}

void ordenAlfabetico(Alumno* alumnos, int count) {
    exchangeSort(alumnos, count,
                 [](const Alumno& a, const Alumno& b) { return compararNombres(a.nombre, b.nombre) > 0; });
}

void ordenDeMerito(Alumno* alumnos, int count) {
    exchangeSort(alumnos, count, [](const Alumno& a, const Alumno& b) { return a.nota < b.nota; });
}
