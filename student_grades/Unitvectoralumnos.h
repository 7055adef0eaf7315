#pragma once
// The student record and the two orderings of the student table.

#include <compare>

#include "text/AnsiString.h"

struct Alumno {
    AnsiString nombre;
    float nota = 0;
};

// Names in the order of the Windows ANSI code page (1252): character by
// character, each by its value in the code page, so the 27 characters at 0x80
// to 0x9F (€, Š, Œ, ž, ...) come after ASCII and before the Latin-1 letters.
// Characters the code page lacks come after all of those, in code-point order;
// a shorter name that begins a longer one comes first. Equal only when the
// texts are equal byte for byte.
std::strong_ordering compararNombres(const AnsiString& a, const AnsiString& b);

// Both work in place on records 0 to count-1 with the same exchange sort, which
// compares every pair once and is not stable.
void ordenAlfabetico(Alumno* alumnos, int count);
void ordenDeMerito(Alumno* alumnos, int count);
