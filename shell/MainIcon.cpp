// MAINICON: the icon of all five programs, 32x32 pixels in 16 colours (XPM),
// a grid sheet with a rising line. The shell hands it to the form library at
// start, which sets it on the application and on every window.

#include "forms/Look.h"

namespace {

// clang-format off
const char* const MAINICON[] = {
    "32 32 7 1",
    ". c None",
    "b c #000080",
    "k c #000000",
    "r c #FF0000",
    "s c #C0C0C0",
    "w c #FFFFFF",
    "y c #FFFF00",
    "................................",
    "................................",
    "...kkkkkkkkkkkkkkkkkkkkkkkkkk...",
    "...kbbbbbbbbbbbbbbbbbbbbbbbbk...",
    "...kbbbbbbbbbbbbbbbbbbbbbbbbk...",
    "...kbbwwwwwwwwbbbbbbbbbybybbk...",
    "...kbbbbbbbbbbbbbbbbbbbybybbk...",
    "...kbbbbbbbbbbbbbbbbbbbbbbbbk...",
    "...kbbbbbbbbbbbbbbbbbbbbbbbbk...",
    "...kwwwwwwwswwwwwwwswwwwwwwsk...",
    "...kwwwwwwwswwwwwwwswwwwwrrsk...",
    "...kwwwwwwwswwwwwwwswwwwrrrsk...",
    "...kwwwwwwwswwwwwwwswwwrrwwsk...",
    "...kssssssssssssssssssrrssssk...",
    "...kwwwwwwwswwwwwwwsrrrwwwwsk...",
    "...kwwwwwwwswwwwwwwrrrwwwwwsk...",
    "...kwwwwwwwswwwwwwrrwwwwwwwsk...",
    "...kwwwwwwwswwwwwrrswwwwwwwsk...",
    "...ksssssssssssrrrssssssssssk...",
    "...kwwwwwwwswwrrrwwswwwwwwwsk...",
    "...kwwwwwwwswrrwwwwswwwwwwwsk...",
    "...kwwwwwwwsrrwwwwwswwwwwwwsk...",
    "...kwwwwwwrrrwwwwwwswwwwwwwsk...",
    "...ksssssrrrssssssssssssssssk...",
    "...kwwwwrrwswwwwwwwswwwwwwwsk...",
    "...kwwwrrwwswwwwwwwswwwwwwwsk...",
    "...kwrrrwwwswwwwwwwswwwwwwwsk...",
    "...kwrrwwwwswwwwwwwswwwwwwwsk...",
    "...kssssssssssssssssssssssssk...",
    "...kkkkkkkkkkkkkkkkkkkkkkkkkk...",
    "................................",
    "................................"
};
// clang-format on

// Before the entry point runs, as a linked resource would be there.
const bool handedOver = (SetMainIcon(MAINICON), true);

}  // namespace
