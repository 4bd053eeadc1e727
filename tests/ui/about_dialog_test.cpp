#include "app/main_window.h"
#include "config/about_dialog.h"
#include "ui/menu_driver.h"
#include "ui/ui_fixture.h"

#include <QScreen>

#include <string>

using namespace platform;
using namespace testing_support;
using app::MainWindow;
using AboutTest = UiTest;

TEST_F(AboutTest, ShowsTheVersionCutToTwentyCharactersAndTheLicence)
{
    const auto expectVersionShown = [](std::string line) {
        onDialog([line](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "About This Exercise");
            EXPECT_EQ(textOf(d, "version"), line);
            EXPECT_EQ(textOf(d, "licence"), "Helioflux is free software under the GNU General Public License, "
                                            "version 3 or later (GPL-3.0-or-later).");
            press(d, "ok");
        });
    };
    MainWindow main;
    main.create();
    expectVersionShown("Version 0.50");
    ASSERT_TRUE(choose(main, menus::about));  // also before any login

    expectVersionShown("Version 0.50-preview");
    config::AboutDialog about(&main, "0.50-preview-build");
    about.execute();
    EXPECT_TRUE(ui().boxes.empty());
}

// A dialog whose place on its owner lies partly off the screen (the owner moved
// to the screen's far corner) is pulled back onto the screen, frame and all.
TEST_F(AboutTest, ADialogOffTheScreensEdgeIsPulledBackOntoIt)
{
    MainWindow main;
    main.create();
    main.show();
    const QRect screen = main.widget()->screen()->availableGeometry();
    main.widget()->move(screen.right() - 200, screen.bottom() - 150);
    QRect shown;
    onDialog([&shown](QDialog& d) {
        shown = d.frameGeometry();
        press(d, "ok");
    });
    config::AboutDialog about(&main, "0.50");
    about.execute();
    EXPECT_TRUE(screen.contains(shown)) << "shown at " << shown.x() << ", " << shown.y();
}
