// The main of every window test program: the application object the windows
// need, initialised once, then the tests.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "forms/Forms.h"
#include "sound/TonePlayer.h"
#include "text/Conversions.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Offscreen unless a display is asked for (QT_QPA_PLATFORM=xcb).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    // Where no one listens: a walk's tones are planned, not played (the sound
    // tests play theirs, platform/chart/tests/ChartSoundTest.cpp).
    TonePlayer::instance().allow(false);
    TApplication application;
    Application = &application;
    application.Initialize();
    // Expected texts are written with a decimal point; a test that needs the
    // comma says so (DecimalSeparatorScope). Initialize read the machine's.
    SetDecimalSeparator(".");
    const int result = RUN_ALL_TESTS();
    application.DestroyForms();
    Application = nullptr;
    return result;
}
