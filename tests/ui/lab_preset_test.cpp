// The administrator's preset: where a start finds it, what a new lab folder
// takes from it, what an unusable one does, and the --write-preset command.
#include "app/command_line_text.h"
#include "app/lab_preset.h"
#include "app/main_window.h"
#include "app/start_options.h"
#include "config/options_file.h"
#include "ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes; a path that cannot be opened yields an empty string, so
// comparisons against expected contents fail rather than throw.
std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A scratch folder (the current one) with an administrator's preset in
// admin/helioflux and an empty lab folder.
class LabPreset : public UiTest {
protected:
    // Every test starts with a preset whose table is "12" and whose user help file is "Lab.hlp",
    // values that differ from the built-in defaults so a test can tell which settings a start
    // took.
    void SetUp() override
    {
        UiTest::SetUp();
        root_ = dir;
        fs::permissions(root_, fs::perms(0755));  // as /etc is: every account may pass
        fs::create_directories(presetFolder());
        fs::create_directory(lab());
        // The record is zeroed, then given the defaults, so only the two fields set below differ
        // from a default record.
        config::OptionsRecord record{};
        config::fillDefaultOptions(record);
        config::setField(record.labTable, "12");
        config::setField(record.userHelpFile, "Lab.hlp");
        // Stops the test at once if the preset cannot be written, since every test below reads it.
        ASSERT_TRUE(config::writeOptionsFile(record, presetFolder().string()).ok());
    }
    fs::path presetFolder() const { return root_ / "admin" / "helioflux"; }
    fs::path lab() const { return root_ / "lab"; }
    // Searches only root_/admin; findPreset looks in its helioflux subfolder, which is where
    // presetFolder() is.
    app::Preset preset() const { return app::findPreset({(root_ / "admin").string()}); }

    // Runs the writer on `words` after --write-preset FOLDER, the password line on standard input.
    int write(const fs::path& folder, const QStringList& words, const std::string& input = {})
    {
        // The words form an argv with the program name first, so --write-preset and its folder
        // come before the test's own options.
        const app::StartOptions start = app::readStartOptions(
            QStringList{"helioflux", "--write-preset", QString::fromStdString(folder.string())} + words, "", "");
        // EXPECT rather than ASSERT because this helper returns a value; on a parse failure the
        // parser's message is printed and the writer still runs.
        EXPECT_EQ(start.action, app::StartOptions::Action::WritePreset) << start.message.toStdString();
        std::istringstream in(input);
        // Cleared so each call's messages are checked on their own and the newline counts in later
        // tests see one run only.
        errors_.clear();
        // Returns the writer's exit status: the tests expect 0 for a written preset, 2 for a value
        // the record cannot hold and 1 for an existing file that blocks the write.
        return app::writePreset(start.preset, in, errors_);
    }

    fs::path root_;
    // The messages of the last write() call.
    std::string errors_;
};

} // namespace

TEST_F(LabPreset, ThePresetIsTheFirstUsableOneOfTheXdgFolders)
{
    using Folders = std::vector<std::string>;
    // An empty list gives the single default folder.
    EXPECT_EQ(app::configFolders(""), Folders{"/etc/xdg"});
    // Relative entries and empty entries between colons are dropped, and the remaining absolute
    // folders keep their order.
    EXPECT_EQ(app::configFolders("relative:/etc/site::/etc/xdg"), (Folders{"/etc/site", "/etc/xdg"}));
    // When every entry is dropped, the default folder is used again.
    EXPECT_EQ(app::configFolders("relative"), Folders{"/etc/xdg"});

    // A folder without one is passed over silently; a folder named sunopts.ini
    // does not hide the preset of the next one, but is told of.
    const std::string empty = (root_ / "empty").string(), odd = (root_ / "odd").string(),
                      admin = (root_ / "admin").string();
    fs::create_directories(root_ / "empty" / "helioflux");
    // sunopts.ini is made as a folder here, so this preset exists but cannot be read.
    fs::create_directories(root_ / "odd" / "helioflux" / "sunopts.ini");
    // The folders are searched in the order given, and the first usable preset wins.
    const app::Preset found = app::findPreset({empty, odd, admin});
    ASSERT_TRUE(found.record);
    EXPECT_EQ(found.file, (presetFolder() / "sunopts.ini").string());
    EXPECT_EQ(config::fieldText(found.record->labTable), "12");
    // Only the unreadable preset counts as a problem; the folder with no preset adds none.
    ASSERT_EQ(found.problems.size(), 1u);
    EXPECT_EQ(found.problems[0].file, odd + "/helioflux/sunopts.ini");
    // A problem in an earlier folder does not make the result unusable once a later folder
    // supplies a record.
    EXPECT_FALSE(found.unusable());

    const app::Preset none = app::findPreset({empty});
    EXPECT_FALSE(none.record);
    // Having no preset at all is not the same as an unusable one: no record and no complaint.
    EXPECT_FALSE(none.unusable());
}

TEST_F(LabPreset, ANewLabFolderTakesItsFirstOptionsFromThePreset)
{
    // Constructing the window on an empty lab folder is what copies the preset into it.
    const app::MainWindow main(lab().string(), preset());
    EXPECT_EQ(readAll(lab() / "sunopts.ini"), readAll(presetFolder() / "sunopts.ini"));
    // The lab folder holds sunopts.ini and nothing else.
    EXPECT_EQ(std::distance(fs::directory_iterator(lab()), {}), 1) << "a staging file was left behind";
    // The login table comes from the preset's labTable, "12".
    EXPECT_EQ(main.login.tableNumber, "12");
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(LabPreset, ALabFolderWithOptionsOfItsOwnKeepsThem)
{
    // Each case prepares the lab folder one way and states what the start must leave behind.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string sunoptsIni;  // what sunopts.ini reads after the start
        bool madeShared;         // the link's target is made, from the preset
    };
    // The raw bytes of a default record with the table "own", written as a lab's own sunopts.ini
    // so the start reads "own" back.
    const std::string own = [] {
        config::OptionsRecord r{};
        config::fillDefaultOptions(r);
        config::setField(r.labTable, "own");
        return std::string(reinterpret_cast<const char*>(&r), sizeof r);
    }();
    const std::string presetBytes = readAll(presetFolder() / "sunopts.ini");
    // In the capitals case no file named sunopts.ini exists afterwards, so its expected content is
    // left empty; in the link case the preset is written through the dangling link into
    // shared.ini.
    const Case cases[] = {
        {"a file of its own", [&](const fs::path& l) { std::ofstream(l / "sunopts.ini") << own; }, own, false},
        {"the name in capitals", [&](const fs::path& l) { std::ofstream(l / "SUNOPTS.INI") << own; }, "", false},
        {"a link to a shared file not made yet",
         [](const fs::path& l) { fs::create_symlink(l / "shared.ini", l / "sunopts.ini"); }, presetBytes, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty lab folder.
        fs::remove_all(lab());
        fs::create_directory(lab());
        c.make(lab());
        // A backup file is placed in every case to show that a start never overwrites or removes
        // it.
        std::ofstream(lab() / "sunopts.bak") << "the last saved settings";
        const app::MainWindow main(lab().string(), preset());
        // Only the dangling link takes the preset's "12"; a file of its own, under either
        // spelling, keeps "own".
        EXPECT_EQ(main.login.tableNumber, c.madeShared ? "12" : "own");
        // An empty expectation means there is no exactly named sunopts.ini to compare.
        if (!c.sunoptsIni.empty()) {
            EXPECT_EQ(readAll(lab() / "sunopts.ini"), c.sunoptsIni);
        }
        EXPECT_EQ(fs::exists(lab() / "shared.ini"), c.madeShared);
        EXPECT_EQ(readAll(lab() / "sunopts.bak"), "the last saved settings");
        // Two entries are the options file (either spelling) and the backup; the link case adds
        // the link's target shared.ini, for three.
        EXPECT_EQ(std::distance(fs::directory_iterator(lab()), {}), c.madeShared ? 3 : 2);
    }
}

TEST_F(LabPreset, ALabFolderWhereNoOptionsCanBeMadeRunsOnThePreset)
{
    // A lab folder named where a file is (root may write anywhere else): no sunopts.ini can be made.
    const fs::path notAFolder = root_ / "plain";
    // A plain file stands where the lab folder is named, so creating sunopts.ini inside it fails
    // with ENOTDIR.
    std::ofstream(notAFolder) << "a file";
    // The failure is reported both in a message box and on standard error; both are checked.
    testing::internal::CaptureStderr();
    const app::MainWindow main(notAFolder.string(), preset());
    const std::string told = testing::internal::GetCapturedStderr();
    // The start goes on with the preset's settings in memory.
    EXPECT_EQ(main.login.tableNumber, "12");
    ASSERT_EQ(ui().boxes.size(), 1u);
    const std::string expected = "Cannot save sunopts.ini in the lab folder " + notAFolder.string() +
                                 ": Not a directory.\nThe exercise runs on the preset's settings";
    // rfind at position 0 checks that the box text begins with the expected text.
    EXPECT_EQ(ui().boxes.back().text.rfind(expected, 0), 0u) << ui().boxes.back().text;
    // On standard error the same report stays on one line: the newline in the box text becomes a
    // space.
    EXPECT_NE(told.find("Not a directory. The exercise runs on the preset's settings"), std::string::npos) << told;
    // The plain file is left untouched.
    EXPECT_EQ(readAll(notAFolder), "a file");
}

TEST_F(LabPreset, AnUnusablePresetIsToldAndNothingIsWritten)
{
    // Each case replaces the preset file with something that cannot be read as a preset.
    const fs::path file = presetFolder() / "sunopts.ini";
    const std::string record = readAll(file);
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* reason;
    };
    // The written preset is 298 bytes, so 297 bytes is one byte short of a record; the device case
    // is a link that resolves to a character device.
    const Case cases[] = {
        {"too short", [&] { std::ofstream(file, std::ios::binary) << record.substr(0, 297); },
         "is not an options file of version 0.50."},
        {"a folder", [&] { fs::create_directory(file); }, "cannot be read: Is a directory."},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "cannot be read: it is not a regular file"},
        {"a device", [&] { fs::create_symlink("/dev/null", file); }, "cannot be read: it is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes whatever the previous case made, whether a file, folder, FIFO or link.
        fs::remove_all(file);
        c.make();
        // The fixture's message boxes persist across iterations, so they are cleared for each
        // case.
        ui().clear();
        const app::Preset found = preset();
        EXPECT_TRUE(found.unusable());
        testing::internal::CaptureStderr();
        const app::MainWindow main(lab().string(), found);
        const std::string told = testing::internal::GetCapturedStderr();
        // The built-in settings, in memory only: the next start takes the mended preset.
        EXPECT_TRUE(fs::is_empty(lab()));
        // The built-in settings have an empty table, unlike the preset's "12".
        EXPECT_EQ(main.login.tableNumber, "");
        ASSERT_EQ(ui().boxes.size(), 1u);
        const QString text = QString::fromStdString(ui().boxes.back().text);
        EXPECT_TRUE(text.contains(QString::fromStdString(file.string()))) << text.toStdString();
        EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
        EXPECT_TRUE(text.contains("writes no sunopts.ini")) << text.toStdString();
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
        // The report on standard error is a single line.
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    }
}

TEST_F(LabPreset, TheWriterStoresTheGivenValuesAndReadsBack)
{
    const fs::path folder = root_ / "etc" / "xdg" / "helioflux";
    // The password comes from standard input ("-"); only its first line is taken, so "second line"
    // is ignored.
    ASSERT_EQ(write(folder,
                    {"--table", "4b", "--password-file", "-", "--picture-folder", "pictures", "--picture",
                     "logo=Ours.bmp", "--picture", "title16=Zo\u00eb16.bmp", "--help-file", "user=Lab.hlp",
                     "--help-file", "on-help=", "--reminder", "Bye.sun"},
                    "S\u00e9cret 16 chars!\nsecond line\n"),
              0)
        << errors_;
    EXPECT_TRUE(errors_.empty()) << errors_;

    config::OptionsRecord record{};
    ASSERT_EQ(config::readOptionsFile(record, config::optionsVersion, folder.string()), config::OptionsReadStatus::Read);
    // Every written preset is one fixed-size record of 298 bytes.
    EXPECT_EQ(fs::file_size(folder / "sunopts.ini"), 298u);
    EXPECT_EQ(config::fieldText(record.labTable), "4b");
    EXPECT_EQ(config::currentPassword(record), "S\xe9" "cret 16 chars!");  // Latin-1, as the dialog stores it
    // A closing backslash is appended to the picture folder.
    EXPECT_EQ(config::fieldText(record.directoryPath), "pictures\\");
    EXPECT_EQ(config::fieldText(record.logo256File), "Ours.bmp");
    // Non-ASCII file names are stored as Latin-1 bytes, like the password: ë becomes the byte
    // 0xEB.
    EXPECT_EQ(config::fieldText(record.title16File), "Zo\xeb" "16.bmp");
    EXPECT_EQ(config::fieldText(record.userHelpFile), "Lab.hlp");
    // An empty value after the equals sign clears that help file.
    EXPECT_EQ(config::fieldText(record.onHelpFile), "");
    EXPECT_EQ(config::fieldText(record.reminderFile), "Bye.sun");
    EXPECT_EQ(config::fieldText(record.flowHelpFile), "FLSim.hlp");  // not given: the default

    // A second run changes what it is given and keeps the rest.
    ASSERT_EQ(write(folder, {"--table", "5"}), 0) << errors_;
    ASSERT_EQ(config::readOptionsFile(record, config::optionsVersion, folder.string()), config::OptionsReadStatus::Read);
    EXPECT_EQ(config::fieldText(record.labTable), "5");
    EXPECT_EQ(config::currentPassword(record), "S\xe9" "cret 16 chars!");
    EXPECT_EQ(config::fieldText(record.logo256File), "Ours.bmp");

    // From a password file, and a warning when the built-in password stays.
    std::ofstream(root_ / "password") << "Other\r\n";
    ASSERT_EQ(write(folder, {"--password-file", QString::fromStdString((root_ / "password").string())}), 0) << errors_;
    ASSERT_EQ(config::readOptionsFile(record, config::optionsVersion, folder.string()), config::OptionsReadStatus::Read);
    EXPECT_EQ(config::currentPassword(record), "Other");
    // A fresh folder with no password option still gets status 0, with only a warning.
    ASSERT_EQ(write(root_ / "fresh", {"--table", "1"}), 0);
    EXPECT_NE(errors_.find("keeps the built-in supervisor password"), std::string::npos) << errors_;
}

TEST_F(LabPreset, FileNamesStayBytes)
{
    // A folder whose name is not UTF-8 is the folder named, and the message shows its byte escaped.
    const std::string odd = root_.string() + "/lab\xE9\x01";
    const QString name = app::decodeFileName(odd);
    // Decoding then encoding gives back the same bytes, so the writer addresses the folder that
    // was named.
    EXPECT_EQ(app::encodeFileName(name), odd);
    // No --password-file, so the empty standard input is never read.
    const app::StartOptions start = app::readStartOptions({"helioflux", "--write-preset", name}, "", "");
    std::istringstream in;
    errors_.clear();
    ASSERT_EQ(app::writePreset(start.preset, in, errors_), 0) << errors_;
    EXPECT_TRUE(fs::exists(odd + "/sunopts.ini"));
    // The message shows the odd bytes as \xE9 and \x01 escapes instead of writing them raw.
    EXPECT_NE(errors_.find("lab\\xE9\\x01/sunopts.ini"), std::string::npos) << errors_;
}

TEST_F(LabPreset, TheWriterRefusesValuesTheRecordCannotHold)
{
    const fs::path folder = root_ / "preset";
    struct Case {
        const char* name;
        QStringList words;
        std::string input;
        std::string mention;
    };
    // Eighty characters leave no room for the backslash the writer appends to the picture folder.
    const QString eighty(80, 'p');
    // The 256-byte line passes the line limit and reaches the 16-character check, while 257 bytes
    // or a line with no newline stop at the limit; /dev/zero shows that reading ends there instead
    // of running on.
    const Case cases[] = {
        {"table of five", {"--table", "12345"}, "", "--table holds at most 4 characters"},
        {"name of thirteen", {"--reminder", "Reminder1.sun"}, "", "--reminder holds at most 12"},
        {"help name of thirteen", {"--help-file", "flow=FlowSim12.hlp"}, "", "--help-file flow holds at most 12"},
        {"a name with a folder", {"--picture", "logo=../x.bmp"}, "", "plain file name"},
        {"unknown help key", {"--help-file", "intro=x.hlp"}, "", "KEY one of on-help"},
        {"picture without a key", {"--picture", "x.bmp"}, "", "--picture takes KEY=NAME"},
        {"outside Latin-1", {"--table", "\u20ac1"}, "", "Latin-1"},
        {"a control character", {"--reminder", "a\tb.sun"}, "", "control character"},
        {"picture folder without room", {"--picture-folder", eighty}, "", "no room for the closing separator"},
        {"password of seventeen", {"--password-file", "-"}, "seventeen chars!!\n", "more than 16 characters"},
        {"password outside Latin-1", {"--password-file", "-"}, "Qz\u20ac\n", "cannot store"},
        {"password with a control character", {"--password-file", "-"}, "Qy\tZ\n", "cannot store"},
        {"empty password", {"--password-file", "-"}, "\n", "the password is empty"},
        {"no password line", {"--password-file", "-"}, "", "holds no password line"},
        {"endless line", {"--password-file", "-"}, std::string(100000, 'x'), "longer than 256 bytes"},
        {"line of 257 bytes", {"--password-file", "-"}, std::string(257, 'x') + "\n", "longer than 256 bytes"},
        {"line of 256 bytes", {"--password-file", "-"}, std::string(256, 'x') + "\n", "more than 16 characters"},
        {"zeros without end", {"--password-file", "/dev/zero"}, "", "/dev/zero: the first line is longer than 256"},
        {"a folder", {"--password-file", "/"}, "", "--password-file /: cannot read it: Is a directory"},
        {"missing password file", {"--password-file", "/nonexistent/pw"}, "",
         "--password-file /nonexistent/pw: cannot read it: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Status 2 marks a value the record cannot hold, as opposed to 1 for an existing file that
        // blocks the write.
        EXPECT_EQ(write(folder, c.words, c.input), 2);
        EXPECT_NE(errors_.find(c.mention), std::string::npos) << errors_;
        EXPECT_NE(errors_.find("nothing was written"), std::string::npos) << errors_;
        // The check comes before anything is written, so no preset file appears.
        EXPECT_FALSE(fs::exists(folder / "sunopts.ini"));
        EXPECT_EQ(std::count(errors_.begin(), errors_.end(), '\n'), 1) << errors_;
        // The password is never shown, not even a part of it.
        for (const char* secret : {"seventeen", "Qz", "Qy", "xxxx"})
            EXPECT_EQ(errors_.find(secret), std::string::npos) << errors_;
    }
}

TEST_F(LabPreset, TheWriterStartsOverOnlyWhenToldTo)
{
    // An existing file that cannot be the starting point is refused, with nothing
    // written, unless --start-over: a blank record is never written.
    const fs::path folder = root_ / "preset";
    // An existing file of another version can be replaced with --start-over; a FIFO cannot be
    // replaced even then.
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* mention;
        bool replaceable;  // a save can keep it as the backup
    };
    const Case cases[] = {
        {"another version", [&] { std::ofstream(folder / "sunopts.ini") << "not an options file"; },
         "is not an options file of version 0.50; nothing was written. Give --start-over", true},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo((folder / "sunopts.ini").c_str(), 0600), 0); },
         "cannot read " , false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directory(folder);
        c.make();
        // The file's type is recorded so the test can show that a refused run left it as it was.
        const auto before = fs::status(folder / "sunopts.ini").type();
        // Without --start-over both cases are refused with status 1.
        EXPECT_EQ(write(folder, {"--table", "3"}), 1);
        EXPECT_NE(errors_.find(c.mention), std::string::npos) << errors_;
        EXPECT_EQ(fs::status(folder / "sunopts.ini").type(), before);
        // No backup or staging file is left next to the refused one.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);

        if (!c.replaceable) {
            // Even with --start-over the FIFO is not replaced, and the run still returns 1.
            EXPECT_EQ(write(folder, {"--table", "3", "--start-over"}), 1);
            EXPECT_NE(errors_.find("cannot write"), std::string::npos) << errors_;
            EXPECT_EQ(fs::status(folder / "sunopts.ini").type(), before);
            continue;
        }
        // With --start-over the record begins from the defaults, and only the table given is
        // changed.
        ASSERT_EQ(write(folder, {"--table", "3", "--start-over"}), 0) << errors_;
        config::OptionsRecord record{};
        ASSERT_EQ(config::readOptionsFile(record, config::optionsVersion, folder.string()),
                  config::OptionsReadStatus::Read);
        EXPECT_EQ(config::fieldText(record.labTable), "3");
        EXPECT_EQ(config::fieldText(record.logo256File), "TAVILogo.bmp");  // the defaults, not a blank record
    }
}

TEST_F(LabPreset, TheWrittenPresetIsReadableByEveryAccountWhateverTheUmask)
{
    const fs::path folder = root_ / "made" / "xdg" / "helioflux";
    // The scratch root is closed to other accounts to provoke the reachability warning.
    fs::permissions(root_, fs::perms(0700));
    // umask returns the previous mask, which is restored before the ASSERT so that an early return
    // cannot leave 077 set for later tests.
    const mode_t previous = ::umask(077);
    const int status = write(folder, {"--table", "3"});
    ::umask(previous);
    ASSERT_EQ(status, 0) << errors_;
    // The folders the writer creates, and the file, are opened to every account despite the umask
    // of 077.
    for (const fs::path& made : {root_ / "made", root_ / "made" / "xdg", folder})
        EXPECT_EQ(fs::status(made).permissions(), fs::perms(0755)) << made;
    EXPECT_EQ(fs::status(folder / "sunopts.ini").permissions(), fs::perms(0644));
    // The folder above it was made by the test, 0700: the students could not reach the preset.
    EXPECT_NE(errors_.find("warning: other accounts cannot read"), std::string::npos) << errors_;
    // The warning names the folder that blocks the way, here the scratch root.
    EXPECT_NE(errors_.find(root_.string()), std::string::npos) << errors_;

    // A folder above that others may pass but not list is no obstacle; the preset's own folder must be listed.
    fs::permissions(root_, fs::perms(0711));
    ASSERT_EQ(write(folder, {"--table", "4"}), 0) << errors_;
    EXPECT_EQ(errors_.find("warning: other accounts cannot read"), std::string::npos) << errors_;
    // The preset's own folder must be listable; at 0711 the run still returns 0 but warns that the
    // folder is closed.
    fs::permissions(folder, fs::perms(0711));
    ASSERT_EQ(write(folder, {"--table", "5"}), 0) << errors_;
    EXPECT_NE(errors_.find("since the folder " + folder.string() + " is closed"), std::string::npos) << errors_;
}

TEST_F(LabPreset, PresetValuesBelongToTheWriter)
{
    // These options are accepted only together with --write-preset; a normal start fails and
    // points there.
    for (const char* option : {"--table", "--password-file", "--reminder"}) {
        SCOPED_TRACE(option);
        const app::StartOptions start = app::readStartOptions({"helioflux", option, "x"}, "", "");
        EXPECT_EQ(start.action, app::StartOptions::Action::Fail);
        EXPECT_TRUE(start.message.contains("--write-preset")) << start.message.toStdString();
    }
    // The password is never a command-line value.
    EXPECT_EQ(app::readStartOptions({"helioflux", "--write-preset", "d", "--password", "x"}, "", "").action,
              app::StartOptions::Action::Fail);
}
