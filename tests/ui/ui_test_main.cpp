// Runs the window tests headless: the offscreen platform, scripted answers, and the timers the tests step by hand (ui/manual_timers.h).
#include "ui/scripted_ui.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // One screen of 800 by 600 pixels, the smallest the exercise meets.
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" HELIOFLUX_SMALL_SCREEN, 1);
    // English, whatever the desktop of the machine running the tests speaks;
    // a test of another language installs it itself.
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("LANGUAGE");
    QApplication application(argc, argv);
    testing_support::automation().scripted = true;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
