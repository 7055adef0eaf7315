#pragma once
// What the regression window's tests share: a fresh start, an add, and the
// window opened fresh for each test.

#include <algorithm>
#include <string>
#include <vector>

#include "Unit1.h"
#include "testing/FormTesting.h"

// The globals as an earlier test may have left them: FormCreate starts the
// table afresh and without a line.
inline void startAfresh() {
    std::fill(std::begin(puntos), std::end(puntos), Punto{});
    n = 7;
    m = 0;
    b = 0;
    rectaVigente = true;
}

// A point typed in and added by a click; the boxes it opened.
inline std::vector<ModalBox> add(const std::string& x, const std::string& y,
                                 std::vector<Reply> replies = {}) {
    TypeInto(Form1->Edx, x);
    TypeInto(Form1->Edy, y);
    return WithReplies(std::move(replies), [] { Click(Form1->btnAgregar); });
}

using FreshWindow = FreshFormTest<TForm1, &Form1, startAfresh>;
