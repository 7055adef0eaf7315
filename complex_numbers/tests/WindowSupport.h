#pragma once
// What the complex numbers window's tests share: a fresh start, a Calcular,
// and the window opened fresh for each test.

#include <array>
#include <string>
#include <vector>

#include "Unit1.h"
#include "testing/FormTesting.h"

using Texts = std::array<std::string, 4>;

// The window has no creation handler, so each test starts its data afresh.
inline void startAfresh() { ultimoCalculo.reset(); }

inline std::array<TEdit*, 4> operands() {
    return {Form1->EdReal1, Form1->EdImag1, Form1->EdReal2, Form1->EdImag2};
}

// The four parts typed in, in the order of operands(), and Calcular clicked;
// the boxes it opened.
inline std::vector<ModalBox> calculate(const Texts& typed, std::vector<Reply> replies = {}) {
    for (std::size_t i = 0; i < typed.size(); ++i) TypeInto(operands()[i], typed[i]);
    return WithReplies(std::move(replies), [] { Click(Form1->btnCalcular); });
}

using FreshWindow = FreshFormTest<TForm1, &Form1, startAfresh>;
