#include "Unitvectoralumnos.h"

namespace {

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

void ordenAlfabetico(Alumno* alumnos, int count) {
    exchangeSort(alumnos, count, [](const Alumno& a, const Alumno& b) { return a.nombre > b.nombre; });
}

void ordenDeMerito(Alumno* alumnos, int count) {
    exchangeSort(alumnos, count, [](const Alumno& a, const Alumno& b) { return a.nota < b.nota; });
}
