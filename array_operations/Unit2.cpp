/*
 * Edits the caller's array in place: adding or removing an element shifts the ones after it and
 * changes the count through the reference. The edits leave the list box as it was, so a caller
 * follows them with mostrar.
 */
#include "Unit2.h"

#include "forms/Dialogs.h"
#include "text/Conversions.h"

void ingresar(float* datos, int n, TListBox* lista) {
    lista->Items()->Clear();
    for (int i = 0; i < n; i++) {
        // An answer that fails to convert throws before the Add, so the list holds one line per
        // element stored.
        datos[i] = StrToSingle(InputBox("Ingreso", "elemento[" + IntToStr(i) + "]:", ""));
        lista->Items()->Add(FloatToStr(datos[i]));
    }
}

int buscar(const float* datos, int n, float valor) {
    for (int i = 0; i < n; i++) {
        if (datos[i] == valor) return i;
    }
    return -1;
}

void eliminar(float* datos, int& n, int posicion) {
    // Removing position 0 of {4, 5, 6} leaves {5, 6, 6} with n = 2.
    for (int i = posicion; i < n - 1; i++) datos[i] = datos[i + 1];
    n--;
}

void mostrar(const float* datos, int n, TListBox* lista) {
    lista->Items()->Clear();
    for (int i = 0; i < n; i++) lista->Items()->Add(FloatToStr(datos[i]));
}

void insertar(float* datos, int& n, float valor, int posicion) {
    // From the top down, so that no element is overwritten before it has moved.
    for (int i = n - 1; i >= posicion; i--) datos[i + 1] = datos[i];
    datos[posicion] = valor;
    n++;
}

void ordenar(float* datos, int n) {
    float temporal;
    for (int i = 0; i < n - 1; i++) {
        for (int j = i + 1; j < n; j++) {
            if (datos[i] > datos[j]) {
                temporal = datos[i];
                datos[i] = datos[j];
                datos[j] = temporal;
            }
        }
    }
}
