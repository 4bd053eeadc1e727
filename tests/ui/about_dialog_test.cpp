#include "app/main_window.h"
#include "config/about_dialog.h"
#include "ui/menu_driver.h"
#include "ui/ui_fixture.h"

#include <string>

using namespace platform;
using app::MainWindow;
using AboutTest = UiTest;

TEST_F(AboutTest, ShowsTheVersionCutToTwentyCharacters)
{
    const auto expectVersionShown = [](std::string line) {
        onDialog([line](Dialog& d) {
            EXPECT_EQ(d.desc().caption, "About This Exercise");
            EXPECT_EQ(d.text(101), line);
            d.press(IDOK);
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
