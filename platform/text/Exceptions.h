#pragma once
// The platform's exceptions. Everything a handler raises derives from Exception;
// the event loop shows Message in the error box.

#include "text/AnsiString.h"

class Exception {
public:
    explicit Exception(AnsiString message) : Message(std::move(message)) {}
    virtual ~Exception() = default;

    AnsiString Message;
};

// A text that is not a number (StrToFloat, StrToInt).
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Floating-point failures, raised at the operation that fails.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp();
    // Where the user can be told why in plain words.
    explicit EInvalidOp(AnsiString message) : EMathError(std::move(message)) {}
};

// A result that a float holds only as a subnormal, with digits lost.
class EUnderflow : public EMathError {
public:
    EUnderflow();
};

class EOverflow : public EMathError {
public:
    EOverflow();
    explicit EOverflow(AnsiString message) : EMathError(std::move(message)) {}
};
