#include "app/lab_preset.h"
#include "app/start_options.h"
#include "config/options_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;
using Result = app::PresetCopy::Result;

namespace {

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A scratch folder with an administrator's preset in admin/helioflux.
class LabPreset : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/helioflux-preset-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        fs::create_directories(presetFolder());
        fs::create_directory(lab());
        config::OptionsRecord record{};
        config::fillDefaultOptions(record);
        config::setField(record.labTable, "12");
        config::setField(record.userHelpFile, "Lab.hlp");
        ASSERT_TRUE(config::writeOptionsFile(record, presetFolder().string()).ok());
    }
    void TearDown() override
    {
        if (!root_.empty()) fs::remove_all(root_);
    }
    fs::path presetFolder() const { return root_ / "admin" / "helioflux"; }
    fs::path lab() const { return root_ / "lab"; }

    // Runs the writer on `words` after --write-preset FOLDER, the password line on standard input.
    int write(const fs::path& folder, const QStringList& words, const std::string& input = {})
    {
        const app::StartOptions start = app::readStartOptions(
            QStringList{"helioflux", "--write-preset", QString::fromStdString(folder.string())} + words, "", "");
        EXPECT_EQ(start.action, app::StartOptions::Action::WritePreset) << start.message.toStdString();
        std::istringstream in(input);
        errors_.clear();
        return app::writePreset(start.preset, in, errors_);
    }

    fs::path root_;
    std::string errors_;
};

} // namespace

TEST_F(LabPreset, ConfigFoldersFollowTheXdgRules)
{
    using Folders = std::vector<std::string>;
    EXPECT_EQ(app::configFolders(""), Folders{"/etc/xdg"});
    EXPECT_EQ(app::configFolders("relative:/etc/site::/etc/xdg"), (Folders{"/etc/site", "/etc/xdg"}));
    EXPECT_EQ(app::configFolders("relative"), Folders{"/etc/xdg"});

    // The first folder that holds a preset wins; one without is passed over.
    const std::string empty = (root_ / "empty").string(), admin = (root_ / "admin").string();
    fs::create_directories(root_ / "empty" / "helioflux");
    EXPECT_EQ(app::findPresetFolder({empty, admin}), presetFolder().string());
    EXPECT_EQ(app::findPresetFolder({empty}), "");
}

TEST_F(LabPreset, ANewLabFolderTakesItsFirstOptionsFromThePreset)
{
    const app::PresetCopy copy = app::copyPreset(presetFolder().string(), lab().string());
    EXPECT_EQ(copy.result, Result::Copied) << copy.message;
    EXPECT_EQ(readAll(lab() / "sunopts.ini"), readAll(presetFolder() / "sunopts.ini"));
    EXPECT_EQ(std::distance(fs::directory_iterator(lab()), {}), 1) << "a staging file was left behind";

    config::OptionsRecord record{};
    ASSERT_EQ(config::readOptionsFile(record, config::optionsVersion, lab().string()), config::OptionsReadStatus::Read);
    EXPECT_EQ(config::fieldText(record.labTable), "12");
}

TEST_F(LabPreset, ALabFolderWithOptionsOfItsOwnKeepsThem)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a file of its own", [](const fs::path& lab) { std::ofstream(lab / "sunopts.ini") << "the lab's own"; }},
        {"the name in capitals", [](const fs::path& lab) { std::ofstream(lab / "SUNOPTS.INI") << "the lab's own"; }},
        {"a link to a shared file not made yet",
         [](const fs::path& lab) { fs::create_symlink(lab / "shared.ini", lab / "sunopts.ini"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(lab());
        fs::create_directory(lab());
        c.make(lab());
        const auto before = fs::directory_iterator(lab())->path();
        const std::string content = fs::is_symlink(before) ? "" : readAll(before);

        EXPECT_EQ(app::copyPreset(presetFolder().string(), lab().string()).result, Result::Kept);
        EXPECT_EQ(std::distance(fs::directory_iterator(lab()), {}), 1);
        if (!fs::is_symlink(before)) {
            EXPECT_EQ(readAll(before), content);
        }
        EXPECT_FALSE(fs::exists(lab() / "shared.ini"));
    }
}

TEST_F(LabPreset, AnUnusablePresetIsNotCopied)
{
    std::string record = readAll(presetFolder() / "sunopts.ini");
    std::ofstream(presetFolder() / "sunopts.ini", std::ios::binary) << record.substr(0, 297);
    const app::PresetCopy copy = app::copyPreset(presetFolder().string(), lab().string());
    EXPECT_EQ(copy.result, Result::Unusable);
    EXPECT_NE(copy.message.find((presetFolder() / "sunopts.ini").string()), std::string::npos) << copy.message;
    EXPECT_TRUE(fs::is_empty(lab()));

    EXPECT_EQ(app::copyPreset("", lab().string()).result, Result::NoPreset);
}

TEST_F(LabPreset, TheWriterStoresTheGivenValuesAndReadsBack)
{
    const fs::path folder = root_ / "etc" / "xdg" / "helioflux";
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
    EXPECT_EQ(fs::file_size(folder / "sunopts.ini"), 298u);
    EXPECT_EQ(config::fieldText(record.labTable), "4b");
    EXPECT_EQ(config::currentPassword(record), "S\xe9" "cret 16 chars!");  // Latin-1, as the dialog stores it
    EXPECT_EQ(config::fieldText(record.directoryPath), "pictures\\");
    EXPECT_EQ(config::fieldText(record.logo256File), "Ours.bmp");
    EXPECT_EQ(config::fieldText(record.title16File), "Zo\xeb" "16.bmp");
    EXPECT_EQ(config::fieldText(record.userHelpFile), "Lab.hlp");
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
    ASSERT_EQ(write(root_ / "fresh", {"--table", "1"}), 0);
    EXPECT_NE(errors_.find("keeps the built-in supervisor password"), std::string::npos) << errors_;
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
    const QString eighty(80, 'p');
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
        {"password of seventeen", {"--password-file", "-"}, "seventeen chars!!\n", "at most 16"},
        {"empty password", {"--password-file", "-"}, "\n", "the password is empty"},
        {"no password line", {"--password-file", "-"}, "", "holds no password line"},
        {"unreadable password file", {"--password-file", "/nonexistent/pw"}, "", "cannot read /nonexistent/pw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(write(folder, c.words, c.input), 2);
        EXPECT_NE(errors_.find(c.mention), std::string::npos) << errors_;
        EXPECT_NE(errors_.find("nothing was written"), std::string::npos) << errors_;
        EXPECT_FALSE(fs::exists(folder / "sunopts.ini"));
    }

    // An existing file of another version is not taken as the starting point.
    fs::create_directory(folder);
    std::ofstream(folder / "sunopts.ini") << "not an options file";
    EXPECT_EQ(write(folder, {"--table", "3"}), 1);
    EXPECT_NE(errors_.find("not an options file"), std::string::npos) << errors_;
    EXPECT_EQ(readAll(folder / "sunopts.ini"), "not an options file");
}

TEST_F(LabPreset, PresetValuesBelongToTheWriter)
{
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
