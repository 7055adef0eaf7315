// Must not compile: it links only the text layer and includes the forms layer
// (see CMakeLists.txt). It reads a text header first, so a failure to find
// that one would be the wrong failure, and is caught by its own build error.
#include "forms/Forms.h"
#include "text/AnsiString.h"

int main() { return 0; }
