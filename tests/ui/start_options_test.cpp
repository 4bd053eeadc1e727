/*
 * Exercises the start-up helpers. readStartOptions turns the argument list, a lab-folder variable
 * and a per-user data folder into a StartOptions; in these cases its action is Run, ShowHelp,
 * ShowVersion or Fail, and it also carries a lab folder, a snapshot file and a message.
 * userDataHome picks the per-user folder from XDG_DATA_HOME and HOME, and enterLabFolder creates a
 * folder and changes into it. settleInLabFolder refuses the installed data folder and reports each
 * problem through a callback. The filesystem cases change the process's working directory, so they
 * work under a fresh /tmp folder and return to the previous directory before removing it.
 */
#include "app/command_line_text.h"
#include "app/start_error.h"
#include "app/start_options.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using app::StartOptions;
namespace fs = std::filesystem;

// The rows pin down an order of precedence. An explicit --lab-folder wins over the variable, and
// the variable wins over --user-lab-folder. --user-lab-folder appends a folder named after the
// program to the third argument. With nothing given, labFolder stays empty.
TEST(StartOptionsTest, LabFolderFromOptionThenVariableThenPerUserFolder)
{
    // words are the arguments after the program name, variable is the second parameter of
    // readStartOptions, and labFolder is the folder expected back.
    struct Case {
        QStringList words;
        QString variable;
        QString labFolder;
    };
    const Case cases[] = {
        {{}, "", ""},  // no option: the current directory, as always
        {{"--lab-folder", "/srv/lab"}, "", "/srv/lab"},
        {{"--lab-folder=rel/lab"}, "", "rel/lab"},
        {{}, "/shared/lab", "/shared/lab"},
        {{"--lab-folder", "/srv/lab"}, "/shared/lab", "/srv/lab"},
        {{"--user-lab-folder"}, "", "/home/ann/.local/share/helioflux"},
        {{"--user-lab-folder"}, "/shared/lab", "/shared/lab"},  // the teacher's setting reaches menu starts too
        {{"--user-lab-folder", "--lab-folder", "/srv/lab"}, "", "/srv/lab"},
    };
    for (const auto& c : cases) {
        // The trace labels a failure with its arguments and variable, so the failing row can be
        // told apart from the other seven.
        SCOPED_TRACE((c.words.join(' ') + " / " + c.variable).toStdString());
        // readStartOptions takes a whole argument list whose first word is the program name, as
        // argv has, so that name is put in front.
        const StartOptions start = app::readStartOptions(QStringList{"helioflux"} + c.words, c.variable,
                                                         "/home/ann/.local/share");
        // The message is streamed so that a row which fell to Fail or help shows why it did.
        EXPECT_EQ(start.action, StartOptions::Action::Run) << start.message.toStdString();
        EXPECT_EQ(start.labFolder, c.labFolder);
        // No row asks for a snapshot, so a lab-folder option must not leave anything in
        // snapshotFile.
        EXPECT_TRUE(start.snapshotFile.isEmpty());
    }
}

// Each row checks both the action and a piece of the message. The help lists the options and the
// version carries the licence line. Each mistake names the offending word, including an option
// with no value and one given an empty value.
TEST(StartOptionsTest, HelpVersionAndMistakes)
{
    struct Case {
        QStringList words;
        StartOptions::Action action;
        QString inMessage;
    };
    const Case cases[] = {
        {{"--help"}, StartOptions::Action::ShowHelp, "--lab-folder <DIR>"},
        {{"-h"}, StartOptions::Action::ShowHelp, "--user-lab-folder"},
        {{"--version"}, StartOptions::Action::ShowVersion, "License GPL-3.0-or-later"},
        {{"--frobnicate"}, StartOptions::Action::Fail, "frobnicate"},
        {{"--lab-folder"}, StartOptions::Action::Fail, "lab-folder"},
        {{"--lab-folder", ""}, StartOptions::Action::Fail, "empty"},
        {{"stray"}, StartOptions::Action::Fail, "stray"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.join(' ').toStdString());
        // With an empty variable, the lab-folder fallback plays no part in these rows.
        const StartOptions start = app::readStartOptions(QStringList{"helioflux"} + c.words, "", "/home/ann");
        EXPECT_EQ(start.action, c.action);
        EXPECT_TRUE(start.message.contains(c.inMessage)) << start.message.toStdString();
    }
    // The snapshot is an option like the others, offered in the help.
    EXPECT_TRUE(app::readStartOptions({"helioflux", "--help"}, "", "").message.contains("--write-snapshot <FILE>"));
    // --write-snapshot takes the next word as its file, while in the help it is only listed.
    EXPECT_EQ(app::readStartOptions({"helioflux", "--write-snapshot", "s.png"}, "", "").snapshotFile, "s.png");
}

// A bad argument is decoded with decodeFileName as a real argument would be. Its control
// characters and non-UTF-8 bytes must then come out as backslash escapes, keeping the error on one
// line.
TEST(StartOptionsTest, AMistakeIsToldOnOneLineWithItsControlsEscaped)
{
    // An argument that would colour the terminal red, and one with a byte that is not UTF-8.
    struct Case {
        std::string word;
        std::string shown;
    };
    // The third row shows that an unknown option is named without its leading dashes, and that a
    // tab inside it is escaped too.
    const Case cases[] = {
        {"\x1b[31mred\n", "Unexpected argument '\\e[31mred\\n'. Try --help for the options."},
        {"lab\xe9\x85", "Unexpected argument 'lab\\xE9\\x85'. Try --help for the options."},
        {"--frob\tnicate", "Unknown option 'frob\\tnicate'. Try --help for the options."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const StartOptions start =
            app::readStartOptions({"helioflux", app::decodeFileName(c.word)}, "", "/home/ann");
        ASSERT_EQ(start.action, StartOptions::Action::Fail);
        // standardErrorLine puts the program name and a colon in front and ends with one newline.
        // The message's own line break before "Try --help" becomes a space, as the expected texts
        // show.
        EXPECT_EQ(app::standardErrorLine(start.message), "helioflux: " + c.shown + "\n");
    }
    // A name that is not UTF-8 comes back as the same bytes.
    for (const std::string bytes : {"lab\xe9", "\xff\xfe/x", "zo\xc3\xab", "\xed\xa0\x80"})
        EXPECT_EQ(app::encodeFileName(app::decodeFileName(bytes)), bytes);
}

// enterLabFolder returns an empty string on success and an error text otherwise. It creates the
// missing parents and changes the working directory.
TEST(StartOptionsTest, EnteringALabFolderCreatesItAndMakesItCurrent)
{
    char pattern[] = "/tmp/helioflux-lab-XXXXXX";
    // mkdtemp fills in the X's of the pattern in place and returns the new folder, so each run
    // gets a root of its own.
    const fs::path root = mkdtemp(pattern);
    // The test returns here before removing root, so the process does not go on working in a
    // deleted folder.
    const fs::path previous = fs::current_path();

    const fs::path lab = root / "deep" / "er" / "lab";
    EXPECT_TRUE(app::enterLabFolder(QString::fromStdString(lab.string())).isEmpty());
    EXPECT_EQ(fs::current_path(), lab);
    // Entering a folder that already exists must also succeed, so creation has to accept an
    // existing folder.
    EXPECT_TRUE(app::enterLabFolder(QString::fromStdString(lab.string())).isEmpty());  // a second start finds it

    // A regular file in the middle of the path makes root/file/lab impossible to create, which
    // drives the error branch.
    std::ofstream(root / "file") << "x";
    const QString error = app::enterLabFolder(QString::fromStdString((root / "file" / "lab").string()));
    EXPECT_TRUE(error.startsWith("Cannot work in the lab folder ")) << error.toStdString();
    EXPECT_EQ(fs::current_path(), lab);  // a failed attempt leaves the directory alone

    fs::current_path(previous);
    fs::remove_all(root);
}

// userDataHome returns XDG_DATA_HOME only when it is absolute. Failing that, it returns HOME plus
// /.local/share when HOME is absolute, and otherwise empty. For example, ("data/ann", "/home/ann")
// gives "/home/ann/.local/share".
TEST(StartOptionsTest, UserDataHomeFollowsTheXdgRules)
{
    struct Case {
        QString xdgDataHome, home, dataHome;
    };
    const Case cases[] = {
        {"/data/ann", "/home/ann", "/data/ann"},
        {"", "/home/ann", "/home/ann/.local/share"},
        {"data/ann", "/home/ann", "/home/ann/.local/share"},  // a relative XDG_DATA_HOME is ignored
        {"", "", ""},                                          // HOME unset
        {"data", "home/ann", ""},                              // nothing absolute to go by
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.xdgDataHome + " / " + c.home).toStdString());
        EXPECT_EQ(app::userDataHome(c.xdgDataHome, c.home), c.dataHome);
    }
    // Without a home, the start is still Run. The reason goes into labFolderError for a later step
    // to report, rather than turning the start into Fail.
    const StartOptions homeless = app::readStartOptions({"helioflux", "--user-lab-folder"}, "", "");
    EXPECT_EQ(homeless.action, StartOptions::Action::Run);
    EXPECT_TRUE(homeless.labFolderError.contains("HOME is not set")) << homeless.labFolderError.toStdString();
    // A shared lab folder needs no home.
    EXPECT_TRUE(app::readStartOptions({"helioflux", "--user-lab-folder"}, "/srv/lab", "").labFolderError.isEmpty());
}

// settleInLabFolder returns false with exactly one report in three cases: a pending
// labFolderError, a folder that resolves to the installed data folder or lies inside it, or a
// folder that cannot be created. In every case the working directory stays put and nothing appears
// inside the data folder.
TEST(StartOptionsTest, ALabFolderThatCannotBeUsedIsReportedAndStopsTheStart)
{
    char pattern[] = "/tmp/helioflux-settle-XXXXXX";
    const fs::path root = mkdtemp(pattern);
    const fs::path previous = fs::current_path();
    const fs::path data = root / "usr" / "share" / "helioflux";
    fs::create_directories(data);
    // The link gives a second spelling of the data folder. root/link/lib/../share/helioflux only
    // matches data once the dot-dot is dropped and the link is followed.
    fs::create_directory_symlink(root / "usr", root / "link");
    std::ofstream(root / "file") << "x";
    // installed is the data folder that settleInLabFolder must refuse to work in.
    const QString installed = QString::fromStdString(data.string());
    const auto path = [&](const fs::path& p) { return QString::fromStdString(p.string()); };

    // Builds a StartOptions with only labFolder set and every other field at its default.
    const auto inFolder = [](const QString& folder) {
        StartOptions start;
        start.labFolder = folder;
        return start;
    };
    StartOptions homeless;
    // This copies what readStartOptions records when HOME is missing, so the pending-error branch
    // is tested on its own; labFolder stays empty here.
    homeless.labFolderError = "There is no per-user lab folder: HOME is not set.";
    struct Case {
        const char* name;
        StartOptions start;
        QString inReport;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME is the installed share folder", inFolder(path(data)), path(data)},
        {"the data folder through a link and dot-dot", inFolder(path(root / "link" / "lib" / ".." / "share" / "helioflux")),
         "installed data folder"},
        {"a folder inside the data folder", inFolder(path(data / "lab")), "installed data folder"},
        {"a folder that cannot be made", inFolder(path(root / "file" / "helioflux")), "Not a directory"},
        {"no home", homeless, "HOME is not set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList reports;
        // The callback gathers every report, so a second report for the same refusal would show up
        // in the size check.
        EXPECT_FALSE(app::settleInLabFolder(c.start, installed, [&](const QString& text) { reports << text; }));
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].contains(c.inReport)) << reports[0].toStdString();
        // Besides giving the reason, the report must name the refused folder.
        EXPECT_TRUE(reports[0].contains(c.start.labFolder)) << reports[0].toStdString();
        EXPECT_EQ(fs::current_path(), previous);
        // A folder inside the data folder must be refused before anything is created.
        EXPECT_FALSE(fs::exists(data / "lab"));
    }

    // A folder beside the data folder, whose name starts the same, is fine.
    QStringList reports;
    // helioflux-lab starts with the data folder's name but lies beside it. The check must compare
    // whole path components, so this folder is created and entered with no report.
    const fs::path beside = root / "usr" / "share" / "helioflux-lab";
    EXPECT_TRUE(app::settleInLabFolder(inFolder(path(beside)), installed, [&](const QString& t) { reports << t; }));
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(fs::current_path(), beside);

    fs::current_path(previous);
    fs::remove_all(root);
}

// showStartError runs a modal box. A timer polling every 10 ms finds the active modal widget,
// records its text and icon and accepts it, so the call returns without a user.
TEST(StartOptionsTest, AStartErrorIsShownInACriticalBox)
{
    QString shownText;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownText = box->text();
            shownIcon = box->icon();
            box->accept();
        }
    });
    // The timer has to run before showStartError, because the box's modal event loop is what fires
    // its timeouts.
    poll.start(10);
    app::showStartError("Cannot work in the lab folder /nowhere/helioflux: Permission denied");
    EXPECT_EQ(shownIcon, QMessageBox::Critical);
    EXPECT_EQ(shownText, "Cannot work in the lab folder /nowhere/helioflux: Permission denied");
}
