// Must not compile: Qt's QTRY_VERIFY inside a GoogleTest test would pass
// whatever happened (see FormTesting.h). The test platform_testing_refuses_qt_checks
// builds this and expects the refusal.

#include "testing/FormTesting.h"

TEST(QtCheckProbe, UsesQtsWait) { QTRY_VERIFY(false); }
