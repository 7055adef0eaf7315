#pragma once
// Tests say which decimal separator they need: the test main pins the point,
// and a test that needs another sets it for its own scope only, so a failing
// assertion cannot leave it switched for the tests after it.

#include "text/Conversions.h"

class DecimalSeparatorScope {
public:
    explicit DecimalSeparatorScope(const AnsiString& separator) : previous_(DecimalSeparator()) {
        SetDecimalSeparator(separator);
    }
    ~DecimalSeparatorScope() { SetDecimalSeparator(previous_); }
    DecimalSeparatorScope(const DecimalSeparatorScope&) = delete;
    DecimalSeparatorScope& operator=(const DecimalSeparatorScope&) = delete;

private:
    AnsiString previous_;
};
