// The start-up with sunopts.ini in odd states: nothing waits, nothing the
// supervisor saved is lost, and a file that is there but cannot be read is
// reported and left alone while the exercise runs on the defaults.
#include "app/main_window.h"
#include "config/options_file.h"
#include "core/child_process.h"
#include "ui/fifo_watchdog.h"
#include "ui/ui_fixture.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using app::MainWindow;
namespace fs = std::filesystem;

namespace {

// Builds the raw bytes of an options record that has default fields and the given lab table. The
// files on disk are compared byte for byte against these bytes.
std::string recordBytes(const char* table)
{
    config::OptionsRecord r;
    config::fillDefaultOptions(r);
    config::setField(r.labTable, table);
    // The record goes to disk as its in-memory bytes, sizeof r of them.
    return {reinterpret_cast<const char*>(&r), sizeof r};
}

} // namespace

using StartUpOptionsTest = UiTest;

TEST_F(StartUpOptionsTest, OddOptionsFilesAreReportedOrReplacedWithoutLosingTheBackup)
{
    struct Case {
        const char* name;
        std::function<void(const std::string& dir)> make;  // puts something in the place of sunopts.ini
        const char* box;    // the File Error box's text, or none: the defaults are written
        bool rootCannot;    // a case root cannot make
    };
    // Each special file must be reported with the IOResult shown and left in place. The dangling
    // link and the missing file get the default record written instead.
    const Case cases[] = {
        {"FIFO", [](const std::string& d) { ASSERT_EQ(::mkfifo((d + "/sunopts.ini").c_str(), 0644), 0); },
         "Cannot Read File sunopts.ini\nIOResult = 5", false},
        {"folder", [](const std::string& d) { fs::create_directory(d + "/sunopts.ini"); },
         "Cannot Read File sunopts.ini\nIOResult = 5", false},
        {"device", [](const std::string& d) { fs::create_symlink("/dev/zero", d + "/sunopts.ini"); },
         "Cannot Read File sunopts.ini\nIOResult = 5", false},
        {"link loop", [](const std::string& d) { fs::create_symlink("sunopts.ini", d + "/sunopts.ini"); },
         "Cannot Read File sunopts.ini\nIOResult = 3", false},
        {"unreadable", [](const std::string& d) {
             // A valid record with table "7" is made unreadable. Had it been read, the table
             // number checked below would not be empty.
             std::ofstream(d + "/sunopts.ini", std::ios::binary) << recordBytes("7");
             ASSERT_EQ(::chmod((d + "/sunopts.ini").c_str(), 0000), 0);
         }, "Cannot Read File sunopts.ini\nIOResult = 5", true},
        {"dangling link", [](const std::string& d) {
             fs::create_directory(d + "/shared");
             fs::create_symlink("shared/table3.ini", d + "/sunopts.ini");
         }, nullptr, false},
        {"missing", [](const std::string&) {}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.rootCannot && testing_support::runningAsRoot()) continue;  // the core tests run it as another account
        // dir is emptied between cases so that one case's leftover entry cannot change the next.
        for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
        ui().clear();
        // This backup must come through every case unchanged, byte for byte.
        writeFile("sunopts.bak", recordBytes("6"));  // the supervisor's last settings
        c.make(dir);
        // symlink_status looks at the entry itself, not at its target, so a link replaced by a
        // regular file would be noticed.
        const fs::file_status before = fs::symlink_status(dir + "/sunopts.ini");

        std::unique_ptr<MainWindow> main;
        {
            // The watchdog lives only around the construction; fired means the start-up blocked on
            // sunopts.ini.
            FifoWatchdog watchdog(dir + "/sunopts.ini");
            main = std::make_unique<MainWindow>();
            EXPECT_FALSE(watchdog.fired) << "the start-up waited on sunopts.ini";
        }
        // In every case the defaults are in effect: version 0.50 and no table number.
        EXPECT_EQ(config::fieldText(main->options.version), "0.50");
        EXPECT_EQ(main->login.tableNumber, "");
        EXPECT_EQ(readFile("sunopts.bak"), recordBytes("6"));
        if (c.box) {
            ASSERT_EQ(ui().boxes.size(), 1u);
            EXPECT_EQ(lastBox().caption, "File Error");
            EXPECT_EQ(lastBox().text, c.box);
            EXPECT_EQ(fs::symlink_status(dir + "/sunopts.ini").type(), before.type()) << "it was replaced";
        } else {
            EXPECT_TRUE(ui().boxes.empty());
            EXPECT_EQ(readFile("sunopts.ini"), recordBytes(""));
            // A missing file becomes a regular file. A dangling link keeps its type, so the
            // defaults are written through it into shared/table3.ini rather than replacing the
            // link.
            EXPECT_EQ(fs::symlink_status(dir + "/sunopts.ini").type(), before.type() == fs::file_type::not_found
                                                                          ? fs::file_type::regular
                                                                          : before.type());
        }
        // The window is destroyed before the next case. chmod gives back the rights the unreadable
        // case took, so the next clearing of dir succeeds.
        main.reset();
        ::chmod((dir + "/sunopts.ini").c_str(), 0600);
    }
}
