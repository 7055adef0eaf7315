#pragma once
// The student record and the two orderings of the student table.

#include "AnsiString.h"

struct Alumno {
    AnsiString nombre;
    float nota = 0;
};

// Both work in place on records 0 to count-1 with the same exchange sort, which
// compares every pair once and is not stable.
void ordenAlfabetico(Alumno* alumnos, int count);
void ordenDeMerito(Alumno* alumnos, int count);
