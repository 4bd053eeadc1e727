// Help texts, the reminder and the title pictures where something else stands
// in their place, and title pictures as today's editors save them.
#include "app/main_window.h"
#include "tests/core/bmp_file.h"
#include "ui/fifo_watchdog.h"
#include "ui/menu_driver.h"
#include "ui/ui_fixture.h"

#include <QImage>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

using namespace platform;
using app::MainWindow;
namespace fs = std::filesystem;

using OddContentFilesTest = UiTest;

// A FIFO or a device as a help text, reminder or picture gets the box its
// absence gets, at once, and nothing waits for a writer.
TEST_F(OddContentFilesTest, AFifoOrDeviceInPlaceOfAContentFileIsRefusedAtOnce)
{
    struct Kind {
        const char* name;
        const char* file;
        std::function<void(MainWindow&)> use;  // none: the window's first painting reads it
        const char* caption;
        const char* text;
    };
    const Kind kinds[] = {
        {"help text", "TAVIHelp.hlp", [](MainWindow& m) { ASSERT_TRUE(choose(m, menus::onHelp)); },
         "On Help", "No Help Available"},
        {"reminder", "Reminder.sun",
         [](MainWindow& m) {
             answer(QMessageBox::No);
             ASSERT_TRUE(choose(m, menus::quitExercise));
         },
         "** Exercise Finished? **", "Do You Really Want to Quit this Exercise?"},
        {"picture", "TAVILogo.bmp", nullptr, "BMP File Error",
         "Cannot Access File \nTAVILogo.bmp\nIOResult = 5"},
    };
    struct Stand { const char* name; std::function<void(const std::string&)> make; };
    const Stand stands[] = {
        {"FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
    };
    for (const Kind& kind : kinds) {
        for (const Stand& stand : stands) {
            SCOPED_TRACE(std::string(stand.name) + " as the " + kind.name);
            const std::string path = dir + "/" + kind.file;
            fs::remove(path);
            stand.make(path);
            ui().clear();
            MainWindow main;
            FifoWatchdog watchdog(path);
            main.create();
            main.snapshot();
            if (kind.use) {
                ui().clear();
                kind.use(main);
            }
            EXPECT_FALSE(watchdog.fired) << "the " << kind.name << " was waited for";
            EXPECT_EQ(lastBox().caption, kind.caption);
            EXPECT_EQ(lastBox().text, kind.text);
            EXPECT_TRUE(main.viewers().viewers().empty());
        }
    }
}

// Pictures of 24 and 32 bits with the larger headers are drawn pixel for pixel.
TEST_F(OddContentFilesTest, TodaysTitlePicturesAreDrawn)
{
    using testing_support::BmpFile;
    struct Case { std::uint32_t headerSize; std::uint16_t bits; };
    for (const Case c : {Case{108, 24}, Case{124, 32}}) {
        SCOPED_TRACE(testing::Message() << c.headerSize << "-byte header, " << c.bits << " bits");
        ui().clear();
        BmpFile file;
        file.headerSize = c.headerSize;
        file.bitCount = c.bits;
        file.width = 7;
        file.height = 5;
        writeFile("TAVILogo.bmp", testing_support::text(file.bytes()));
        MainWindow main;
        main.displayDepth = 24;
        main.create();
        const QImage shown = main.snapshot();
        for (const testing_support::ShownBox& box : ui().boxes) EXPECT_NE(box.caption, "BMP File Error");
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                ASSERT_EQ(shown.pixel(x, y) | 0xFF000000u, file.shown(x, y)) << "at " << x << ',' << y;
    }
}
