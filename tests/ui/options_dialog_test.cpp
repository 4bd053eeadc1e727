#include "app/main_window.h"
#include "config/options_record.h"
#include "config/supervisor_sequence.h"
#include "ui/ui_fixture.h"

#include <QWidget>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace platform;
using app::MainWindow;

namespace {

constexpr int passwordId = 101;
constexpr int directoryId = 201;
constexpr int logo256Id = 202;
constexpr int labTableId = 216;
constexpr int newPasswordId = 299;
const std::string password = "Stars&Sun";

std::string recordBytes(const config::OptionsRecord& r) { return {reinterpret_cast<const char*>(&r), sizeof r}; }

class OptionsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        config::storePassword(main->options, password);
    }

    void runSupervisor(const std::string& directory = {})
    {
        config::runSupervisorSequence(main.get(), main->options, main->login, directory);
    }
    static void enterPassword(std::string entry = password)
    {
        onDialog([entry](Dialog& d) {
            d.type(passwordId, entry);
            d.press(IDOK);
        });
    }
    // One showing of the options dialog: what it showed in `control`, then typing and a button.
    void queueOptions(std::vector<std::pair<int, std::string>> typing, int button = IDOK, int control = directoryId)
    {
        onDialog([this, typing, button, control](Dialog& d) {
            EXPECT_EQ(d.desc().caption, "Startup Parameters/Options");
            optionsWidget = d.widget();
            shown.push_back(d.text(control));
            for (const auto& [id, text] : typing) d.type(id, text);
            d.press(button);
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
        if (c.stored) config::storePassword(main->options, *c.stored);
        else config::fillDefaultOptions(main->options);
        std::vector<std::string> dialogs;
        for (const auto& entry : c.entries)
            onDialog([&dialogs, entry](Dialog& d) {
                dialogs.push_back(d.desc().caption);
                EXPECT_EQ(d.text(passwordId), "");  // every showing starts empty
                EXPECT_TRUE(d.isPassword(passwordId));
                if (entry) d.type(passwordId, *entry);
                d.press(entry ? IDOK : IDCANCEL);
            });
        if (c.opensOptions)
            onDialog([&dialogs](Dialog& d) {
                dialogs.push_back(d.desc().caption);
                d.press(IDCANCEL);
            });
        runSupervisor();
        EXPECT_EQ(dialogs.size(), c.entries.size() + (c.opensOptions ? 1 : 0));
        EXPECT_EQ(!dialogs.empty() && dialogs.back() == "Startup Parameters/Options", c.opensOptions);
        EXPECT_EQ(ui().beeps, c.beeps);
        const bool denied = !ui().boxes.empty() && ui().boxes.back().caption == "Options Access Denied!";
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
        config::setField(main->options.labTable, "");
        enterPassword();
        queueOptions({{labTableId, "12"}, {newPasswordId, c.newPassword}}, IDOK, newPasswordId);
        if (c.newPassword != old)
            onDialog([this, &c](Dialog& d) {
                EXPECT_EQ(d.desc().caption, "Confirm Password Change");
                EXPECT_EQ(d.widget()->parentWidget(), optionsWidget);
                EXPECT_EQ(d.text(passwordId), "");
                EXPECT_TRUE(d.isPassword(passwordId));
                if (c.confirmation) d.type(passwordId, *c.confirmation);
                d.press(c.confirmation ? IDOK : IDCANCEL);
            });
        for (const auto a : c.answers) answer(a);
        if (c.showings == 2) queueOptions({}, IDCANCEL, newPasswordId);
        runSupervisor();

        std::vector<std::string> captions;
        for (const testing_support::ShownBox& box : ui().boxes) captions.push_back(box.caption);
        EXPECT_EQ(captions, c.boxes);
        EXPECT_EQ(shown.size(), std::size_t(c.showings));
        if (c.showings == 2) {
            EXPECT_TRUE(shown[1] == old) << "the old password is shown again";
        }
        EXPECT_TRUE(storedPassword() == c.result) << "stored password length " << storedPassword().size();
        EXPECT_EQ(config::fieldText(main->options.labTable), "12");  // taken whatever the password did
        EXPECT_EQ(main->login.tableNumber, "12");
        expectQueuesEmpty();
    }
}

TEST_F(OptionsTest, ConfirmationBoxesHaveTheirTextsAndButtons)
{
    enterPassword();
    queueOptions({{newPasswordId, "Corona"}});
    onDialog([](Dialog& d) {
        d.type(passwordId, "Chromo");
        d.press(IDOK);
    });
    answer(QMessageBox::Cancel);
    answer(QMessageBox::Yes);
    runSupervisor();
    ASSERT_EQ(ui().boxes.size(), 2u);
    EXPECT_EQ(ui().boxes[0].text, "Password Change Not Confirmed!\r\nReEnter new PW on Options Dialog");
    EXPECT_EQ(ui().boxes[0].look(), (BoxLook{QMessageBox::Critical, QMessageBox::Ok | QMessageBox::Cancel}));
    EXPECT_EQ(ui().beeps, 1);
    EXPECT_EQ(ui().boxes[1].text, "Save new values as defaults in SUNOPTS.INI?");
    EXPECT_EQ(ui().boxes[1].look(), (BoxLook{QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel}));
}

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
        queueOptions({{directoryId, c.typed}});
        answer(QMessageBox::Cancel);  // the save question: shown again, from the values just entered
        queueOptions({}, IDCANCEL);
        runSupervisor();
        EXPECT_EQ(config::fieldText(main->options.directoryPath), c.stored);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1], c.shownAgain);
    }
}

TEST_F(OptionsTest, EightyCharacterPathWithoutSeparatorIsRefusedAndKeptAsTyped)
{
    const std::string d80(80, 'd');
    enterPassword();
    onDialog([&](Dialog& d) {
        d.type(directoryId, d80 + "xyz");  // typing stops at 80
        d.type(logo256Id, "New.bmp");
        d.press(IDOK);
    });
    onDialog([&](Dialog& d) {
        // Still the same showing: nothing typed was lost, nothing was taken.
        EXPECT_EQ(d.text(directoryId), d80);
        EXPECT_EQ(d.text(logo256Id), "New.bmp");
        EXPECT_EQ(config::fieldText(main->options.directoryPath), "");
        EXPECT_EQ(config::fieldText(main->options.logo256File), "TAVILogo.bmp");
        d.type(directoryId, d80.substr(1));
        d.press(IDOK);
    });
    answer(QMessageBox::No);
    runSupervisor();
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
        writeFile("sunopts.ini", recordBytes(before));
        std::remove("sunopts.bak");
        enterPassword();
        queueOptions({{labTableId, "12"}, {logo256Id, "New.bmp"}});
        answer(c.answer);
        runSupervisor();
        EXPECT_EQ(config::fieldText(main->options.labTable), "12");
        EXPECT_EQ(config::fieldText(main->options.logo256File), "New.bmp");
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
    queueOptions({{labTableId, "12"}, {logo256Id, "New.bmp"}});
    answer(QMessageBox::Cancel);
    queueOptions({{labTableId, "99"}}, IDCANCEL, labTableId);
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
    queueOptions({{labTableId, "12"}});
    answer(QMessageBox::Yes);
    writeFile("plain-file", "");  // not a directory: nothing can be written "in" it
    runSupervisor(dir + "/plain-file");
    EXPECT_EQ(lastBox().caption, "File Error");
    EXPECT_EQ(lastBox().text, "Cannot Save File sunopts.ini\r\nIOResult = 3");
    EXPECT_EQ(main->login.tableNumber, "12");
}

TEST_F(OptionsTest, DialogShowsTheRecordWithItsLimits)
{
    config::setField(main->options.directoryPath, "C:\\TAVI\\");
    config::setField(main->options.labTable, "7");
    enterPassword();
    onDialog([](Dialog& d) {
        struct Field {
            const char* name;
            int id;
            const char* text;
            int limit;
        };
        const Field fields[] = {
            {"folder", 201, "C:\\TAVI", 80},
            {"logo, 256 colours", 202, "TAVILogo.bmp", 12},
            {"logo, 16 colours", 203, "TAVILg16.bmp", 12},
            {"title, 256 colours", 204, "SunLab.bmp", 12},
            {"title, 16 colours", 205, "SunLab16.bmp", 12},
            {"start help", 206, "SunStrt.hlp", 12},
            {"user help", 208, "", 12},
            {"reminder", 209, "Reminder.sun", 12},
            {"interaction help", 210, "IntSim.hlp", 12},
            {"flow help", 211, "FLSim.hlp", 12},
            {"diffusion help", 212, "DFSim.hlp", 12},
            {"emission help", 213, "EMSim.hlp", 12},
            {"continuum help", 214, "CNSim.hlp", 12},
            {"experiment help", 215, "EXSim.hlp", 12},
            {"lab table", 216, "7", 4},
        };
        for (const Field& f : fields) {
            SCOPED_TRACE(f.name);
            EXPECT_EQ(d.text(f.id), f.text);
            EXPECT_EQ(d.textLimit(f.id), f.limit);
        }
        EXPECT_TRUE(d.text(299) == password);
        EXPECT_TRUE(d.isPassword(299));
        EXPECT_EQ(d.textLimit(299), 16);
        d.press(IDCANCEL);
    });
    runSupervisor();
}

TEST_F(OptionsTest, NamesOutsideLatinOneAreRefusedWithABox)
{
    constexpr int userHelpId = 208;
    constexpr int reminderId = 209;
    enterPassword();
    onDialog([&](Dialog& d) {
        d.typeUtf8(userHelpId, "zo\xC3\xAB.hlp");     // ë has a Latin-1 byte
        d.typeUtf8(reminderId, "\xE2\x82\xAC.sun");  // € has none
        d.press(IDOK);
    });
    onDialog([&](Dialog& d) {
        // Still the same showing, nothing taken; the supervisor changes the name.
        EXPECT_EQ(config::fieldText(main->options.reminderFile), "Reminder.sun");
        EXPECT_EQ(config::fieldText(main->options.userHelpFile), "");
        EXPECT_FALSE(d.textIsLatin1(reminderId));
        d.typeUtf8(reminderId, "Euro.sun");
        d.press(IDOK);
    });
    answer(QMessageBox::No);
    runSupervisor();
    ASSERT_EQ(ui().boxes.size(), 2u);
    EXPECT_EQ(ui().boxes[0].caption, "Character Not Allowed");
    EXPECT_EQ(ui().boxes[0].text,
              "Reminder File Holds a Character That SUNOPTS.INI Cannot Store.\r\n"
              "Use Only Letters, Digits and Signs of Western European Languages (Latin-1).");
    EXPECT_EQ(ui().boxes[0].look(), (BoxLook{QMessageBox::Warning, QMessageBox::Ok}));
    EXPECT_EQ(ui().boxes[0].beepsBefore, 1);
    EXPECT_EQ(config::fieldText(main->options.userHelpFile), "zo\xEB.hlp");  // stored as Latin-1
    EXPECT_EQ(config::fieldText(main->options.reminderFile), "Euro.sun");
}

TEST_F(OptionsTest, ASaveThatCannotKeepTheBackupSaysSoAndReplacesNothing)
{
    const std::string before = readFile("sunopts.ini");
    std::filesystem::create_directories(dir + "/sunopts.bak/inside");
    enterPassword();
    queueOptions({{labTableId, "12"}});
    answer(QMessageBox::Yes);
    runSupervisor();
    EXPECT_EQ(lastBox().caption, "File Error");
    EXPECT_EQ(lastBox().text, "Cannot Keep the Previous File as sunopts.bak\r\nsunopts.ini Was Not Replaced\r\nIOResult = 5");
    EXPECT_EQ(lastBox().look(), (BoxLook{QMessageBox::Warning, QMessageBox::Ok}));
    EXPECT_EQ(readFile("sunopts.ini"), before);
    EXPECT_EQ(main->login.tableNumber, "12");  // the run goes on with the values
}
