#include "app/main_window.h"
#include "config/options_record.h"
#include "ui/menu_driver.h"
#include "ui/ui_fixture.h"

#include <string>
#include <utility>
#include <vector>

using namespace platform;
using app::MainWindow;

namespace {

constexpr int nameIds[] = {1011, 1012, 1013, 1014};
constexpr int tableId = 1015;
const std::string notLoggedIn = "*** Student Did Not Log In Properly ***";

class LoginTest : public MainWindowFixture {
protected:
    // Queues one showing of the login dialog: records what it showed, types, presses OK or Cancel.
    void queueShowing(std::vector<std::pair<int, std::string>> typing, int button = IDOK)
    {
        onDialog([this, typing, button](Dialog& d) {
            dialogs.push_back(d.desc().caption);
            shown.push_back({d.text(nameIds[0]), d.text(tableId)});
            for (const auto& [id, text] : typing) d.type(id, text);
            d.press(button);
        });
    }

    // Captions of the boxes shown, apart from the title screen's (no pictures here).
    static std::vector<std::string> questions()
    {
        std::vector<std::string> out;
        for (const testing_support::ShownBox& box : ui().boxes)
            if (box.caption != "BMP File Error") out.push_back(box.caption);
        return out;
    }

    std::vector<std::string> dialogs;                       // captions of the dialogs shown, in order
    std::vector<std::pair<std::string, std::string>> shown;  // name 1 and table number at each showing
};

} // namespace

TEST_F(LoginTest, OutcomesOfTheConfirmingQuestions)
{
    using Typing = std::vector<std::pair<int, std::string>>;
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
    const std::string longName(45, 'x');
    const Case cases[] = {
        {"nothing entered, OK", {{{}, QMessageBox::Ok}}, {"No Input"}, {{"", "3"}}, notLoggedIn, "", "3"},
        {"nothing entered, Cancel, then a name",
         {{{}, QMessageBox::Cancel}, {{{1011, "Ann"}}, QMessageBox::Yes}},
         {"No Input", "Login Complete"},
         {{"", "3"}, {"", "3"}},
         "Ann", "", "3"},
        {"names, Yes", {{{{1011, "Ann"}, {1014, "Dan"}}, QMessageBox::Yes}}, {"Login Complete"}, {{"", "3"}}, "Ann", "Dan", "3"},
        {"names, No, then Yes without typing",
         {{{{1011, "Ann"}}, QMessageBox::No}, {{}, QMessageBox::Yes}},
         {"Login Complete", "Login Complete"},
         {{"", "3"}, {"Ann", "3"}},
         "Ann", "", "3"},
        {"only the table changed", {{{{tableId, "12"}}, QMessageBox::Yes}}, {"Login Complete"}, {{"", "3"}}, "", "", "12"},
        {"changed table, No, then nothing new",
         {{{{tableId, "12"}}, QMessageBox::No}, {{}, QMessageBox::Ok}},
         {"Login Complete", "No Input"},
         {{"", "3"}, {"", "12"}},
         notLoggedIn, "", "12"},
        {"entries cut at their limits",
         {{{{1011, longName}, {tableId, "123456"}}, QMessageBox::Yes}},
         {"Login Complete"},
         {{"", "3"}},
         std::string(40, 'x'), "", "1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui().clear();
        dialogs.clear();
        shown.clear();
        MainWindow window;
        window.login.tableNumber = "3";
        window.create();
        for (const Showing& s : c.showings) {
            queueShowing(s.typing);
            answer(s.answer);
        }
        ASSERT_TRUE(choose(window, menus::logIn));
        EXPECT_EQ(questions(), c.boxes);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(window.login.names[0], c.name1);
        EXPECT_EQ(window.login.names[3], c.name4);
        EXPECT_EQ(window.login.tableNumber, c.table);
    }
}

TEST_F(LoginTest, QuestionsHaveTheirTextsAndButtons)
{
    queueShowing({});
    answer(QMessageBox::Cancel);
    queueShowing({{1012, "Bea"}});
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
    queueShowing({{1011, "Ann"}}, IDCANCEL);  // typed, then Escape: nothing is taken
    queueShowing({{1011, "Ann"}});
    answer(QMessageBox::Yes);
    ASSERT_TRUE(choose(*main, menus::logIn));
    EXPECT_EQ(dialogs, (std::vector<std::string>{"Student Accounting", "Student Accounting"}));
    EXPECT_EQ(shown[1].first, "");
    EXPECT_EQ(main->login.names[0], "Ann");

    EXPECT_FALSE(topGreyed(*main, 1));
    EXPECT_TRUE(!canChoose(*main, menus::logIn));
    EXPECT_EQ(main->titleState, app::TitleScreenState::LabPicture);
    EXPECT_FALSE(choose(*main, menus::logIn));  // once per run
}

TEST_F(LoginTest, OnlyTheReservedNameAsFirstNameOpensTheSupervisorPath)
{
    struct Case {
        int id;
        const char* name;
        bool supervisor;
    };
    const Case cases[] = {
        {1011, "Supervisor", true}, {1011, "SUPERVISOR", true},   {1011, "supervisor", true},
        {1011, " Supervisor", false}, {1011, "Supervisor ", false}, {1011, "Superviso", false},
        {1012, "Supervisor", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " '" + c.name + "'");
        ui().clear();
        dialogs.clear();
        MainWindow window;
        window.create();
        queueShowing({{c.id, c.name}});
        answer(QMessageBox::Yes);
        if (c.supervisor)  // giving up at the password still completes the login
            onDialog([this](Dialog& d) {
                dialogs.push_back(d.desc().caption);
                d.press(IDCANCEL);
            });
        ASSERT_TRUE(choose(window, menus::logIn));
        EXPECT_EQ(dialogs.size() == 2 && dialogs[1] == "Password Required!", c.supervisor);
        EXPECT_FALSE(topGreyed(window, 1));
        EXPECT_EQ(window.titleState, app::TitleScreenState::LabPicture);
        EXPECT_EQ(window.login.names[c.id - 1011], c.name);
    }
}

TEST_F(LoginTest, SupervisorsNewTableNumberBecomesTheLogins)
{
    config::storePassword(main->options, "Stars");
    queueShowing({{1011, "Supervisor"}});
    answer(QMessageBox::Yes);
    onDialog([](Dialog& d) {
        d.type(101, "Stars");
        d.press(IDOK);
    });
    onDialog([](Dialog& d) {
        d.type(216, "42");
        d.press(IDOK);
    });
    answer(QMessageBox::No);  // not saved: for this run only
    ASSERT_TRUE(choose(*main, menus::logIn));
    EXPECT_EQ(main->login.tableNumber, "42");
    EXPECT_EQ(main->login.names[0], "Supervisor");
    EXPECT_EQ(config::fieldText(main->options.labTable), "42");
    EXPECT_FALSE(topGreyed(*main, 1));
}
