// Runs the window tests headless: the offscreen platform, scripted answers, hand-stepped timers.
#include "platform/automation.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    platform::automation().scripted = true;
    platform::automation().manualTimers = true;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
