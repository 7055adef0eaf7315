#pragma once
// What the plane points window's tests share: a fresh start, a Calcular, and
// the window opened fresh for each test.

#include <string>
#include <vector>

#include "Unit1.h"
#include "testing/FormTesting.h"

struct Entry {
    const char* x1;
    const char* y1;
    const char* x2;
    const char* y2;
};

// The window has no creation handler, so each test starts its data afresh.
inline void startAfresh() { ultimoCalculo.reset(); }

inline void enter(const Entry& e) {
    TypeInto(Form1->Edx1, e.x1);
    TypeInto(Form1->Edy1, e.y1);
    TypeInto(Form1->Edx2, e.x2);
    TypeInto(Form1->Edy2, e.y2);
}

// The two points typed in and Calcular clicked; the boxes it opened.
inline std::vector<ModalBox> calculate(const Entry& e, std::vector<Reply> replies = {}) {
    enter(e);
    return WithReplies(std::move(replies), [] { Click(Form1->btnCalcular); });
}

using FreshWindow = FreshFormTest<TForm1, &Form1, startAfresh>;
