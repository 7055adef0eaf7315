// Must not compile: it links only the access room and includes a header of
// the forms above it; its test passes only on that missing header (see
// platform/forms/CMakeLists.txt).
#include "forms/FormEvents.h"
#include "forms/access/Announcements.h"

void AccessRoomProbe() {}
