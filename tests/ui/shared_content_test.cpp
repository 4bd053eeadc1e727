// The title picture, help texts and reminder that are not in the working
// directory come from the installed content folder.
#include "app/main_window.h"
#include "config/options_record.h"
#include "support/files/shared_content.h"
#include "ui/bitmap_file.h"
#include "ui/pixel_checks.h"
#include "ui/menu_driver.h"
#include "ui/ui_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace platform;
using app::MainWindow;
namespace fs = std::filesystem;

namespace {

// Gives each test a fresh temporary folder as the shared content folder and removes it afterwards.
class SharedContentTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // `mkdtemp` overwrites the `XXXXXX` in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/helioflux-share-XXXXXX";
        shared_ = mkdtemp(pattern);
        support::setSharedContentFolder(shared_);
    }
    void TearDown() override
    {
        // Unset before the folder is deleted, so later tests never look in a removed folder.
        support::setSharedContentFolder({});
        fs::remove_all(shared_);
        UiTest::TearDown();
    }
    void writeShared(const std::string& name, const std::string& bytes) const
    {
        // Binary mode keeps "\r\n" bytes as written.
        std::ofstream(shared_ + "/" + name, std::ios::binary) << bytes;
    }

    std::string shared_;
};

} // namespace

TEST_F(SharedContentTest, LogoComesFromTheSharedFolderUnlessTheWorkingDirectoryHasOne)
{
    writeShared("TAVILogo.bmp", bitmapFile(2, 1, 8));
    {
        // The block ends this window before the working directory gets its own logo.
        MainWindow main;
        main.displayDepth = 24;
        main.create();
        EXPECT_TRUE(isColour(main.snapshot(), 0, 0, topColour));
        EXPECT_TRUE(ui().boxes.empty());
        EXPECT_EQ(config::fieldText(main.options.logo256File), "TAVILogo.bmp");  // the options keep plain names
    }
    writeFile("TAVILogo.bmp", bitmapFile(2, 2, 8));  // its top row differs: index 1 over index 2
    MainWindow main;
    main.displayDepth = 24;
    main.create();
    // Only the two-row working-directory picture can show `bottomColour` at this point; the shared
    // one has one row.
    EXPECT_TRUE(isColour(main.snapshot(), 0, 1, bottomColour));
}

TEST_F(SharedContentTest, HelpAndReminderComeFromTheSharedFolder)
{
    writeShared("TAVIHelp.hlp", "Installed help\r\n");
    writeShared("Reminder.sun", "Installed reminder\r\n");
    writeShared("TAVILogo.bmp", bitmapFile(2, 1, 8));
    MainWindow main;
    main.create();

    ASSERT_TRUE(choose(main, menus::onHelp));
    ASSERT_EQ(main.viewers().viewers().size(), 1u);
    EXPECT_TRUE(main.viewers().viewers().front()->fileOpen());
    EXPECT_EQ(main.viewers().viewers().front()->fileName(), "TAVIHelp.hlp");

    // Answers the quit prompt with Cancel, so the exercise stays open.
    answer(QMessageBox::Cancel);
    ASSERT_TRUE(choose(main, menus::quitExercise));
    // `rfind` from position 0 returns 0 only when the box text starts with the shared reminder.
    EXPECT_EQ(lastBox().text.rfind("Installed reminder\r\n", 0), 0u) << lastBox().text;

    // A file the shared folder lacks is still missing, and reported as before.
    ASSERT_TRUE(choose(main, menus::gettingStarted));
    EXPECT_EQ(lastBox().text, "No Help Available");
}
