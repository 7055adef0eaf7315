// Must not compile: it links only the text layer and includes the forms
// layer, and its test passes only on the missing forms header (see
// CMakeLists.txt).
#include "forms/Forms.h"
#include "text/AnsiString.h"

int main() { return 0; }
