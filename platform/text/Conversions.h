#pragma once
// Conversions between text and numbers, with the user's decimal separator.

#include "text/AnsiString.h"

// The decimal separator of the user's locale. The window layer reads it once at
// start; until then, and in tests that set it, it is whatever was set last.
const AnsiString& DecimalSeparator();
void SetDecimalSeparator(const AnsiString& separator);

// Optional sign, digits with an optional decimal separator, optional exponent
// (E or e, optional sign, digits, as many as typed); blanks around it are
// ignored. A number beyond the extended range raises EOverflow quoting the
// text; anything else raises EConvertError quoting the text, and where the
// text is a number with the other separator ('.' for ',', or ',' for '.')
// saying which one is expected: "'8,5' no es un valor de punto flotante
// válido; se espera el punto decimal: 8.5".
long double StrToFloat(const AnsiString& text);

// StrToFloat narrowed to a 32-bit float, the way every program stores what
// was typed. A number beyond the float range, however far, raises the same
// EOverflow quoting the text.
float StrToSingle(const AnsiString& text);

// Optional sign and decimal digits, or $ and hexadecimal digits, within the
// 32-bit signed range, and nothing else: a blank or tab anywhere, like any other
// text, raises EConvertError quoting the text.
int StrToInt(const AnsiString& text);

// 15 significant digits; fixed notation while the integer part has at most 15
// digits and the magnitude is at least 0.00001, otherwise d.dddE-x; trailing
// zeros removed; "0" for zero.
AnsiString FloatToStr(long double value);

// FloatToStr's digits always in the d.dddE-x form ("1.5E-5"), for numbers
// side by side that must share one notation; "0" for zero.
AnsiString FloatToStrScientific(long double value);

// The fewest significant digits that read back (StrToFloat, narrowed to the
// value's type) as the same value, in FloatToStr's notation and separator:
// "8.3" for the float nearest 8.3, where FloatToStr writes 8.30000019073486.
AnsiString ShortestFloatToStr(float value);
AnsiString ShortestFloatToStr(double value);

AnsiString IntToStr(int value);
