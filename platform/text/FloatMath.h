#pragma once
// Floating-point steps that can fail, raising the platform's floating-point
// errors at the operation that fails instead of letting an infinity or a NaN
// reach the screen.

// Rounds to the nearest float. A finite value beyond the float range raises
// EOverflow; an infinity raises EOverflow; a NaN raises EInvalidOp.
float NarrowToFloat(long double value);

// As NarrowToFloat, and a non-zero value that rounds to a subnormal float
// raises EUnderflow: such a float keeps fewer digits than the value had, so a
// quotient by it would be shown with no correct digit. Zero passes, for the
// division to report.
float NarrowToNormalFloat(long double value);

// numerator / denominator. Division of a non-zero value by zero raises
// EZeroDivide, 0 / 0 raises EInvalidOp.
long double Divide(long double numerator, long double denominator);
