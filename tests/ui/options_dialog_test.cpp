/*
 * Checks the supervisor sequence: the password dialog with its three tries, then the options
 * dialog, the confirmation of a changed password, the checks on the path and name fields, the save
 * question and the writing of sunopts.ini with its backup. Each test queues dialog handlers with
 * onDialog and message-box answers with answer before runSupervisor runs the sequence. The
 * handlers are used in the order the dialogs appear. Results are read afterwards from the shown
 * boxes, the beep count, the record and the files. expectQueuesEmpty checks that every queued
 * handler and answer was used.
 */
#include "app/main_window.h"
#include "config/options_record.h"
#include "config/supervisor_sequence.h"
#include "ui/ui_fixture.h"

#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace platform;
using namespace testing_support;
using app::MainWindow;

namespace {

const std::string password = "Stars&Sun";

// The record's in-memory bytes, which the save tests compare with the contents of sunopts.ini byte
// for byte.
std::string recordBytes(const config::OptionsRecord& r) { return {reinterpret_cast<const char*>(&r), sizeof r}; }

class OptionsTest : public MainWindowFixture {
protected:
    // Every test starts with the known password stored, so enterPassword with no argument gets
    // past the password dialog.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        config::storePassword(main->options, password);
    }

    // The directory is passed straight to the sequence. The failed-save test uses it to point the
    // save at a plain file.
    void runSupervisor(const std::string& directory = {})
    {
        config::runSupervisorSequence(main.get(), main->options, main->login, directory);
    }
    static void enterPassword(std::string entry = password)
    {
        onDialog([entry](QDialog& d) {
            type(d, "password", entry);
            press(d, "ok");
        });
    }
    // One showing of the options dialog: what it showed in `control`, then typing and a button.
    void queueOptions(std::vector<std::pair<std::string, std::string>> typing, std::string button = "ok",
                      std::string control = "directoryPath")
    {
        // The arguments are captured by value because the handler runs later, during
        // runSupervisor. `shown` records the control's text before anything is typed, so a second
        // showing reveals what the dialog reloaded. optionsWidget lets a later handler check the
        // confirmation dialog's parent and position.
        onDialog([this, typing, button, control](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Startup Parameters/Options");
            optionsWidget = &d;
            shown.push_back(textOf(d, control));
            for (const auto& [name, text] : typing) type(d, name, text);
            press(d, button);
        });
    }
    std::string storedPassword() const { return config::currentPassword(main->options); }

    std::vector<std::string> shown;
    QWidget* optionsWidget = nullptr;
};

} // namespace

TEST_F(OptionsTest, PasswordDialogAllowsThreeTries)
{
    struct Case {
        const char* name;
        std::optional<std::string> stored;                // none: the default options
        std::vector<std::optional<std::string>> entries;  // none: Cancel
        bool opensOptions;
        int beeps;
    };
    // In the fourth case, one wrong entry followed by Cancel gives one beep and no denial box. In
    // the fifth, 21 typed characters are cut to the field's 16, which match the stored password.
    const Case cases[] = {
        {"default password typed exactly", std::nullopt, {HELIOFLUX_DEFAULT_PASSWORD}, true, 0},
        {"other letter case refused, then right", password, {"STARS&SUN", "stars&sun", password}, true, 2},
        {"three wrong", password, {"Stars", "Sun", "stars&sun"}, false, 3},
        {"Cancel after a wrong entry", password, {"Stars", std::nullopt}, false, 1},
        {"entry cut to 16 characters", "Sixteen-Letters!", {"Sixteen-Letters!+more"}, true, 0},
        {"empty password", "", {""}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui().clear();
        // With no stored password, the defaults are loaded, so the built-in default password is
        // the one expected.
        if (c.stored) config::storePassword(main->options, *c.stored);
        else config::fillDefaultOptions(main->options);
        std::vector<std::string> dialogs;
        // One handler is queued per entry, in order. A missing entry presses Cancel on that
        // showing.
        for (const auto& entry : c.entries)
            onDialog([&dialogs, entry](QDialog& d) {
                dialogs.push_back(d.windowTitle().toStdString());
                EXPECT_EQ(textOf(d, "password"), "");  // every showing starts empty
                EXPECT_EQ(field(d, "password")->echoMode(), QLineEdit::Password);
                if (entry) type(d, "password", *entry);
                press(d, entry ? "ok" : "cancel");
            });
        // When access is granted, the options dialog follows and is cancelled, which ends the
        // sequence.
        if (c.opensOptions)
            onDialog([&dialogs](QDialog& d) {
                dialogs.push_back(d.windowTitle().toStdString());
                press(d, "cancel");
            });
        runSupervisor();
        // For example, "three wrong" shows three password dialogs and no options dialog. The right
        // password on the third try shows three password dialogs and one options dialog.
        EXPECT_EQ(dialogs.size(), c.entries.size() + (c.opensOptions ? 1 : 0));
        EXPECT_EQ(!dialogs.empty() && dialogs.back() == "Startup Parameters/Options", c.opensOptions);
        EXPECT_EQ(ui().beeps, c.beeps);
        const bool denied = !ui().boxes.empty() && ui().boxes.back().caption == "Options Access Denied!";
        // The denial box appears only after the third wrong entry, and that is the only case with
        // three beeps.
        EXPECT_EQ(denied, c.beeps == 3);
        if (denied) {
            EXPECT_EQ(lastBox().text, "Too Many Invalid Passwords!");
            EXPECT_EQ(lastBox().look(), (BoxLook{QMessageBox::Critical, QMessageBox::Ok}));
        }
        expectQueuesEmpty();
    }
}

TEST_F(OptionsTest, ChangedPasswordMustBeConfirmed)
{
    struct Case {
        const char* name;
        std::string newPassword;
        std::optional<std::string> confirmation;  // none: Cancel
        std::vector<QMessageBox::StandardButton> answers;  // to the boxes that follow, in order
        std::vector<std::string> boxes;
        int showings;
        std::string result;
    };
    const std::string old = password;
    const Case cases[] = {
        {"same text typed", "Corona", "Corona", {QMessageBox::No}, {"Password Confirmed", "Options OK"}, 1, "Corona"},
        {"other text, back to the options", "Corona", "Chromo", {QMessageBox::Ok}, {"Password Not Changed!"}, 2, old},
        {"other text, keep the old one", "Corona", "Chromo", {QMessageBox::Cancel, QMessageBox::No}, {"Password Not Changed!", "Options OK"}, 1, old},
        {"confirmation cancelled", "Corona", std::nullopt, {QMessageBox::No}, {"Options OK"}, 1, old},
        {"emptied and confirmed empty", "", "", {QMessageBox::No}, {"Password Confirmed", "Options OK"}, 1, ""},
        {"left as shown", old, std::nullopt, {QMessageBox::No}, {"Options OK"}, 1, old},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui().clear();
        shown.clear();
        config::storePassword(main->options, old);
        // Emptied so that "12" afterwards shows that the options were taken even when the password
        // change was not.
        config::setField(main->options.labTable, "");
        enterPassword();
        queueOptions({{"labTable", "12"}, {"newPassword", c.newPassword}}, "ok", "newPassword");
        // Leaving the password as shown brings no confirmation dialog.
        if (c.newPassword != old)
            onDialog([this, &c](QDialog& d) {
                EXPECT_EQ(d.windowTitle(), "Confirm Password Change");
                EXPECT_EQ(d.parentWidget(), optionsWidget);
                // Over the options dialog, 192 and 138 pixels from its corner, or
                // pulled back onto it as far as its width, set by its caption, needs.
                EXPECT_EQ(d.pos(), optionsWidget->mapToGlobal(QPoint(std::min(192, optionsWidget->width() - d.width()), 138)));
                EXPECT_TRUE(QRect(optionsWidget->pos(), optionsWidget->size()).contains(QRect(d.pos(), d.size())));
                EXPECT_EQ(textOf(d, "password"), "");
                EXPECT_EQ(field(d, "password")->echoMode(), QLineEdit::Password);
                if (c.confirmation) type(d, "password", *c.confirmation);
                press(d, c.confirmation ? "ok" : "cancel");
            });
        for (const auto a : c.answers) answer(a);
        // Only the case that returns to the options dialog needs a second handler, which cancels
        // it.
        if (c.showings == 2) queueOptions({}, "cancel", "newPassword");
        runSupervisor();

        std::vector<std::string> captions;
        for (const testing_support::ShownBox& box : ui().boxes) captions.push_back(box.caption);
        EXPECT_EQ(captions, c.boxes);
        EXPECT_EQ(shown.size(), std::size_t(c.showings));
        if (c.showings == 2) {
            // Checked with EXPECT_TRUE, so a failure does not print the password text. The next
            // line reports only its length.
            EXPECT_TRUE(shown[1] == old) << "the old password is shown again";
        }
        EXPECT_TRUE(storedPassword() == c.result) << "stored password length " << storedPassword().size();
        EXPECT_EQ(config::fieldText(main->options.labTable), "12");  // taken whatever the password did
        EXPECT_EQ(main->login.tableNumber, "12");
        expectQueuesEmpty();
    }
}

// The typed confirmation differs from the new password. Cancel answers the mismatch box and Yes
// the save question, so exactly two boxes are shown.
TEST_F(OptionsTest, ConfirmationBoxesHaveTheirTextsAndButtons)
{
    enterPassword();
    queueOptions({{"newPassword", "Corona"}});
    onDialog([](QDialog& d) {
        type(d, "password", "Chromo");
        press(d, "ok");
    });
    answer(QMessageBox::Cancel);
    answer(QMessageBox::Yes);
    runSupervisor();
    ASSERT_EQ(ui().boxes.size(), 2u);
    EXPECT_EQ(ui().boxes[0].text, "Password Change Not Confirmed!\nReEnter new PW on Options Dialog");
    EXPECT_EQ(ui().boxes[0].look(), (BoxLook{QMessageBox::Critical, QMessageBox::Ok | QMessageBox::Cancel}));
    EXPECT_EQ(ui().beeps, 1);
    EXPECT_EQ(ui().boxes[1].text, "Save new values as defaults in SUNOPTS.INI?");
    EXPECT_EQ(ui().boxes[1].look(), (BoxLook{QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel}));
}

// A path is stored with a backslash appended unless it already ends in a backslash, a slash or a
// colon. Only a trailing backslash is hidden when the path is shown again. For example, 79 'd's
// plus the backslash is 80 characters, which fits.
TEST_F(OptionsTest, DirectoryPathEndsInASeparatorThatIsNotShown)
{
    struct Case {
        std::string typed;
        std::string stored;
        std::string shownAgain;
    };
    const std::string d79(79, 'd');
    const Case cases[] = {
        {"C:\\TAVI", "C:\\TAVI\\", "C:\\TAVI"},
        {"A:", "A:", "A:"},
        {"pics\\", "pics\\", "pics"},
        {"", "", ""},
        {d79, d79 + "\\", d79},
        {d79 + "\\", d79 + "\\", d79},
        {d79 + ":", d79 + ":", d79 + ":"},
        {"/srv/lab/", "/srv/lab/", "/srv/lab/"},  // a slash separates as a backslash does
        {"/srv/lab", "/srv/lab\\", "/srv/lab"},
        {d79 + "/", d79 + "/", d79 + "/"},         // 80 characters ending in a slash fit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui().clear();
        shown.clear();
        enterPassword();
        queueOptions({{"directoryPath", c.typed}});
        // Cancel on the save question returns to the options dialog, and its second showing
        // records what the dialog reloads from the values just entered.
        answer(QMessageBox::Cancel);  // the save question: shown again, from the values just entered
        queueOptions({}, "cancel");
        runSupervisor();
        EXPECT_EQ(config::fieldText(main->options.directoryPath), c.stored);
        // shown[0] is the first showing, read before anything was typed.
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1], c.shownAgain);
    }
}

TEST_F(OptionsTest, EightyCharacterPathWithoutSeparatorIsRefusedAndKeptAsTyped)
{
    const std::string d80(80, 'd');
    enterPassword();
    onDialog([&](QDialog& d) {
        // The path cannot take a separator within 80 characters, so OK is refused with a box and
        // this same showing stays up.
        type(d, "directoryPath", d80 + "xyz");  // typing stops at 80
        type(d, "logo256File", "New.bmp");
        press(d, "ok");
    });
    onDialog([&](QDialog& d) {
        // Still the same showing: nothing typed was lost, nothing was taken.
        EXPECT_EQ(textOf(d, "directoryPath"), d80);
        EXPECT_EQ(textOf(d, "logo256File"), "New.bmp");
        EXPECT_EQ(config::fieldText(main->options.directoryPath), "");
        EXPECT_EQ(config::fieldText(main->options.logo256File), "TAVILogo.bmp");
        // 79 characters plus the appended backslash make 80, so this OK is taken.
        type(d, "directoryPath", d80.substr(1));
        press(d, "ok");
    });
    answer(QMessageBox::No);
    runSupervisor();
    // The boxes are the too-long warning and then the save question answered No.
    ASSERT_EQ(ui().boxes.size(), 2u);
    EXPECT_EQ(ui().boxes[0].caption, "Directory Path Too Long");
    EXPECT_EQ(ui().boxes[0].look(), (BoxLook{QMessageBox::Warning, QMessageBox::Ok}));
    EXPECT_EQ(ui().beeps, 1);
    EXPECT_EQ(config::fieldText(main->options.directoryPath), d80.substr(1) + "\\");
    EXPECT_EQ(config::fieldText(main->options.logo256File), "New.bmp");
}

TEST_F(OptionsTest, SaveQuestionWritesKeepsForTheRunOrGoesBack)
{
    struct Case {
        QMessageBox::StandardButton answer;
        bool written;
    };
    for (const Case c : {Case{QMessageBox::Yes, true}, Case{QMessageBox::No, false}}) {
        SCOPED_TRACE(c.answer == QMessageBox::Yes ? "answered Yes" : "answered No");
        ui().clear();
        config::OptionsRecord before;
        config::fillDefaultOptions(before);
        // The default record is written as the current file, and the backup is removed so that its
        // presence afterwards shows a save took place.
        writeFile("sunopts.ini", recordBytes(before));
        std::remove("sunopts.bak");
        enterPassword();
        queueOptions({{"labTable", "12"}, {"logo256File", "New.bmp"}});
        answer(c.answer);
        runSupervisor();
        EXPECT_EQ(config::fieldText(main->options.labTable), "12");
        EXPECT_EQ(config::fieldText(main->options.logo256File), "New.bmp");
        // Yes writes the new record's bytes and keeps the previous file as sunopts.bak. No leaves
        // the file as it was while the values still hold for the run.
        EXPECT_EQ(readFile("sunopts.ini"), c.written ? recordBytes(main->options) : recordBytes(before));
        EXPECT_EQ(exists("sunopts.bak"), c.written);
        if (c.written) {
            EXPECT_EQ(readFile("sunopts.bak"), recordBytes(before));
        }
    }
}

TEST_F(OptionsTest, CancelAfterAnUnsavedOkKeepsThatOksValues)
{
    const std::string file = readFile("sunopts.ini");
    enterPassword();
    queueOptions({{"labTable", "12"}, {"logo256File", "New.bmp"}});
    // Cancel on the save question brings the options dialog back, showing "12" from the OK before
    // it. Cancelling that showing keeps the values from that OK and writes nothing.
    answer(QMessageBox::Cancel);
    queueOptions({{"labTable", "99"}}, "cancel", "labTable");
    runSupervisor();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], "12");
    EXPECT_EQ(config::fieldText(main->options.labTable), "12");
    EXPECT_EQ(config::fieldText(main->options.logo256File), "New.bmp");
    EXPECT_EQ(main->login.tableNumber, "12");
    EXPECT_EQ(readFile("sunopts.ini"), file);
}

TEST_F(OptionsTest, FailedSaveIsReportedAndTheSequenceGoesOn)
{
    enterPassword();
    queueOptions({{"labTable", "12"}});
    answer(QMessageBox::Yes);
    // A plain file given as the directory means sunopts.ini cannot be created inside it, so the
    // save must fail with a File Error box.
    writeFile("plain-file", "");  // not a directory: nothing can be written "in" it
    runSupervisor(dir + "/plain-file");
    EXPECT_EQ(lastBox().caption, "File Error");
    EXPECT_EQ(lastBox().text, "Cannot Save File sunopts.ini\nIOResult = 3");
    // The table number is still passed on to the login after the failed save.
    EXPECT_EQ(main->login.tableNumber, "12");
}

TEST_F(OptionsTest, DialogShowsTheRecordWithItsLimits)
{
    // Stored with its trailing backslash, which the dialog is expected to hide.
    config::setField(main->options.directoryPath, "C:\\TAVI\\");
    config::setField(main->options.labTable, "7");
    enterPassword();
    onDialog([](QDialog& d) {
        struct Field {
            const char* name;
            const char* label;
            const char* text;
            int limit;
        };
        // Each field is checked for its text, its typing limit and its label. The path takes 80
        // characters, the file names 12 and the table number 4.
        const Field fields[] = {
            {"directoryPath", "Directory Path", "C:\\TAVI", 80},
            {"logo256File", "256-Color Logo", "TAVILogo.bmp", 12},
            {"logo16File", "16-Color Logo", "TAVILg16.bmp", 12},
            {"title256File", "256-Color Title", "SunLab.bmp", 12},
            {"title16File", "16-Color Title", "SunLab16.bmp", 12},
            {"startHelpFile", "Start Help File", "SunStrt.hlp", 12},
            {"userHelpFile", "User Help File", "", 12},
            {"reminderFile", "Reminder File", "Reminder.sun", 12},
            {"interactionHelpFile", "Interaction Sim Help", "IntSim.hlp", 12},
            {"flowHelpFile", "Flow Sim Help", "FLSim.hlp", 12},
            {"diffusionHelpFile", "Diffusion Sim Help", "DFSim.hlp", 12},
            {"emissionHelpFile", "Emission Sim Help", "EMSim.hlp", 12},
            {"continuumHelpFile", "Continuum Sim Help", "CNSim.hlp", 12},
            {"experimentHelpFile", "Expmnt. Sim Help", "EXSim.hlp", 12},
            {"labTable", "Lab Table #", "7", 4},
        };
        for (const Field& f : fields) {
            SCOPED_TRACE(f.name);
            EXPECT_EQ(textOf(d, f.name), f.text);
            EXPECT_EQ(field(d, f.name)->maxLength(), f.limit);
            EXPECT_EQ(labelOf(d, f.name), f.label);
        }
        EXPECT_TRUE(textOf(d, "newPassword") == password);
        EXPECT_EQ(field(d, "newPassword")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(field(d, "newPassword")->maxLength(), 16);
        press(d, "cancel");
    });
    runSupervisor();
}

TEST_F(OptionsTest, NamesOutsideLatinOneAreRefusedWithABox)
{
    enterPassword();
    onDialog([&](QDialog& d) {
        type(d, "userHelpFile", "zo\xC3\xAB.hlp");     // ë has a Latin-1 byte
        type(d, "reminderFile", "\xE2\x82\xAC.sun");  // € has none
        press(d, "ok");
    });
    onDialog([&](QDialog& d) {
        // Still the same showing, nothing taken; the supervisor changes the name.
        EXPECT_EQ(config::fieldText(main->options.reminderFile), "Reminder.sun");
        EXPECT_EQ(config::fieldText(main->options.userHelpFile), "");
        EXPECT_EQ(textOf(d, "reminderFile"), "\xE2\x82\xAC.sun");
        type(d, "reminderFile", "Euro.sun");
        press(d, "ok");
    });
    answer(QMessageBox::No);
    runSupervisor();
    ASSERT_EQ(ui().boxes.size(), 2u);
    EXPECT_EQ(ui().boxes[0].caption, "Character Not Allowed");
    EXPECT_EQ(ui().boxes[0].text,
              "Reminder File Holds a Character That SUNOPTS.INI Cannot Store.\n"
              "Use Only Letters, Digits and Signs of Western European Languages (Latin-1).");
    EXPECT_EQ(ui().boxes[0].look(), (BoxLook{QMessageBox::Warning, QMessageBox::Ok}));
    // The warning box follows a single beep.
    EXPECT_EQ(ui().boxes[0].beepsBefore, 1);
    EXPECT_EQ(config::fieldText(main->options.userHelpFile), "zo\xEB.hlp");  // stored as Latin-1
    EXPECT_EQ(config::fieldText(main->options.reminderFile), "Euro.sun");
}

TEST_F(OptionsTest, ASaveThatCannotKeepTheBackupSaysSoAndReplacesNothing)
{
    // The backup's name as the file system spells it (UTF-8); a linked file's backup is named after it.
    struct Case { const char* name; const char* link; const char* backup; const char* shownName; };
    const Case cases[] = {
        {"sunopts.ini", nullptr, "sunopts.bak", "sunopts.bak"},
        {"linked to a shared file", "Zo\xC3\xAB.ini", "Zo\xC3\xAB.bak", "Zo\xC3\xAB.bak"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.link) {
            // The file is moved to a name with a Latin-1 letter and sunopts.ini becomes a link to
            // it. The expected backup is then named after the link's target.
            std::filesystem::rename(dir + "/sunopts.ini", dir + "/" + c.link);
            std::filesystem::create_symlink(c.link, dir + "/sunopts.ini");
        }
        const std::string before = readFile("sunopts.ini");
        // A non-empty directory at the backup's name means the previous file cannot be kept there,
        // so the save must leave sunopts.ini untouched.
        std::filesystem::create_directories(dir + "/" + c.backup + "/inside");
        enterPassword();
        queueOptions({{"labTable", "12"}});
        answer(QMessageBox::Yes);
        runSupervisor();
        EXPECT_EQ(lastBox().caption, "File Error");
        EXPECT_EQ(lastBox().text, std::string("Cannot Keep the Previous File as ") + c.shownName +
                                      "\nsunopts.ini Was Not Replaced\nIOResult = 5");
        EXPECT_EQ(lastBox().look(), (BoxLook{QMessageBox::Warning, QMessageBox::Ok}));
        EXPECT_EQ(readFile("sunopts.ini"), before);
        EXPECT_EQ(main->login.tableNumber, "12");  // the run goes on with the values
    }
}
