// The texts of the main window, its dialogs, the command line and the preset
// writer reach the user through Qt's translation, each under the context
// lupdate files it in, and the names that must stay as they are (options,
// files) stay outside the translated text.
#include "app/main_window.h"
#include "app/preset_writer.h"
#include "app/start_options.h"
#include "config/about_dialog.h"
#include "config/login_dialog.h"
#include "config/options_dialog.h"
#include "simframe/sim_window.h"
#include "ui/menu_driver.h"
#include "ui/ui_fixture.h"

#include <QCoreApplication>
#include <QTranslator>

#include <filesystem>
#include <sstream>
#include <string>

using namespace testing_support;
using app::MainWindow;

namespace {

// Gives every text it is asked for as "<context>text": a text shown without
// the mark did not go through the translation, one with another context
// would not find its translation.
class MarkingTranslator : public QTranslator {
public:
    // Reports itself as not empty, so that it is taken as a translator that holds texts.
    bool isEmpty() const override { return false; }
    // The disambiguation and the plural count are ignored. The context is wrapped in angle
    // brackets in front of the source, so context MainWindow and "&Quit" give "<MainWindow>&Quit".
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return QString("<%1>%2").arg(QString::fromUtf8(context), QString::fromUtf8(sourceText));
    }
};

class TranslationTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Installed after the fixture's own set-up and removed before its teardown, so every text
        // built during the test body is marked.
        QCoreApplication::installTranslator(&marking_);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&marking_);
        UiTest::TearDown();
    }

private:
    // The fixture owns the translator, so it outlives its installation in SetUp and TearDown.
    MarkingTranslator marking_;
};

} // namespace

TEST_F(TranslationTest, MainWindowTitleMenusAndBoxes)
{
    MainWindow main;
    main.create();
    // The window title goes through translation under MainWindow.
    EXPECT_EQ(main.title(), "<MainWindow>TAVI Exercise - Helioflux");

    // Menu paths are written in their marked form, so finding a path shows that each level was
    // translated under the context given. The simulation items use Simulations even inside
    // MainWindow's menu.
    const QString menu = "<MainWindow>&Simulation";
    const QString help = "<MainWindow>&Help";
    const QString flow = "<Simulations>&Flow";
    const std::vector<MenuPath> items{
        {"<MainWindow>&Log In..."},
        {menu, "<Simulations>&Interaction"},
        {menu, flow, "<Simulations>1 &Photon"},
        {menu, flow, "<Simulations>&Diffusion"},
        {menu, "<Simulations>&Emission"},
        {menu, "<Simulations>&Continuum"},
        {menu, "<Simulations>E&Xperiment"},
        {menu, "<MainWindow>Close &All Simulations"},
        {"<MainWindow>&Quit"},
        {help, "<MainWindow>On &Help"},
        {help, "<MainWindow>&Getting Started"},
        {help, "<MainWindow>&User Help"},
        {help, "<MainWindow>&About This Exercise..."},
    };
    for (const MenuPath& path : items) EXPECT_NE(menuItem(main, path), nullptr) << path.back().toStdString();
    // The translated name of the Flow pop-up still gathers both of its simulations.
    QAction* simulationMenu = menuItem(main, {menu});
    ASSERT_NE(simulationMenu, nullptr);
    int flowMenus = 0;
    // Counting the Flow entries shows both of its items sit under the one translated pop-up, not
    // under two menus of the same name.
    for (const QAction* action : simulationMenu->menu()->actions()) flowMenus += action->text() == flow;
    EXPECT_EQ(flowMenus, 1);

    main.openSimulation("experiment");
    ASSERT_NE(main.simulation("experiment"), nullptr);
    EXPECT_EQ(main.simulation("experiment")->title(), "<Simulations>Experiment Simulation");

    // No is queued so that the confirmation box closes without ending any simulation.
    answer(QMessageBox::No);
    ASSERT_TRUE(trigger(main, {menu, "<MainWindow>Close &All Simulations"}));
    EXPECT_EQ(lastBox().caption, "<MainWindow>** End All Simulations? **");
    EXPECT_EQ(lastBox().text, "<MainWindow>Close All Open Simulations\nand Clear All Checkmarks?");
    expectQueuesEmpty();
}

TEST_F(TranslationTest, TheQuitRemindersClosingLineIsTranslated)
{
    // The reminder file's own text appears unmarked, and only the closing line, under Reminder,
    // goes through translation.
    writeFile("Reminder.sun", "Hand in your sheet\r\n");
    MainWindow main;
    main.create();
    answer(QMessageBox::Cancel);
    ASSERT_TRUE(trigger(main, {"<MainWindow>&Quit"}));
    EXPECT_EQ(lastBox().text,
              "Hand in your sheet\r\n\r\n<Reminder>Select \"OK\" to Quit Exercise, \"Cancel\" to Continue.");
}

TEST_F(TranslationTest, FileErrorBoxKeepsTheFileNameAndTheNumber)
{
    // A folder where the options file should be cannot be read.
    std::filesystem::create_directory("sunopts.ini");
    MainWindow main;
    EXPECT_EQ(lastBox().caption, "<FileError>File Error");
    // The text carries two marks, FileError outermost and MainWindow inside, while the file name
    // and the number stay in the plain text.
    EXPECT_EQ(lastBox().text, "<FileError><MainWindow>Cannot Read File sunopts.ini\nIOResult = 5");
}

TEST_F(TranslationTest, DialogsTitlesLabelsAndButtons)
{
    MainWindow main;
    main.create();

    onDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "<config::AboutDialog>About This Exercise");
        EXPECT_EQ(textOf(d, "ok"), "<config::AboutDialog>&OK");
        press(d, "ok");
    });
    config::AboutDialog about(&main, "0.50");
    about.execute();

    onDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "<config::LoginDialog>Student Accounting");
        EXPECT_EQ(labelOf(d, "studentName3"), "<config::LoginDialog>Student # 3:");
        EXPECT_EQ(labelOf(d, "tableNumber"), "<config::LoginDialog>Laboratory Table Number:");
        type(d, "studentName1", "Ada");
        press(d, "ok");
    });
    answer(QMessageBox::Yes);
    // runLogin shows the login dialog, and the queued Yes answers the box after it, whose caption
    // is Login Complete.
    config::runLogin(&main, main.login);
    EXPECT_EQ(lastBox().caption, "<config::LoginDialog>Login Complete");

    // The options dialog: its own labels and those of the simulations' help files.
    onDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "<config::OptionsDialog>Startup Parameters/Options");
        EXPECT_EQ(labelOf(d, "logo256File"), "<config::OptionsDialog>256-Color Logo");
        EXPECT_EQ(labelOf(d, "experimentHelpFile"), "<config::OptionsDialog>Expmnt. Sim Help");
        EXPECT_EQ(labelOf(d, "directoryPath"), "<config::OptionsDialog>Directory Path");
        EXPECT_EQ(textOf(d, "cancel"), "<config::OptionsDialog>&Cancel");
        type(d, "directoryPath", "\xC5\x81\xC3\xB3\x64\xC5\xBA");  // Łódź: outside Latin-1
        press(d, "ok");
        // After the refusal the dialog is still open, so escape closes it and execute returns.
        escape(d);
    });
    config::OptionsDialog options(&main, main.options, {});
    options.execute();
    EXPECT_EQ(lastBox().caption, "<config::OptionsDialog>Character Not Allowed");
    // rfind with a position of 0 tests for a prefix. The marked label is put into a marked
    // sentence, so the OptionsDialog context appears twice.
    EXPECT_EQ(lastBox().text.rfind("<config::OptionsDialog><config::OptionsDialog>Directory Path Holds a Character", 0),
              0u)
        << lastBox().text;
    expectQueuesEmpty();
}

TEST_F(TranslationTest, CommandLineHelpAndErrors)
{
    // The help wraps the descriptions between words: each is found by its first word.
    const QString help = app::readStartOptions({"helioflux", "--help"}, "", "").message;
    // The placeholders are marked inside the option spellings, so only DIR, FILE, N, KEY=NAME and
    // NAME are translated while the option names stay as they are.
    for (const char* shown : {"<StartOptions>A laboratory exercise on how the Sun's energy gets out.",
                              "--lab-folder <<StartOptions>DIR>", "<StartOptions>Work", "<StartOptions>Save",
                              "--write-snapshot <<StartOptions>FILE>", "--table <<StartOptions>N>",
                              "--picture <<StartOptions>KEY=NAME>", "--reminder <<StartOptions>NAME>"})
        EXPECT_TRUE(help.contains(shown)) << shown << "\n" << help.toStdString();
    // Seven descriptions begin with "With", and each carries its own mark, so each went through
    // translation on its own.
    EXPECT_EQ(help.count("<StartOptions>With"), 7) << help.toStdString();

    // --table without --write-preset is refused with one translated sentence followed by the help
    // hint.
    EXPECT_EQ(app::readStartOptions({"helioflux", "--table", "5"}, "", "").message,
              "<StartOptions>--table is a value for --write-preset.\nTry --help for the options.");
    EXPECT_EQ(app::readStartOptions({"helioflux", "stray"}, "", "").message,
              "<StartOptions>Unexpected argument 'stray'.\nTry --help for the options.");
}

TEST_F(TranslationTest, PresetWriterRefusalNamesTheOption)
{
    // The table has 5 characters, one over the limit of 4, so writePreset returns 2, writes its
    // refusal to err and writes nothing.
    app::PresetRequest request;
    request.folder = QString::fromStdString(dir) + "/preset";
    request.table = "12345";
    std::istringstream noInput;
    std::string err;
    EXPECT_EQ(app::writePreset(request, noInput, err), 2);
    // The refusal carries two marks, both under PresetWriter, and the offending value is quoted
    // after them.
    EXPECT_EQ(err, "helioflux: <PresetWriter><PresetWriter>--table holds at most 4 characters, not 5: '12345'; "
                   "nothing was written\n");
}
