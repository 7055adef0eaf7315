/*
 * Gives the floating-point exceptions built without an argument their Spanish messages, one fixed
 * text for each class.
 */
#include "text/Exceptions.h"

EZeroDivide::EZeroDivide() : EMathError("División de punto flotante por cero") {}
EInvalidOp::EInvalidOp() : EMathError("Operación de punto flotante no válida") {}
EOverflow::EOverflow() : EMathError("Desbordamiento de punto flotante") {}
EUnderflow::EUnderflow() : EMathError("Desbordamiento inferior de punto flotante") {}
