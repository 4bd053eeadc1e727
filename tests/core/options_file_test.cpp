/*
 * Tests how the options record is laid out, scrambled, read and saved, each test in its own
 * temporary folder. writeOptionsFile keeps the previous sunopts.ini as a backup, and the tests
 * hold it to that through failed writes, unreadable or read-only files, temporary files of other
 * accounts and of ended processes, symbolic links, letter case and SIGKILL in mid-save. Cases that
 * depend on the account run the code in a child process through runInChild, as another account
 * when the test runs as root, and compare the text the child returns. readOptionsFile is checked
 * for length and version, and the password and text fields for their fixed widths.
 */
#include "config/options_file.h"
#include "child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace support;
using namespace config;
namespace fs = std::filesystem;

namespace {

// Gives each test its own folder from mkdtemp and removes it afterwards; the helpers read and
// write raw bytes under it.
class OptionsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/helioflux-options-XXXXXX";
        // mkdtemp creates the folder with a unique name in place of the Xs; the name is copied
        // into dir before pattern goes out of scope.
        dir = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const char* name) const { return dir + "/" + name; }
    std::string contents(const char* name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        // Reads the whole file as bytes; a file that cannot be opened reads as empty.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void writeBytes(const char* name, const std::string& bytes) const
    {
        // The temporary stream is flushed and closed at the end of the statement, before the code
        // under test opens the file.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    // The file format is the record's in-memory bytes, so files are compared with this byte for
    // byte.
    static std::string bytesOf(const OptionsRecord& r) { return {reinterpret_cast<const char*>(&r), sizeof r}; }
    // The bytes of the default record with a table number that tells it apart.
    static std::string record(const char* table)
    {
        OptionsRecord r;
        fillDefaultOptions(r);
        setField(r.labTable, table);
        return bytesOf(r);
    }
    static OptionsRecord recordOf(const std::string& bytes)
    {
        OptionsRecord r;
        std::memcpy(&r, bytes.data(), sizeof r);
        return r;
    }
    // The host as temporary names give it: dots and slashes are underscores.
    static std::string hostTag()
    {
        // One byte more than gethostname may fill, zeroed so the name stays terminated even when
        // truncated.
        char host[65] = {};
        ::gethostname(host, sizeof host - 1);
        std::string tag = host;
        for (char& c : tag)
            if (c == '.' || c == '/') c = '_';
        return tag;
    }
    // Names directly in the folder, used to check that no temporary or extra file is left.
    std::set<std::string> entries() const
    {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
        return names;
    }

    std::string dir;
};

} // namespace

// Each field is read with STREQ from its offset, which stops at the first zero byte, so each
// default must be terminated inside its field; from offset 94 on, the fields are 13 bytes apart.
TEST_F(OptionsFileTest, DefaultsAreLaidOutByteForByte)
{
    OptionsRecord r;
    fillDefaultOptions(r);
    const std::string bytes = bytesOf(r);
    struct Field { const char* name; std::size_t offset; const char* text; };
    const Field fields[] = {
        {"version", 0, "0.50"},
        {"folder", 13, ""},
        {"logo, 256 colours", 94, "TAVILogo.bmp"},
        {"logo, 16 colours", 107, "TAVILg16.bmp"},
        {"title, 256 colours", 120, "SunLab.bmp"},
        {"title, 16 colours", 133, "SunLab16.bmp"},
        {"help on help", 146, "TAVIHelp.hlp"},
        {"start help", 159, "SunStrt.hlp"},
        {"user help", 172, ""},
        {"interaction help", 185, "IntSim.hlp"},
        {"flow help", 198, "FLSim.hlp"},
        {"diffusion help", 211, "DFSim.hlp"},
        {"emission help", 224, "EMSim.hlp"},
        {"continuum help", 237, "CNSim.hlp"},
        {"experiment help", 250, "EXSim.hlp"},
        {"reminder", 263, "Reminder.sun"},
        {"lab table", 293, ""},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.name);
        EXPECT_STREQ(bytes.c_str() + f.offset, f.text) << f.offset;
    }
    // The default password, complemented, then the marker of a short group is absent (length 4).
    const std::string password = HELIOFLUX_DEFAULT_PASSWORD;
    // Bytes from 276 on hold the default password with each byte complemented.
    for (std::size_t i = 0; i < password.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(bytes[276 + i]), static_cast<unsigned char>(~password[i]));
    // Byte 292 holds the password's length.
    EXPECT_EQ(static_cast<unsigned char>(bytes[292]), password.size());
    EXPECT_EQ(currentPassword(r), password);
}

// The first save only creates sunopts.ini; the second moves the earlier contents into sunopts.bak.
TEST_F(OptionsFileTest, FirstWriteThenBackupOfThePrevious)
{
    OptionsRecord r;
    fillDefaultOptions(r);
    ASSERT_TRUE(writeOptionsFile(r, dir).ok());
    EXPECT_EQ(contents("sunopts.ini"), bytesOf(r));
    EXPECT_FALSE(fs::exists(path("sunopts.bak")));

    const std::string first = bytesOf(r);
    setField(r.labTable, "12");
    ASSERT_TRUE(writeOptionsFile(r, dir).ok());
    EXPECT_EQ(contents("sunopts.bak"), first);
    EXPECT_EQ(contents("sunopts.ini"), bytesOf(r));
}

TEST_F(OptionsFileTest, FailedWriteLeavesTheFileAsItWas)
{
    OptionsRecord r;
    fillDefaultOptions(r);
    ASSERT_TRUE(writeOptionsFile(r, dir).ok());
    setField(r.labTable, "9");
    ASSERT_TRUE(writeOptionsFile(r, dir).ok());
    const std::string before = contents("sunopts.ini");
    const std::string backup = contents("sunopts.bak");
    // A disk that takes no more than 100 bytes of a file: the new record cannot be written whole.
    const auto child = testing_support::runInChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // A file size limit of 100 bytes makes writing the record fail; SIGXFSZ is ignored just
        // above, so the write returns an error instead of the signal ending the child.
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        OptionsRecord changed = r;
        setField(changed.labTable, "10");
        const OptionsWriteResult result = writeOptionsFile(changed, dir);
        // The child's result comes back as text: the I/O result, then " backup" if the backup step
        // failed.
        return std::to_string(result.ioResult) + (result.backupFailed ? " backup" : "");
    }, false);
    ASSERT_TRUE(child.exited);
    // A disk write error with no backup failure, and both files keep their bytes.
    EXPECT_EQ(child.output, std::to_string(ioresult::diskWriteError));
    EXPECT_EQ(contents("sunopts.ini"), before);
    EXPECT_EQ(contents("sunopts.bak"), backup);
    EXPECT_EQ(entries(), (std::set<std::string>{"sunopts.bak", "sunopts.ini"}));  // no temporary file stays
}

TEST_F(OptionsFileTest, WriteIntoAMissingDirectoryReportsTheResult)
{
    OptionsRecord r;
    fillDefaultOptions(r);
    // A lab folder that does not exist gives pathNotFound.
    EXPECT_EQ(writeOptionsFile(r, dir + "/absent").ioResult, ioresult::pathNotFound);
}

// The reader gets Unreadable with reason 5 for a file it may not open; the default save that
// follows either refuses, reporting a backup failure and touching neither file, or moves the
// unreadable record whole into the backup and writes the defaults.
TEST_F(OptionsFileTest, AnOptionsFileTheUserCannotReadIsNeitherReadNorLost)
{
    const std::string supervisors = record("7");
    writeBytes("sunopts.ini", supervisors);
    writeBytes("sunopts.bak", record("6"));
    // Root's file of mode 600 for a student's account; for an ordinary user, a file of mode 000.
    const bool asOther = testing_support::runningAsRoot();
    ASSERT_EQ(::chmod(path("sunopts.ini").c_str(), asOther ? 0600 : 0000), 0);
    if (asOther) {
        // The folder is opened to everyone so the other account can create and rename files in it,
        // and the backup is handed to that account.
        ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);
        ASSERT_EQ(::chown(path("sunopts.bak").c_str(), testing_support::otherUid(), testing_support::otherGid()), 0);
    }
    const auto child = testing_support::runInChild([&] {
        OptionsRecord r{};
        IoResult reason = ioresult::ok;
        const OptionsReadStatus status = readOptionsFile(r, optionsVersion, dir, &reason);
        // What the supervisor's save then does.
        fillDefaultOptions(r);
        const OptionsWriteResult result = writeOptionsFile(r, dir);
        return std::to_string(static_cast<int>(status)) + " " + std::to_string(reason) + " " +
               std::to_string(result.ioResult) + (result.backupFailed ? " backup" : "");
    }, asOther);
    ASSERT_TRUE(child.exited);
    ::chmod(path("sunopts.bak").c_str(), 0600);
    ::chmod(path("sunopts.ini").c_str(), 0600);
    // The child's text for status Unreadable with reason 5, before the save's own result.
    const std::string unreadable = std::to_string(static_cast<int>(OptionsReadStatus::Unreadable)) + " 5 ";
    // A hard link to another account's file is refused (protected links), and it
    // cannot be copied: the save keeps its hands off. Where the link can be made,
    // the supervisor's record becomes the backup, whole.
    if (child.output == unreadable + "5 backup") {
        EXPECT_EQ(contents("sunopts.ini"), supervisors);
        EXPECT_EQ(contents("sunopts.bak"), record("6"));
    } else {
        ASSERT_EQ(child.output, unreadable + "0");
        // The save went ahead: the defaults in sunopts.ini and the unreadable record, intact, in
        // the backup.
        EXPECT_EQ(contents("sunopts.ini"), record(""));
        EXPECT_EQ(contents("sunopts.bak"), supervisors);
    }
    EXPECT_EQ(entries(), (std::set<std::string>{"sunopts.bak", "sunopts.ini"}));
}

// A backup marked read-only does not stop the save: the old sunopts.ini still replaces it.
TEST_F(OptionsFileTest, AReadOnlyBackupIsReplacedAllTheSame)
{
    writeBytes("sunopts.bak", record("1"));
    writeBytes("sunopts.ini", record("2"));
    ASSERT_EQ(::chmod(path("sunopts.bak").c_str(), 0444), 0);
    const bool asOther = testing_support::runningAsRoot();
    if (asOther) {
        // The student's own files in the student's own folder; only the backup is read-only.
        for (const char* name : {"", "/sunopts.bak", "/sunopts.ini"})
            ASSERT_EQ(::chown((dir + name).c_str(), testing_support::otherUid(), testing_support::otherGid()), 0);
    }
    const auto child = testing_support::runInChild([&] {
        const OptionsRecord r = recordOf(record("3"));
        return std::to_string(writeOptionsFile(r, dir).ioResult);
    }, asOther);
    ASSERT_TRUE(child.exited);
    EXPECT_EQ(child.output, "0");
    EXPECT_EQ(contents("sunopts.bak"), record("2"));
    EXPECT_EQ(contents("sunopts.ini"), record("3"));
}

// With no sunopts.ini there is nothing to back up, so the existing backup is left as it is.
TEST_F(OptionsFileTest, AnOldBackupStaysWhenThereIsNoOptionsFile)
{
    // The last settings anybody saved, when a student has removed sunopts.ini.
    writeBytes("sunopts.bak", record("1"));
    ASSERT_TRUE(writeOptionsFile(recordOf(record("2")), dir).ok());
    EXPECT_EQ(contents("sunopts.bak"), record("1"));
    EXPECT_EQ(contents("sunopts.ini"), record("2"));
}

// Deleting removes only sunopts.ini, and the next save, having nothing to back up, keeps the old
// backup.
TEST_F(OptionsFileTest, DeletingTheOptionsFileKeepsTheBackup)
{
    writeBytes("sunopts.ini", record("2"));
    writeBytes("sunopts.bak", record("1"));
    EXPECT_EQ(deleteOptionsFile(dir), ioresult::ok);
    EXPECT_EQ(entries(), (std::set<std::string>{"sunopts.bak"}));
    ASSERT_TRUE(writeOptionsFile(recordOf(record("3")), dir).ok());
    EXPECT_EQ(contents("sunopts.bak"), record("1"));
}

TEST_F(OptionsFileTest, TemporaryFilesOfAnotherAccountDoNotBlockTheSave)
{
    if (!testing_support::runningAsRoot()) GTEST_SKIP() << "needs root to make a file of another account";
    writeBytes("sunopts.ini", record("1"));
    // What another account left: the fixed name of earlier versions, and one of
    // today's names, made by a process that still runs (this one).
    const std::string foreign[] = {"sunopts.ini.new",
                                   "sunopts.ini." + hostTag() + "." + std::to_string(::getpid()) + "-AbCdEf.tmp"};
    // Written by the parent as root, so they belong to root while the child saves as the other
    // account.
    for (const std::string& name : foreign) writeBytes(name.c_str(), "not ours");
    // Lets the other account create files in the folder; sunopts.ini is handed to it on the next
    // line.
    ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);
    ASSERT_EQ(::chown(path("sunopts.ini").c_str(), testing_support::otherUid(), testing_support::otherGid()), 0);
    const auto child = testing_support::runInChild([&] {
        return std::to_string(writeOptionsFile(recordOf(record("2")), dir).ioResult);
    }, true);
    ASSERT_TRUE(child.exited);
    // The save succeeds beside the foreign files and leaves each as it was.
    EXPECT_EQ(child.output, "0");
    EXPECT_EQ(contents("sunopts.ini"), record("2"));
    EXPECT_EQ(contents("sunopts.bak"), record("1"));
    for (const std::string& name : foreign) EXPECT_EQ(contents(name.c_str()), "not ours") << name;
}

// Here the leftovers belong to the saving account and name a process that has ended, so the save
// removes them: the fixed name and the temporary names of both files.
TEST_F(OptionsFileTest, LeftoversOfOursAreRemoved)
{
    writeBytes("sunopts.ini", record("1"));
    // A process that has ended: its temporary files are leftovers.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    // A temporary name is the file name, the host tag, the process ID, a dash, six characters and
    // .tmp.
    const std::string stem = "." + hostTag() + "." + std::to_string(gone) + "-";
    const std::string leftovers[] = {"sunopts.ini.new", "sunopts.ini" + stem + "Xy12Zw.tmp",
                                     "sunopts.bak" + stem + "Qq34Rr.tmp"};
    for (const std::string& name : leftovers) writeBytes(name.c_str(), "half a record");
    // Names that only look alike stay.
    const std::string others[] = {"sunopts.ini.old", "sunopts.ini" + stem + "toolong1.tmp", "notes.txt"};
    for (const std::string& name : others) writeBytes(name.c_str(), "keep");
    ASSERT_TRUE(writeOptionsFile(recordOf(record("2")), dir).ok());
    std::set<std::string> expected{"sunopts.ini", "sunopts.bak"};
    expected.insert(std::begin(others), std::end(others));
    EXPECT_EQ(entries(), expected);
}

// sunopts.ini is a link into shared; the save writes through it, keeps the link and its text, and
// backs up the target beside it: table3.ini and table3 give table3.bak, t.bak gives t.bak.bak.
TEST_F(OptionsFileTest, ASymbolicLinkIsKeptAndItsTargetReplacedWithTheBackupBesideIt)
{
    fs::create_directory(path("shared"));
    struct Case {
        const char* name;
        const char* shared;  // the shared file, under the folder
        const char* backup;  // its backup, under the folder
        std::function<std::string()> linkTo;
        bool targetExists;
    };
    const Case cases[] = {
        {"relative link", "shared/table3.ini", "shared/table3.bak", [] { return std::string("shared/table3.ini"); }, true},
        {"absolute link", "shared/table3.ini", "shared/table3.bak", [this] { return path("shared/table3.ini"); }, true},
        {"link to a link", "shared/table3.ini", "shared/table3.bak",
         [this] { fs::create_symlink("table3.ini", path("shared/current.ini")); return std::string("shared/current.ini"); }, true},
        {"shared sunopts.ini", "shared/sunopts.ini", "shared/sunopts.bak", [] { return std::string("shared/sunopts.ini"); }, true},
        {"no extension", "shared/table3", "shared/table3.bak", [] { return std::string("shared/table3"); }, true},
        {"named .bak", "shared/t.bak", "shared/t.bak.bak", [] { return std::string("shared/t.bak"); }, true},
        {"dangling link", "shared/table3.ini", "shared/table3.bak", [] { return std::string("shared/table3.ini"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty shared folder and no sunopts.ini.
        fs::remove_all(path("shared"));
        fs::create_directory(path("shared"));
        fs::remove(path("sunopts.ini"));
        // The student's own stale backup, which must not receive the shared file's old bytes.
        writeBytes("sunopts.bak", record("0"));  // the student's own, stale
        if (c.targetExists) writeBytes(c.shared, record("1"));
        const std::string link = c.linkTo();
        fs::create_symlink(link, path("sunopts.ini"));
        ASSERT_TRUE(writeOptionsFile(recordOf(record("2")), dir).ok());
        EXPECT_TRUE(fs::is_symlink(path("sunopts.ini")));
        // The link's text is unchanged, relative or absolute as it was made.
        EXPECT_EQ(fs::read_symlink(path("sunopts.ini")).string(), link);
        EXPECT_EQ(contents(c.shared), record("2"));
        EXPECT_EQ(fs::exists(path(c.backup)), c.targetExists);
        if (c.targetExists) {
            EXPECT_EQ(contents(c.backup), record("1"));
        }
        EXPECT_EQ(contents("sunopts.bak"), record("0"));  // not the shared file's
        OptionsRecord read{};
        // Reading through the link gives the new record.
        EXPECT_EQ(readOptionsFile(read, optionsVersion, dir), OptionsReadStatus::Read);
        EXPECT_EQ(fieldText(read.labTable), "2");
    }
}

// For a link to a file on another file system, the backup is made beside the target there and none
// in the lab folder.
TEST_F(OptionsFileTest, ALinkToAnotherFileSystemKeepsTheBackupThere)
{
    struct stat here {}, shm {};
    // Skips unless /dev/shm exists and lies on a different device from the test folder.
    if (::stat(dir.c_str(), &here) != 0 || ::stat("/dev/shm", &shm) != 0 || here.st_dev == shm.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    char pattern[] = "/dev/shm/helioflux-shared-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string shared = std::string(pattern) + "/sunopts.ini";
    std::ofstream(shared, std::ios::binary) << record("1");
    fs::create_symlink(shared, path("sunopts.ini"));
    const OptionsWriteResult result = writeOptionsFile(recordOf(record("2")), dir);
    auto read = [](const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), {}};
    };
    // Both files are read and the shared folder removed before any assertion, since a failing
    // ASSERT returns at once and would leave the folder behind.
    const std::string target = read(shared), backup = read(std::string(pattern) + "/sunopts.bak");
    fs::remove_all(pattern);
    ASSERT_TRUE(result.ok()) << result.ioResult;
    EXPECT_TRUE(fs::is_symlink(path("sunopts.ini")));
    EXPECT_EQ(target, record("2"));
    EXPECT_EQ(backup, record("1"));
    EXPECT_FALSE(fs::exists(path("sunopts.bak")));
}

// A file whose name differs only in letter case is used for reading and saving, backup included,
// without creating lower-case twins; once the exact lower-case name exists it takes over for read,
// save and delete, and the other file is left alone.
TEST_F(OptionsFileTest, TheNameIsFoundInAnyLetterCaseAndTheExactOneWins)
{
    writeBytes("SUNOPTS.INI", record("7"));
    writeBytes("Sunopts.Bak", record("6"));
    OptionsRecord r{};
    ASSERT_EQ(readOptionsFile(r, optionsVersion, dir), OptionsReadStatus::Read);
    EXPECT_EQ(fieldText(r.labTable), "7");
    ASSERT_TRUE(writeOptionsFile(recordOf(record("8")), dir).ok());
    EXPECT_EQ(entries(), (std::set<std::string>{"SUNOPTS.INI", "Sunopts.Bak"}));  // no second file
    EXPECT_EQ(contents("SUNOPTS.INI"), record("8"));
    // The backup of the upper-case file goes into the existing mixed-case backup name.
    EXPECT_EQ(contents("Sunopts.Bak"), record("7"));

    writeBytes("sunopts.ini", record("9"));
    ASSERT_EQ(readOptionsFile(r, optionsVersion, dir), OptionsReadStatus::Read);
    EXPECT_EQ(fieldText(r.labTable), "9");
    ASSERT_TRUE(writeOptionsFile(recordOf(record("10")), dir).ok());
    EXPECT_EQ(contents("sunopts.ini"), record("10"));
    EXPECT_EQ(contents("SUNOPTS.INI"), record("8"));

    EXPECT_EQ(deleteOptionsFile(dir), ioresult::ok);
    EXPECT_FALSE(fs::exists(path("sunopts.ini")));
    EXPECT_TRUE(fs::exists(path("SUNOPTS.INI")));
}

// A non-empty folder at the backup's path makes the save fail with backupFailed set and backupName
// holding only the backup's file name; the options file and the folder stay as they were.
TEST_F(OptionsFileTest, ABackupThatCannotBeKeptStopsTheSaveAndIsNamed)
{
    // A folder cannot be replaced by the backup; a linked file's backup is named after it.
    struct Case { const char* name; const char* file; const char* backup; const char* link; };
    const Case cases[] = {
        {"sunopts.ini", "sunopts.ini", "sunopts.bak", nullptr},
        {"linked file", "shared/table3.ini", "shared/table3.bak", "shared/table3.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the whole test folder between cases.
        for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        fs::create_directory(path("shared"));
        if (c.link) fs::create_symlink(c.link, path("sunopts.ini"));
        writeBytes(c.file, record("1"));
        fs::create_directories(path(c.backup) + "/inside");
        const OptionsWriteResult result = writeOptionsFile(recordOf(record("2")), dir);
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.backupFailed);
        EXPECT_EQ(result.backupName, fs::path(c.backup).filename().string());
        EXPECT_EQ(contents(c.file), record("1"));
        EXPECT_TRUE(fs::is_directory(path(c.backup) + "/inside"));
    }
    // Checked after the last case, where sunopts.ini is the link.
    EXPECT_EQ(entries(), (std::set<std::string>{"shared", "sunopts.ini"}));  // no temporary file stays
}

// Deleting through a link removes the target and keeps the link, so the next save recreates the
// target through it.
TEST_F(OptionsFileTest, ADeletedLinkKeepsTheLink)
{
    writeBytes("table.ini", record("1"));
    fs::create_symlink("table.ini", path("sunopts.ini"));
    EXPECT_EQ(deleteOptionsFile(dir), ioresult::ok);
    EXPECT_TRUE(fs::is_symlink(path("sunopts.ini")));
    EXPECT_FALSE(fs::exists(path("table.ini")));
    ASSERT_TRUE(writeOptionsFile(recordOf(record("2")), dir).ok());
    EXPECT_EQ(contents("table.ini"), record("2"));
}

// A file at least as long as the record is read, trailing bytes ignored; a shorter one, or one
// whose version text differs in any way, even by a trailing blank, is Obsolete.
TEST_F(OptionsFileTest, ReadChecksLengthAndVersion)
{
    OptionsRecord good;
    fillDefaultOptions(good);
    setField(good.labTable, "7");
    const std::string valid = bytesOf(good);
    auto withVersion = [&](const char* v) {
        OptionsRecord r = good;
        setField(r.version, v);
        return bytesOf(r);
    };
    struct Case { const char* name; std::string bytes; OptionsReadStatus status; };
    const Case cases[] = {
        {"exact", valid, OptionsReadStatus::Read},
        {"longer", valid + "trailing bytes", OptionsReadStatus::Read},
        {"297 bytes", valid.substr(0, 297), OptionsReadStatus::Obsolete},
        {"0.5", withVersion("0.5"), OptionsReadStatus::Obsolete},
        {"0.51", withVersion("0.51"), OptionsReadStatus::Obsolete},
        {"blank after", withVersion("0.50 "), OptionsReadStatus::Obsolete},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes("sunopts.ini", c.bytes);
        OptionsRecord r{};
        EXPECT_EQ(readOptionsFile(r, optionsVersion, dir), c.status) << c.name;
        if (c.status == OptionsReadStatus::Read) {
            EXPECT_EQ(fieldText(r.labTable), "7");
        }
    }
    // No file at all reads as Missing.
    fs::remove(path("sunopts.ini"));
    OptionsRecord r{};
    EXPECT_EQ(readOptionsFile(r, optionsVersion, dir), OptionsReadStatus::Missing);
    // A lab folder named where a file is: there is no options file either, not an unreadable one.
    writeBytes("plain", "a file");
    int error = 0;
    // The last argument receives an error number; a lab folder path that names a plain file gives
    // Missing with error 0.
    EXPECT_EQ(readOptionsFile(r, optionsVersion, path("plain"), nullptr, &error), OptionsReadStatus::Missing);
    EXPECT_EQ(error, 0);
}

// Each password byte is stored complemented, and a 0xFF byte follows a password shorter than 16; a
// 16-byte password leaves no room for it.
TEST(PasswordScramble, GroupsOfFourWithMarker)
{
    const ScrambledPassword five = scramblePassword("abcde");
    EXPECT_EQ(five.length, 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(five.bytes[i], static_cast<std::uint8_t>(~("abcde"[i])));
    EXPECT_EQ(five.bytes[5], 0xFF);

    const ScrambledPassword sixteen = scramblePassword("0123456789ABCDEF");
    EXPECT_EQ(sixteen.length, 16);
    for (auto b : sixteen.bytes) EXPECT_NE(b, 0xFF);

    // Groups beyond the last keep what was stored before.
    std::array<std::uint8_t, 16> previous;
    // Bytes from an earlier password: "xy" fills only the first group of four, bytes 0 to 3, so
    // byte 4 in the second group keeps 0x42.
    previous.fill(0x42);
    const ScrambledPassword two = scramblePassword("xy", previous);
    EXPECT_EQ(two.bytes[4], 0x42);
}

// Every length from 0 to 16 must decode back to the same text.
TEST(PasswordScramble, RoundTripsEveryLength)
{
    const std::string source = "Pass word!0123456";
    for (std::size_t n = 0; n <= 16; ++n) {
        OptionsRecord r{};
        storePassword(r, source.substr(0, n));
        EXPECT_EQ(currentPassword(r), source.substr(0, n));
    }
    OptionsRecord damaged{};
    storePassword(damaged, "abc");
    damaged.passwordLength = 200;  // outside the format: read no further than the field
    EXPECT_EQ(currentPassword(damaged), "abc");
}

// fieldText stops at a terminator or at the field's width, whichever comes first, so an
// unterminated field yields at most its width.
TEST(OptionsRecordFields, ADamagedFieldNeverExceedsItsWidth)
{
    OptionsRecord r;
    fillDefaultOptions(r);
    std::memcpy(r.labTable, "12345", 5);  // no terminator
    std::memset(r.logo256File, 'L', sizeof r.logo256File);
    std::memset(r.directoryPath, 'd', sizeof r.directoryPath);
    std::memset(r.version, 'v', sizeof r.version);
    // Five bytes copied, four kept: the lab table holds four characters of text.
    EXPECT_EQ(fieldText(r.labTable), "1234");
    EXPECT_EQ(fieldText(r.logo256File), std::string(12, 'L'));
    EXPECT_EQ(fieldText(r.directoryPath), std::string(80, 'd'));
    EXPECT_EQ(fieldText(r.version), std::string(12, 'v'));
    // prefixedPath joins the folder text and the name: 80 + 5 = 85.
    EXPECT_EQ(prefixedPath(r, "x.bmp").size(), 85u);
}

// A folder of 79 characters and a backslash, 80 in all, with the 12-character name makes exactly
// 92; a longer name is cut there, losing the XX.
TEST(OptionsPaths, PrefixIsCutAt92)
{
    OptionsRecord r;
    fillDefaultOptions(r);
    const std::string dir80(79, 'd');
    setField(r.directoryPath, dir80 + "\\");
    EXPECT_EQ(prefixedPath(r, "SunLab16.bmp").size(), 92u);
    EXPECT_EQ(prefixedPath(r, "SunLab16.bmpXX"), dir80 + "\\SunLab16.bmp");
}

namespace {

// A child saves two records alternately, for ever, and is killed with SIGKILL
// at random moments. After each kill sunopts.ini must be one of the two whole
// records, and its backup too (once a save has made it); a symbolic link must
// still be one.
class CrashSafetyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/helioflux-crash-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string read(const std::string& name) const
    {
        std::ifstream in(dir + "/" + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Saves record a, times ten saves to size the waits, then many times kills a child that saves
    // b and a in turn at a random moment and checks both files after each kill; with a link, the
    // files checked are its target and the backup beside it.
    void killWhileSaving(int kills, const std::string& link)
    {
        OptionsRecord a, b;
        fillDefaultOptions(a);
        fillDefaultOptions(b);
        setField(a.labTable, "1");
        setField(b.labTable, "2");
        storePassword(b, "Another one");
        const std::string bytesA(reinterpret_cast<const char*>(&a), sizeof a);
        const std::string bytesB(reinterpret_cast<const char*>(&b), sizeof b);
        const std::string ini = link.empty() ? "sunopts.ini" : link;
        // With a link the backup sits beside the target, its extension replaced by .bak.
        const std::string bak = link.empty() ? "sunopts.bak" : fs::path(link).replace_extension(".bak").string();
        if (!link.empty()) {
            fs::create_directories(fs::path(dir + "/" + link).parent_path());
            // The link text is relative, resolved against the folder that holds sunopts.ini.
            fs::create_symlink(link, dir + "/sunopts.ini");
        }
        // This save and the ten timed ones make sure a backup exists before the first kill.
        ASSERT_TRUE(writeOptionsFile(a, dir).ok());

        // How long a save takes here, so that the kills fall all over it.
        const auto before = std::chrono::steady_clock::now();
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(writeOptionsFile(i % 2 ? a : b, dir).ok());
        const auto save = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before) / 10;
        // Waits span up to three average saves, kept between 200 microseconds and 20 milliseconds;
        // a 1 ms save gives waits from 0 to 3000 us.
        const long longest = std::clamp<long>(static_cast<long>(3 * save.count()), 200, 20000);

        // A fresh seed each run, shown in the trace so a failing run can be repeated.
        const unsigned seed = std::random_device{}();
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", waits up to " << longest << " us");
        std::mt19937 random(seed);
        std::uniform_int_distribution<long> wait(0, longest);
        const auto start = std::chrono::steady_clock::now();
        int done = 0;
        // No more than kills children, and no new one after 20 seconds.
        for (; done < kills && std::chrono::steady_clock::now() - start < std::chrono::seconds(20); ++done) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // The child never returns; it saves until it is killed.
                for (;;) {
                    (void)writeOptionsFile(b, dir);
                    (void)writeOptionsFile(a, dir);
                }
            }
            ::usleep(static_cast<useconds_t>(wait(random)));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);

            // Neither file may hold a partial or mixed record after a kill.
            const std::string now = read(ini);
            ASSERT_TRUE(now == bytesA || now == bytesB) << "after kill " << done << ": sunopts.ini has " << now.size() << " bytes";
            const std::string backup = read(bak);
            ASSERT_TRUE(backup == bytesA || backup == bytesB) << "after kill " << done << ": " << bak << " has " << backup.size() << " bytes";
            if (!link.empty()) {
                ASSERT_TRUE(fs::is_symlink(dir + "/sunopts.ini")) << "after kill " << done;
            }
        }
        // A slow machine may reach the time limit first, but at least half the kills must happen.
        EXPECT_GE(done, kills / 2) << "too few kills in the time";

        // The next save clears what the killed ones left.
        ASSERT_TRUE(writeOptionsFile(a, dir).ok());
        // The listing is recursive and relative, so with a link only the link, the shared folder,
        // the target and its backup may remain.
        std::set<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(dir)) names.insert(e.path().lexically_relative(dir).string());
        std::set<std::string> expected{"sunopts.ini", bak};
        if (!link.empty()) {
            expected.insert(link);
            expected.insert(fs::path(link).parent_path().string());
        }
        EXPECT_EQ(names, expected);
    }

    std::string dir;
};

} // namespace

TEST_F(CrashSafetyTest, KilledSavesLoseNothing)
{
    // 200 kills against a plain sunopts.ini.
    killWhileSaving(200, {});
}

TEST_F(CrashSafetyTest, KilledSavesThroughASymbolicLinkLoseNothing)
{
    // 100 kills through a relative link into a subfolder.
    killWhileSaving(100, "shared/table3.ini");
}
