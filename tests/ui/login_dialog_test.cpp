/*
 * Tests the main window's login through its Log In menu item: each test queues dialog scripts with
 * onDialog and message-box answers with answer, in the order the dialog and boxes will appear,
 * then chooses the item and checks the boxes shown, the dialog's fields at each showing, and the
 * window's login record. LoginTest's queueShowing is the shared script for the login dialog, and
 * it appends to dialogs and shown. Tests that build their own MainWindow clear ui(), dialogs and
 * shown first, because these records outlive each loop pass.
 */
#include "app/main_window.h"
#include "config/options_record.h"
#include "ui/menu_driver.h"
#include "ui/ui_fixture.h"

#include <string>
#include <utility>
#include <vector>

using namespace platform;
using namespace testing_support;
using app::MainWindow;

namespace {

// Object names of the four name edits and the table edit, which type and textOf use to find the
// widgets inside the dialog.
constexpr const char* nameFields[] = {"studentName1", "studentName2", "studentName3", "studentName4"};
constexpr const char* tableField = "tableNumber";
// The name 1 value expected after an empty dialog is confirmed with OK.
const std::string notLoggedIn = "*** Student Did Not Log In Properly ***";

class LoginTest : public MainWindowFixture {
protected:
    // Queues one showing of the login dialog: records what it showed, types, presses OK or Escape.
    void queueShowing(std::vector<std::pair<std::string, std::string>> typing, bool ok = true)
    {
        // typing is captured by value because the handler runs later, when choose opens the
        // dialog, after queueShowing has returned.
        onDialog([this, typing, ok](QDialog& d) {
            dialogs.push_back(d.windowTitle().toStdString());
            // The fields are read before any typing, so shown holds what the dialog was filled
            // with. For example, after "Ann" is typed and the box is answered No, the next showing
            // records "Ann".
            shown.push_back({textOf(d, nameFields[0]), textOf(d, tableField)});
            for (const auto& [name, text] : typing) type(d, name, text);
            if (ok) press(d, "ok");
            else escape(d);
        });
    }

    // Captions of the boxes shown, apart from the title screen's (no pictures here).
    static std::vector<std::string> questions()
    {
        std::vector<std::string> out;
        // The title screen's box about its missing picture is left out, so only the login's
        // questions are compared.
        for (const testing_support::ShownBox& box : ui().boxes)
            if (box.caption != "BMP File Error") out.push_back(box.caption);
        return out;
    }

    std::vector<std::string> dialogs;                       // captions of the dialogs shown, in order
    std::vector<std::pair<std::string, std::string>> shown;  // name 1 and table number at each showing
};

} // namespace

// Each Showing pairs one dialog script with the answer to the box that follows it. Every case
// starts with table "3", so the first showing always records {"", "3"}.
TEST_F(LoginTest, OutcomesOfTheConfirmingQuestions)
{
    using Typing = std::vector<std::pair<std::string, std::string>>;
    struct Showing {
        Typing typing;
        QMessageBox::StandardButton answer;
    };
    struct Case {
        const char* name;
        std::vector<Showing> showings;
        std::vector<std::string> boxes;
        std::vector<std::pair<std::string, std::string>> shown;  // name 1 and table at each showing
        std::string name1, name4, table;
    };
    // Limits traced: 45 x's come back as 40, and "123456" comes back as "1234". longUnicodeName is
    // 45 two-byte letters (90 bytes), and substr(0, 80) keeps exactly 40 of them.
    const std::string longName(45, 'x');
    const std::string unicodeName = "\xC5\x81ukasz Nguy\xE1\xBB\x85n";  // Łukasz Nguyễn, UTF-8
    std::string longUnicodeName;  // 45 times ł, beyond Latin-1
    for (int i = 0; i < 45; ++i) longUnicodeName += "\xC5\x82";
    const Case cases[] = {
        {"nothing entered, OK", {{{}, QMessageBox::Ok}}, {"No Input"}, {{"", "3"}}, notLoggedIn, "", "3"},
        {"nothing entered, Cancel, then a name",
         {{{}, QMessageBox::Cancel}, {{{nameFields[0], "Ann"}}, QMessageBox::Yes}},
         {"No Input", "Login Complete"},
         {{"", "3"}, {"", "3"}},
         "Ann", "", "3"},
        {"names, Yes", {{{{nameFields[0], "Ann"}, {nameFields[3], "Dan"}}, QMessageBox::Yes}}, {"Login Complete"}, {{"", "3"}}, "Ann", "Dan", "3"},
        {"names, No, then Yes without typing",
         {{{{nameFields[0], "Ann"}}, QMessageBox::No}, {{}, QMessageBox::Yes}},
         {"Login Complete", "Login Complete"},
         {{"", "3"}, {"Ann", "3"}},
         "Ann", "", "3"},
        {"only the table changed", {{{{tableField, "12"}}, QMessageBox::Yes}}, {"Login Complete"}, {{"", "3"}}, "", "", "12"},
        {"changed table, No, then nothing new",
         {{{{tableField, "12"}}, QMessageBox::No}, {{}, QMessageBox::Ok}},
         {"Login Complete", "No Input"},
         {{"", "3"}, {"", "12"}},
         notLoggedIn, "", "12"},
        {"entries cut at their limits",
         {{{{nameFields[0], longName}, {tableField, "123456"}}, QMessageBox::Yes}},
         {"Login Complete"},
         {{"", "3"}},
         std::string(40, 'x'), "", "1234"},
        {"a name beyond Latin-1, No, then shown again as typed",
         {{{{nameFields[0], unicodeName}}, QMessageBox::No}, {{}, QMessageBox::Yes}},
         {"Login Complete", "Login Complete"},
         {{"", "3"}, {unicodeName, "3"}},
         unicodeName, "", "3"},
        {"a name beyond Latin-1 cut at 40 characters",
         {{{{nameFields[3], longUnicodeName}}, QMessageBox::Yes}},
         {"Login Complete"},
         {{"", "3"}},
         "", longUnicodeName.substr(0, 80), "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui().clear();
        dialogs.clear();
        shown.clear();
        MainWindow window;
        // This is set before create so the dialog opens with "3" in the table field.
        window.login.tableNumber = "3";
        window.create();
        for (const Showing& s : c.showings) {
            queueShowing(s.typing);
            answer(s.answer);
        }
        // choose returns false if Log In or a menu above it is greyed, so the assertion also
        // checks that the item is reachable.
        ASSERT_TRUE(choose(window, menus::logIn));
        EXPECT_EQ(questions(), c.boxes);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(window.login.names[0], c.name1);
        EXPECT_EQ(window.login.names[3], c.name4);
        EXPECT_EQ(window.login.tableNumber, c.table);
    }
}

// An empty dialog answered with Cancel opens the dialog again, and the second showing brings up
// the confirming question. Both boxes are checked for their text, icon and buttons.
TEST_F(LoginTest, QuestionsHaveTheirTextsAndButtons)
{
    queueShowing({});
    answer(QMessageBox::Cancel);
    queueShowing({{nameFields[1], "Bea"}});
    answer(QMessageBox::Yes);
    ASSERT_TRUE(choose(*main, menus::logIn));
    ASSERT_EQ(questions().size(), 2u);
    EXPECT_EQ(ui().boxes[0].text, "You Didn't Enter Anything!");
    EXPECT_EQ(ui().boxes[0].look(), (BoxLook{QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel}));
    EXPECT_EQ(ui().boxes[1].text, "Have You Finished Logging In?");
    EXPECT_EQ(ui().boxes[1].look(), (BoxLook{QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}));
    EXPECT_EQ(main->login.names[1], "Bea");
}

TEST_F(LoginTest, EscapeShowsTheDialogAgainAndTheLoginThenCompletes)
{
    // The first showing types a name and leaves with Escape. shown[1].first being empty proves the
    // escaped typing was not kept.
    queueShowing({{nameFields[0], "Ann"}}, false);  // typed, then Escape: nothing is taken
    queueShowing({{nameFields[0], "Ann"}});
    answer(QMessageBox::Yes);
    ASSERT_TRUE(choose(*main, menus::logIn));
    EXPECT_EQ(dialogs, (std::vector<std::string>{"Student Accounting", "Student Accounting"}));
    EXPECT_EQ(shown[1].first, "");
    EXPECT_EQ(main->login.names[0], "Ann");

    // Once the login completes, the bar's second entry is no longer greyed and Log In can no
    // longer be chosen.
    EXPECT_FALSE(topGreyed(*main, 1));
    EXPECT_TRUE(!canChoose(*main, menus::logIn));
    EXPECT_EQ(main->titleState, app::TitleScreenState::LabPicture);
    EXPECT_FALSE(choose(*main, menus::logIn));  // once per run
}

// Only name 1 opens the password dialog, and only when it equals the reserved word apart from
// letter case. Extra spaces, a shorter word, or a match in name 2 take the ordinary path.
TEST_F(LoginTest, OnlyTheReservedNameAsFirstNameOpensTheSupervisorPath)
{
    struct Case {
        int field;  // 0 for name 1
        const char* name;
        bool supervisor;
    };
    const Case cases[] = {
        {0, "Supervisor", true}, {0, "SUPERVISOR", true},   {0, "supervisor", true},
        {0, " Supervisor", false}, {0, "Supervisor ", false}, {0, "Superviso", false},
        {1, "Supervisor", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameFields[c.field]) + " '" + c.name + "'");
        ui().clear();
        dialogs.clear();
        MainWindow window;
        window.create();
        queueShowing({{nameFields[c.field], c.name}});
        answer(QMessageBox::Yes);
        // This handler is queued after answer(Yes) because the password dialog comes after the
        // confirming question.
        if (c.supervisor)  // giving up at the password still completes the login
            onDialog([this](QDialog& d) {
                dialogs.push_back(d.windowTitle().toStdString());
                press(d, "cancel");
            });
        ASSERT_TRUE(choose(window, menus::logIn));
        // dialogs[0] is the login dialog, so a second entry can only come from the password step.
        EXPECT_EQ(dialogs.size() == 2 && dialogs[1] == "Password Required!", c.supervisor);
        EXPECT_FALSE(topGreyed(window, 1));
        EXPECT_EQ(window.titleState, app::TitleScreenState::LabPicture);
        EXPECT_EQ(window.login.names[std::size_t(c.field)], c.name);
    }
}

// The order of calls is: the login dialog, Yes, the password dialog with the stored "Stars", the
// table dialog, then No to the box that follows it.
TEST_F(LoginTest, SupervisorsNewTableNumberBecomesTheLogins)
{
    config::storePassword(main->options, "Stars");
    queueShowing({{nameFields[0], "Supervisor"}});
    answer(QMessageBox::Yes);
    onDialog([](QDialog& d) {
        type(d, "password", "Stars");
        press(d, "ok");
    });
    onDialog([](QDialog& d) {
        type(d, "labTable", "42");
        press(d, "ok");
    });
    answer(QMessageBox::No);  // not saved: for this run only
    ASSERT_TRUE(choose(*main, menus::logIn));
    EXPECT_EQ(main->login.tableNumber, "42");
    EXPECT_EQ(main->login.names[0], "Supervisor");
    // With that No, the options record in memory still holds "42", along with the login.
    EXPECT_EQ(config::fieldText(main->options.labTable), "42");
    EXPECT_FALSE(topGreyed(*main, 1));
}
