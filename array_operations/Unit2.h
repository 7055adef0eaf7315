#pragma once
// The operations on the number array: each works on elements 0 to n-1 of the
// array it is given and keeps nothing between calls. Only ingresar and mostrar
// know a control, the list box they write into.

#include "forms/ListBox.h"

// Empties the list box, then asks for elements 0 to n-1 one by one, storing and
// listing each; a rejected answer ends the fill with its error.
void ingresar(float* datos, int n, TListBox* lista);

// The lowest position whose element equals the value, or -1.
int buscar(const float* datos, int n, float valor);

// Needs 0 <= posicion < n.
void eliminar(float* datos, int& n, int posicion);

void mostrar(const float* datos, int n, TListBox* lista);

// Needs 0 <= posicion <= n and room for one more element.
void insertar(float* datos, int& n, float valor, int posicion);

// Ascending, by an exchange sort that compares every pair once.
void ordenar(float* datos, int n);
