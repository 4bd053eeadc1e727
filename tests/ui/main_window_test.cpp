/*
 * Tests the main window's start-up and menus inside the fixture's working folder. The areas
 * covered are reading and writing the options file sunopts.ini, the quit question with or without
 * Reminder.sun, Close All, help viewers, and the cascading of simulation windows. recordBytes
 * builds the expected file contents from a default record with one edit applied, so file checks
 * compare raw bytes.
 */
#include "app/main_window.h"
#include "app/start_cancelled.h"
#include "config/options_file.h"
#include "simframe/sim_window.h"
#include "ui/menu_driver.h"
#include "ui/ui_fixture.h"

#include <QWidget>

#include <cstring>
#include <filesystem>

using namespace platform;
using app::MainWindow;

namespace {

// Takes a plain function pointer, which the tests' captureless lambdas convert to.
std::string recordBytes(void (*edit)(config::OptionsRecord&))
{
    config::OptionsRecord r;
    config::fillDefaultOptions(r);
    edit(r);
    // The expected file is the record's in-memory image, all sizeof r bytes of it.
    return {reinterpret_cast<const char*>(&r), sizeof r};
}

} // namespace

using MainWindowTest = UiTest;

// With no options file present, the constructor writes the defaults and makes no .bak copy. Until
// login, the bar's second entry is greyed, so choose cannot reach any simulation item under it.
TEST_F(MainWindowTest, FirstStartWritesDefaultsAndShowsTheMenu)
{
    MainWindow main;
    main.create();
    EXPECT_EQ(readFile("sunopts.ini"), recordBytes([](config::OptionsRecord&) {}));
    EXPECT_FALSE(exists("sunopts.bak"));
    EXPECT_EQ(main.title(), "TAVI Exercise - Helioflux");
    EXPECT_EQ(main.widget()->pos(), QPoint(0, 0));
    EXPECT_EQ(main.clientWidth(), 633);
    EXPECT_EQ(main.clientHeight(), 436);
    EXPECT_TRUE(topGreyed(main, 1));
    EXPECT_FALSE(!canChoose(main, menus::logIn));
    EXPECT_FALSE(choose(main, menus::simulation("interaction")));  // the greyed pop-up holds it
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(MainWindowTest, TableNumberComesFromTheOptions)
{
    // The table number comes from the file when the window is constructed; create is never called
    // here.
    writeFile("sunopts.ini", recordBytes([](config::OptionsRecord& r) { config::setField(r.labTable, "12"); }));
    MainWindow main;
    EXPECT_EQ(main.login.tableNumber, "12");
    EXPECT_TRUE(main.login.names[0].empty());
}

// Version "0.51" differs from the default "0.50". Answering No makes the constructor throw
// StartCancelled and leaves the file as it was, while Yes rewrites it with the defaults.
TEST_F(MainWindowTest, ObsoleteOptionsAskBeforeReplacing)
{
    const std::string obsolete = recordBytes([](config::OptionsRecord& r) { config::setField(r.version, "0.51"); });
    writeFile("sunopts.ini", obsolete);
    answer(QMessageBox::No);
    EXPECT_THROW(MainWindow main, app::StartCancelled);
    EXPECT_EQ(lastBox().caption, "Version Error");
    EXPECT_EQ(lastBox().text, "Current File sunopts.ini is Obsolete.  \nDelete File and Continue?");
    EXPECT_EQ(lastBox().look(), (BoxLook{QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No}));
    EXPECT_EQ(readFile("sunopts.ini"), obsolete);

    answer(QMessageBox::Yes);
    MainWindow main;
    EXPECT_EQ(readFile("sunopts.ini"), recordBytes([](config::OptionsRecord&) {}));
    EXPECT_EQ(config::fieldText(main.options.version), "0.50");
}

// The reminder's text, followed by OK and Cancel, is shown only when the named file exists. A
// missing file or an empty name falls back to the plain Yes/No question. quits is checked through
// created().
TEST_F(MainWindowTest, QuitAsksThroughTheReminderOrThePlainQuestion)
{
    const std::string plain = "Do You Really Want to Quit this Exercise?";
    struct Case {
        const char* name;
        const char* reminderName;  // field value; nullptr keeps the default
        bool reminderExists;
        QMessageBox::StandardButton answer;
        const char* question;  // start of the text shown
        bool quits;
    };
    const Case cases[] = {
        {"reminder OK", nullptr, true, QMessageBox::Ok, "Write it down", true},
        {"reminder Cancel", nullptr, true, QMessageBox::Cancel, "Write it down", false},
        {"reminder missing, Yes", nullptr, false, QMessageBox::Yes, plain.c_str(), true},
        {"reminder missing, No", nullptr, false, QMessageBox::No, plain.c_str(), false},
        {"no reminder named, Yes", "", true, QMessageBox::Yes, plain.c_str(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reminderExists) writeFile("Reminder.sun", "Write it down\r\n");
        else std::remove("Reminder.sun");
        MainWindow main;
        // The field is set after construction reads the options and before create, which is when
        // the menus are built.
        if (c.reminderName) config::setField(main.options.reminderFile, c.reminderName);
        main.create();
        answer(c.answer);
        ASSERT_TRUE(choose(main, menus::quitExercise));
        // rfind at position 0 returns 0 only when the text starts with the question.
        EXPECT_EQ(lastBox().text.rfind(c.question, 0), 0u) << lastBox().text;
        EXPECT_EQ(lastBox().caption, "** Exercise Finished? **");
        EXPECT_EQ(main.created(), !c.quits);
    }
}

TEST_F(MainWindowTest, CloseAllClearsCheckMarksOnYesOnly)
{
    MainWindow main;
    main.create();
    // A set check mark stands for a simulation that was opened and closed again.
    menuItem(main, menus::simulation("flow"))->setChecked(true);  // opened and closed again
    answer(QMessageBox::No);
    trigger(main, menus::closeAll);
    EXPECT_TRUE(isChecked(main, menus::simulation("flow")));
    EXPECT_EQ(lastBox().text, "Close All Open Simulations\nand Clear All Checkmarks?");
    EXPECT_EQ(lastBox().look(), (BoxLook{QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}));
    answer(QMessageBox::Yes);
    trigger(main, menus::closeAll);
    EXPECT_FALSE(isChecked(main, menus::simulation("flow")));
    EXPECT_EQ(main.titleState, app::TitleScreenState::Logo);
}

// Two On Help choices give two viewers, 20 pixels apart from (5, 45). Missing or unnamed help
// files give a warning box captioned with the item's name and no viewer.
TEST_F(MainWindowTest, HelpOpensCascadingViewersOrSaysThereIsNone)
{
    writeFile("TAVIHelp.hlp", "How to use help\r\n");
    MainWindow main;
    main.create();
    ASSERT_TRUE(choose(main, menus::onHelp));
    ASSERT_TRUE(choose(main, menus::onHelp));
    ASSERT_EQ(main.viewers().viewers().size(), 2u);
    EXPECT_EQ(main.viewers().viewers()[0]->title(), "Help - On Help");
    EXPECT_EQ(main.viewers().viewers()[0]->widget()->pos(), QPoint(5, 45));
    EXPECT_EQ(main.viewers().viewers()[1]->widget()->pos(), QPoint(25, 65));
    EXPECT_TRUE(main.viewers().viewers()[1]->visible());
    EXPECT_TRUE(ui().boxes.empty());

    struct Case { MenuPath item; const char* message; const char* caption; };
    const Case cases[] = {
        {menus::gettingStarted, "No Help Available", "Getting Started"},  // named but missing
        {menus::userHelp, "No User Help Available for this Exercise", "User Help"},  // not named
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        ASSERT_TRUE(choose(main, c.item));
        EXPECT_EQ(lastBox().text, c.message);
        EXPECT_EQ(lastBox().caption, c.caption);
        EXPECT_EQ(lastBox().look(), (BoxLook{QMessageBox::Warning, QMessageBox::Ok}));
    }
}

TEST_F(MainWindowTest, OptionsAreFoundUnderACapitalisedName)
{
    // Only the upper-case name exists, and its table number is used, so the lookup ignores case.
    writeFile("SUNOPTS.INI", recordBytes([](config::OptionsRecord& r) { config::setField(r.labTable, "12"); }));
    MainWindow main;
    EXPECT_EQ(main.login.tableNumber, "12");
    EXPECT_FALSE(exists("sunopts.ini"));  // no second file with the defaults
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(MainWindowTest, ADamagedTableNumberKeepsToItsWidth)
{
    // Five digits are copied with no terminator, and the login keeps only the first four.
    writeFile("sunopts.ini", recordBytes([](config::OptionsRecord& r) { std::memcpy(r.labTable, "12345", 5); }));
    MainWindow main;
    EXPECT_EQ(main.login.tableNumber, "1234");
}

TEST_F(MainWindowTest, AFolderNamedAsHelpHasNoHelp)
{
    std::filesystem::create_directory(dir + "/TAVIHelp.hlp");
    MainWindow main;
    main.create();
    ASSERT_TRUE(choose(main, menus::onHelp));
    EXPECT_EQ(lastBox().text, "No Help Available");
    EXPECT_EQ(lastBox().caption, "On Help");
    EXPECT_TRUE(main.viewers().viewers().empty());  // no viewer is kept for it
}

TEST_F(MainWindowTest, AHelpFileNamedOutsideAsciiIsFound)
{
    // The file's name starts with a capital and the record's does not, so the lookup also ignores
    // case here.
    writeFile("Zo\xC3\xAB.hlp", "Help for Zo\xEB\r\n");  // the file system's name is UTF-8
    MainWindow main;
    config::setField(main.options.userHelpFile, "zo\xEB.hlp");  // the record's is Latin-1
    main.create();
    ASSERT_TRUE(choose(main, menus::userHelp));
    ASSERT_EQ(main.viewers().viewers().size(), 1u);
    EXPECT_TRUE(main.viewers().viewers()[0]->visible());
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(MainWindowTest, AReminderWithANulByteIsShownWhole)
{
    // The length of 20 keeps the embedded NUL. The expected text shows it as a space, followed by
    // a blank line and the button line.
    writeFile("Reminder.sun", std::string("Hand in\0your sheet\r\n", 20));
    MainWindow main;
    main.create();
    answer(QMessageBox::Cancel);
    ASSERT_TRUE(choose(main, menus::quitExercise));
    EXPECT_EQ(lastBox().text.rfind("Hand in your sheet\r\n\r\nSelect", 0), 0u) << lastBox().text;
    EXPECT_EQ(lastBox().caption, "** Exercise Finished? **");
}

// Simulation windows take slots at (5, 45) plus 20 pixels per step. Quitting one frees its slot
// for the next window opened, reopening an open one returns the same window, and Close All empties
// simWindows, clears every check mark, and makes the next window start again at the first slot.
TEST_F(MainWindowTest, SimulationsCascadeReuseFreedSlotsAndOpenOnce)
{
    MainWindow main;
    main.create();
    auto position = [&](const char* key) { return main.simulation(key)->widget()->pos(); };
    main.openSimulation("interaction");
    main.openSimulation("flow");
    main.openSimulation("diffusion");
    EXPECT_EQ(main.titleState, app::TitleScreenState::Blank);
    EXPECT_EQ(position("interaction"), QPoint(5, 45));
    EXPECT_EQ(position("flow"), QPoint(25, 65));
    EXPECT_EQ(position("diffusion"), QPoint(45, 85));

    // Quitting flow frees its slot for the next window; its check mark stays.
    answer(QMessageBox::Yes);
    // Yes answers the simulation window's own quit confirmation.
    trigger(*main.simulation("flow"), menus::quit);
    EXPECT_EQ(main.simulation("flow"), nullptr);
    EXPECT_TRUE(isChecked(main, menus::simulation("flow")));
    main.openSimulation("experiment");
    EXPECT_EQ(position("experiment"), QPoint(25, 65));

    // An open simulation is brought up, not made again.
    const simframe::SimWindow* interaction = main.simulation("interaction");
    main.openSimulation("interaction");
    EXPECT_EQ(main.simulation("interaction"), interaction);

    answer(QMessageBox::Yes);
    trigger(main, menus::closeAll);
    for (const auto& window : main.simWindows) EXPECT_EQ(window, nullptr);
    for (const sims::Simulation* s : sims::simulations()) EXPECT_FALSE(isChecked(main, menus::simulation(*s))) << s->key;
    EXPECT_EQ(main.titleState, app::TitleScreenState::Blank);
    main.openSimulation("continuum");
    EXPECT_EQ(position("continuum"), QPoint(5, 45));
}
