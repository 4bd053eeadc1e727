/*
 * Gives each UI test its own temporary working directory: SetUp switches into it, TearDown
 * switches back and deletes it, and the file helpers resolve names inside it. TearDown then checks
 * that every queued scripted answer was consumed. MainWindowFixture creates its main window after
 * the base setup and destroys it before the base teardown.
 */
#include "ui/ui_fixture.h"

#include "app/main_window.h"
#include "platform/window.h"
#include "ui/manual_timers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

void UiTest::SetUp()
{
    // mkdtemp replaces the six X's in place, so the pattern must be a writable array rather than a
    // string literal.
    char pattern[] = "/tmp/helioflux-ui-XXXXXX";
    dir = mkdtemp(pattern);
    previousDir_ = fs::current_path().string();
    fs::current_path(dir);
    ui().clear();
}

void UiTest::TearDown()
{
    // Deferred deletions run first, while the working directory still exists.
    platform::flushDeferredDeletes();
    fs::current_path(previousDir_);
    fs::remove_all(dir);
    expectQueuesEmpty();
    ui().clear();
}

void UiTest::writeFile(const std::string& name, const std::string& bytes) const
{
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
}

std::string UiTest::readFile(const std::string& name) const
{
    std::ifstream in(dir + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool UiTest::exists(const std::string& name) const { return fs::exists(dir + "/" + name); }

const testing_support::ShownBox& UiTest::lastBox()
{
    // Returned when no box was shown, so callers still get a valid reference instead of indexing
    // an empty list.
    static const testing_support::ShownBox none{nullptr, "", "", QMessageBox::NoIcon, {}};
    EXPECT_FALSE(ui().boxes.empty()) << "no message box was shown";
    return ui().boxes.empty() ? none : ui().boxes.back();
}

void UiTest::expectQueuesEmpty()
{
    EXPECT_TRUE(ui().boxAnswers.empty()) << "unused message box answers";
    EXPECT_TRUE(ui().dialogActions.empty()) << "unused dialog actions";
    EXPECT_TRUE(ui().inputAnswers.empty()) << "unused input answers";
    EXPECT_TRUE(ui().saveAnswers.empty()) << "unused save dialog answers";
}

void MainWindowFixture::SetUp()
{
    UiTest::SetUp();
    main = std::make_unique<app::MainWindow>(std::string(), app::Preset{}, testing_support::manualTimers());
    main->create();
}

void MainWindowFixture::TearDown()
{
    main.reset();
    UiTest::TearDown();
}
