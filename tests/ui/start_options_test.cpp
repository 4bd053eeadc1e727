#include "app/start_options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using app::StartOptions;
namespace fs = std::filesystem;

TEST(StartOptionsTest, LabFolderFromOptionThenVariableThenPerUserFolder)
{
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
        SCOPED_TRACE((c.words.join(' ') + " / " + c.variable).toStdString());
        const StartOptions start = app::readStartOptions(QStringList{"helioflux"} + c.words, c.variable,
                                                         "/home/ann/.local/share");
        EXPECT_EQ(start.action, StartOptions::Action::Run) << start.message.toStdString();
        EXPECT_EQ(start.labFolder, c.labFolder);
        EXPECT_TRUE(start.snapshotFile.isEmpty());
    }
}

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
        const StartOptions start = app::readStartOptions(QStringList{"helioflux"} + c.words, "", "/home/ann");
        EXPECT_EQ(start.action, c.action);
        EXPECT_TRUE(start.message.contains(c.inMessage)) << start.message.toStdString();
    }
    // The snapshot is an option like the others, offered in the help.
    EXPECT_TRUE(app::readStartOptions({"helioflux", "--help"}, "", "").message.contains("--write-snapshot <FILE>"));
    EXPECT_EQ(app::readStartOptions({"helioflux", "--write-snapshot", "s.png"}, "", "").snapshotFile, "s.png");
}

TEST(StartOptionsTest, EnteringALabFolderCreatesItAndMakesItCurrent)
{
    char pattern[] = "/tmp/helioflux-lab-XXXXXX";
    const fs::path root = mkdtemp(pattern);
    const fs::path previous = fs::current_path();

    const fs::path lab = root / "deep" / "er" / "lab";
    EXPECT_TRUE(app::enterLabFolder(QString::fromStdString(lab.string())).isEmpty());
    EXPECT_EQ(fs::current_path(), lab);
    EXPECT_TRUE(app::enterLabFolder(QString::fromStdString(lab.string())).isEmpty());  // a second start finds it

    std::ofstream(root / "file") << "x";
    const QString error = app::enterLabFolder(QString::fromStdString((root / "file" / "lab").string()));
    EXPECT_TRUE(error.startsWith("Cannot work in the lab folder ")) << error.toStdString();
    EXPECT_EQ(fs::current_path(), lab);  // a failed attempt leaves the directory alone

    fs::current_path(previous);
    fs::remove_all(root);
}
