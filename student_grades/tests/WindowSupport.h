#pragma once
// What the students window's tests share: a fresh start, an add, and the
// window opened fresh for each test.

#include <algorithm>
#include <string>
#include <vector>

#include "Unit1.h"
#include "testing/FormTesting.h"

// The table as an earlier test may have left it: FormCreate starts it afresh.
inline void startAfresh() {
    std::fill(std::begin(alumnos), std::end(alumnos), Alumno{});
    n = 7;
}

// A name and a grade typed in and added by a click; the boxes it opened.
inline std::vector<ModalBox> add(const std::string& nombre, const std::string& nota,
                                 std::vector<Reply> replies = {}) {
    TypeInto(Form1->EdNombre, nombre);
    TypeInto(Form1->EdNota, nota);
    return WithReplies(std::move(replies), [] { Click(Form1->btnAgregar); });
}

using FreshWindow = FreshFormTest<TForm1, &Form1, startAfresh>;
