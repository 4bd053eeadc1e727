// The installed program, started the way the desktop entry starts it, from an
// empty folder with a scratch XDG data home. Not part of ctest: the install
// check runs it with HELIOFLUX_INSTALLED_PREFIX naming an installed prefix.
#include "support/files/dib_image.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// This pair is the client-area size the installed logo's pixels are taken at for the comparison
// with the snapshot.
constexpr int clientWidth = 633;
constexpr int clientHeight = 436;
// Byte offset in the 298-byte options record where the tests write a table number. The "12\0"
// written there and the "9\0" read back show it holds NUL-ended text.
constexpr std::size_t labTableOffset = 293;

// Reads the whole file as bytes. A file that cannot be opened yields an empty string, because the
// iterator on a failed stream starts at its end.
std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class InstalledProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // When the variable is unset or empty the test is skipped. root_ then stays empty, which
        // TearDown checks before removing anything.
        const char* prefix = std::getenv("HELIOFLUX_INSTALLED_PREFIX");
        if (!prefix || !*prefix) GTEST_SKIP() << "HELIOFLUX_INSTALLED_PREFIX names no installed prefix";
        prefix_ = prefix;
        char pattern[] = "/tmp/helioflux-installed-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        // start becomes the working folder, data becomes XDG_DATA_HOME and home becomes HOME.
        // Several tests check that start and home stay empty.
        for (const char* folder : {"start", "data", "home"}) fs::create_directory(root_ / folder);
    }
    void TearDown() override
    {
        if (!root_.empty()) fs::remove_all(root_);
    }

    // The command of the installed desktop entry, its program taken from the prefix.
    QStringList desktopCommand() const
    {
        std::ifstream entry(prefix_ / "share/applications/org.helioflux.Helioflux.desktop");
        std::string line;
        while (std::getline(entry, line))
            if (line.rfind("Exec=", 0) == 0) break;
        // The five characters of "Exec=" are dropped and the rest is split on whitespace. Only the
        // first word gets the prefix's bin folder put in front, so a word helioflux becomes
        // prefix/bin/helioflux and the installed binary runs rather than one found on PATH.
        std::istringstream words(line.substr(5));
        QStringList command;
        for (std::string word; words >> word;)
            command << QString::fromStdString(command.isEmpty() ? (prefix_ / "bin" / word).string() : word);
        return command;
    }

    // Runs `command` from the empty start folder, as a desktop session would,
    // with `extra` in the environment; returns the exit status.
    int run(QStringList command, const std::vector<std::pair<QString, QString>>& extra = {},
            const QByteArray& input = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Any HELIOFLUX_LAB_FOLDER from the outer environment is dropped, so only a test's own
        // extra entries can name the lab folder.
        environment.remove("HELIOFLUX_LAB_FOLDER");
        environment.insert("XDG_DATA_HOME", QString::fromStdString((root_ / "data").string()));
        environment.insert("HOME", QString::fromStdString((root_ / "home").string()));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // The extra entries are applied last, so they override the defaults above; for example, an
        // empty QT_QPA_PLATFORM removes the offscreen platform.
        for (const auto& [name, value] : extra) environment.insert(name, value);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(QString::fromStdString((root_ / "start").string()));
        const QString program = command.takeFirst();
        process.start(program, command);
        // The input is written and the write channel then closed, so a program reading standard
        // input, as with --password-file -, sees its end.
        process.write(input);
        process.closeWriteChannel();
        // After 60 seconds the process is killed and a failure recorded, but its output is still
        // collected for the messages.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "the program did not end";
        }
        output_ = process.readAllStandardOutput().toStdString();
        errors_ = process.readAllStandardError().toStdString();
        // A crash or a kill gives -1, which is never an exit code these tests expect.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QStringList snapshotCommand() const
    {
        // The snapshot file goes in the scratch root, outside the start folder, so the start
        // folder stays empty.
        return desktopCommand() << "--write-snapshot" << QString::fromStdString((root_ / "shot.png").string());
    }

    fs::path prefix_, root_;
    std::string output_, errors_;
};

} // namespace

TEST_F(InstalledProgram, DesktopEntryStartsInThePerUserLabFolderAndShowsTheInstalledLogo)
{
    // The desktop entry's Exec line must be the program plus exactly one argument.
    ASSERT_EQ(desktopCommand().size(), 2) << "Exec of the desktop entry: " << desktopCommand().join(' ').toStdString();
    ASSERT_EQ(run(snapshotCommand()), 0) << errors_;

    const fs::path lab = root_ / "data" / "helioflux";
    // The first start creates the 298-byte options file in the per-user lab folder under
    // XDG_DATA_HOME.
    EXPECT_EQ(fs::file_size(lab / "sunopts.ini"), 298u);
    EXPECT_TRUE(fs::is_empty(root_ / "start")) << "the start folder was written to";
    EXPECT_TRUE(fs::is_empty(root_ / "home")) << "the home folder was written to";

    // The logo, read from the installed data folder: the lab folder holds none.
    EXPECT_FALSE(fs::exists(lab / "TAVILogo.bmp"));
    support::DibImage logo;
    support::loadDib((prefix_ / "share/helioflux/TAVILogo.bmp").string(), logo);
    ASSERT_TRUE(logo.loaded);
    const support::DibPixels expected = support::dibPixels(logo, clientWidth, clientHeight);
    const QImage shown(QString::fromStdString((root_ / "shot.png").string()));
    ASSERT_GE(shown.width(), expected.width);
    ASSERT_GE(shown.height(), expected.height);
    // Differing pixels are counted rather than stopping at the first one, so a failure shows how
    // many differ.
    int differing = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            if ((shown.pixel(x, y) | 0xFF000000u) != expected.rgb[std::size_t(y) * std::size_t(expected.width) + std::size_t(x)])
                ++differing;
    EXPECT_EQ(differing, 0);
}

TEST_F(InstalledProgram, SecondStartKeepsTheSupervisorsSettings)
{
    ASSERT_EQ(run(snapshotCommand()), 0) << errors_;
    const fs::path options = root_ / "data" / "helioflux" / "sunopts.ini";
    std::string record = readAll(options);
    ASSERT_EQ(record.size(), 298u);
    // The length-taking string constructor keeps the NUL; a plain literal would stop before it.
    record.replace(labTableOffset, 3, std::string("12\0", 3));  // as the supervisor's options dialog saves it
    // The temporary ofstream truncates the file and writes the changed record back.
    std::ofstream(options, std::ios::binary) << record;

    ASSERT_EQ(run(snapshotCommand()), 0) << errors_;
    // The second start must leave the edited record byte for byte and write no backup beside it.
    EXPECT_EQ(readAll(options), record);
    EXPECT_FALSE(fs::exists(options.parent_path() / "sunopts.bak"));
}

TEST_F(InstalledProgram, VariableOrOptionNamesTheLabFolder)
{
    // This folder does not exist yet; the program is expected to create it when the variable names
    // it.
    const QString shared = QString::fromStdString((root_ / "shared" / "lab").string());
    ASSERT_EQ(run(snapshotCommand(), {{"HELIOFLUX_LAB_FOLDER", shared}}), 0) << errors_;
    EXPECT_TRUE(fs::exists(root_ / "shared" / "lab" / "sunopts.ini"));
    // When a lab folder is named, no per-user folder under XDG_DATA_HOME is created.
    EXPECT_FALSE(fs::exists(root_ / "data" / "helioflux"));

    QStringList own = snapshotCommand();
    own << "--lab-folder" << "own";  // relative to the start folder
    // The option is given together with the variable, and the lab folder named by the option is
    // the one used.
    ASSERT_EQ(run(own, {{"HELIOFLUX_LAB_FOLDER", shared}}), 0) << errors_;
    EXPECT_TRUE(fs::exists(root_ / "start" / "own" / "sunopts.ini"));
}

TEST_F(InstalledProgram, WithoutOptionsItWorksInTheCurrentFolder)
{
    // The binary is started directly, without the desktop entry's argument, and is expected to
    // work in its start folder.
    const QString program = QString::fromStdString((prefix_ / "bin" / "helioflux").string());
    ASSERT_EQ(run({program, "--write-snapshot", QString::fromStdString((root_ / "shot.png").string())}), 0) << errors_;
    EXPECT_TRUE(fs::exists(root_ / "start" / "sunopts.ini"));
    EXPECT_FALSE(fs::exists(root_ / "data" / "helioflux"));
}

TEST_F(InstalledProgram, ALabFolderThatCannotBeUsedEndsTheStartWithItsReason)
{
    // Without a display the reason goes to standard error alone.
    const std::vector<std::pair<QString, QString>> noDisplay = {
        {"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
    const QString share = QString::fromStdString((prefix_ / "share").string());
    auto installedData = noDisplay;
    // Pointing XDG_DATA_HOME at the installed share folder makes the per-user lab folder the
    // installed data folder itself. The program must refuse it with exit status 1, name the path
    // and the reason on standard error, and leave no options file there.
    installedData.push_back({"XDG_DATA_HOME", share});
    EXPECT_EQ(run(desktopCommand(), installedData), 1);
    EXPECT_NE(errors_.find((share + "/helioflux").toStdString()), std::string::npos) << errors_;
    EXPECT_NE(errors_.find("installed data folder"), std::string::npos) << errors_;
    EXPECT_FALSE(fs::exists(prefix_ / "share" / "helioflux" / "sunopts.ini"));

    auto homeless = noDisplay;
    homeless.push_back({"XDG_DATA_HOME", ""});
    homeless.push_back({"HOME", ""});
    // With both XDG_DATA_HOME and HOME empty there is no per-user folder to use, and the reason
    // names HOME.
    EXPECT_EQ(run(desktopCommand(), homeless), 1);
    EXPECT_NE(errors_.find("HOME is not set"), std::string::npos) << errors_;
    EXPECT_TRUE(fs::is_empty(root_ / "start"));
}

TEST_F(InstalledProgram, TheAdministratorsPresetGivesANewLabFolderItsFirstOptions)
{
    const QString program = QString::fromStdString((prefix_ / "bin" / "helioflux").string());
    const fs::path preset = root_ / "config" / "helioflux" / "sunopts.ini";
    // --write-preset writes an options file into the named folder with table 9, reading the
    // password from standard input because of "-", with no display available.
    ASSERT_EQ(run({program, "--write-preset", QString::fromStdString(preset.parent_path().string()), "--table", "9",
                   "--password-file", "-"},
                  {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}}, "Lab secret\n"),
              0)
        << errors_;
    ASSERT_EQ(fs::file_size(preset), 298u);
    // At the table offset, the 9 is followed by its NUL.
    EXPECT_EQ(readAll(preset).substr(labTableOffset, 2), std::string("9\0", 2));

    // XDG_CONFIG_DIRS points at the scratch config folder, where the program finds
    // helioflux/sunopts.ini as its preset.
    const std::vector<std::pair<QString, QString>> configured = {
        {"XDG_CONFIG_DIRS", QString::fromStdString((root_ / "config").string())}};
    ASSERT_EQ(run(snapshotCommand(), configured), 0) << errors_;
    const fs::path options = root_ / "data" / "helioflux" / "sunopts.ini";
    // A new lab folder starts with an exact copy of the preset.
    EXPECT_EQ(readAll(options), readAll(preset));

    // The lab folder's own file is never replaced by the preset.
    std::string own = readAll(options);
    own.replace(labTableOffset, 3, std::string("12\0", 3));
    std::ofstream(options, std::ios::binary) << own;
    ASSERT_EQ(run(snapshotCommand(), configured), 0) << errors_;
    EXPECT_EQ(readAll(options), own);
}

TEST_F(InstalledProgram, HelpAndVersionNeedNoDisplay)
{
    const QString program = QString::fromStdString((prefix_ / "bin" / "helioflux").string());
    // The xcb platform with an empty DISPLAY would fail if a display were opened, so status 0
    // shows that --version and --help do without one.
    EXPECT_EQ(run({program, "--version"}, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ""}}), 0) << errors_;
    EXPECT_EQ(output_.rfind("helioflux ", 0), 0u) << output_;
    EXPECT_EQ(run({program, "--help"}, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ""}}), 0) << errors_;
    EXPECT_NE(output_.find("--lab-folder <DIR>"), std::string::npos) << output_;
    // An unknown option ends with status 2, the option is named on standard error, and the start
    // folder stays empty.
    EXPECT_EQ(run({program, "--no-such-option"}), 2);
    EXPECT_NE(errors_.find("no-such-option"), std::string::npos) << errors_;
    EXPECT_TRUE(fs::is_empty(root_ / "start"));
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
