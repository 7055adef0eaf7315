#pragma once
// What the array window's tests share: a fresh start, a fill, and the window
// opened fresh for each test.

#include <algorithm>
#include <string>
#include <vector>

#include "Unit1.h"
#include "testing/FormTesting.h"

// The window has no creation handler, so each test starts the globals afresh.
inline void startAfresh() {
    std::fill(std::begin(datos), std::end(datos), 0.0f);
    n = 0;
}

inline std::vector<Reply> typing(const std::vector<std::string>& answers) {
    std::vector<Reply> replies;
    for (const std::string& answer : answers) replies.push_back(Reply::Type(answer));
    return replies;
}

// Ingresar with the count typed into edN, answering the prompts in turn; the
// boxes it opened.
inline std::vector<ModalBox> fill(const std::string& count, std::vector<Reply> replies) {
    TypeInto(Form1->edN, count);
    return WithReplies(std::move(replies), [] { Click(Form1->btnIngresar); });
}

using FreshWindow = FreshFormTest<TForm1, &Form1, startAfresh>;
