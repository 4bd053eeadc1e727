// The options file in a folder that other accounts may write: a symbolic link
// sunopts.ini that another account planted is never followed (the kernel's
// protected_symlinks rule), one of the follower or of the folder's owner is;
// and two first starts at once keep the backup.
#include "config/options_file.h"
#include "config/options_file_calls.h"
#include "record_bytes.h"
#include "child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace config;
namespace fs = std::filesystem;
using testing_support::otherGid;
using testing_support::otherUid;

using testing_support::recordBytes;
using testing_support::recordOf;

namespace {

std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::set<std::string> entries(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

class SharedFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/helioflux-shared-XXXXXX";
        root = mkdtemp(pattern);
        ::chmod(root.c_str(), 0755);
        lab = root + "/lab";
        fs::create_directory(lab);
        // What the attack aims at: a file only root may write, and a place only root may make a file in.
        fs::create_directory(root + "/private");
        victim = root + "/private/victim";
        std::ofstream(victim) << "root's own";
        ::chmod(victim.c_str(), 0600);
    }
    void TearDown() override { fs::remove_all(root); }

    // Makes the symbolic link lab/sunopts.ini to `target`, belonging to `owner`.
    void plant(const std::string& target, uid_t owner) const
    {
        fs::create_symlink(target, lab + "/sunopts.ini");
        ASSERT_EQ(::lchown((lab + "/sunopts.ini").c_str(), owner, owner), 0);
    }

    std::string root, lab, victim;
};

} // namespace

TEST_F(SharedFolderTest, ALinkAnotherAccountPlantedIsNeverFollowed)
{
    if (!testing_support::runningAsRoot()) GTEST_SKIP() << "needs root to make a link of another account";
    struct Folder {
        const char* name;
        mode_t mode;
        gid_t group;
    };
    const Folder folders[] = {{"sticky and world-writable", 01777, 0}, {"group-writable", 02775, otherGid()}};
    const std::string dangling = root + "/private/made-by-the-attack";
    for (const Folder& f : folders) {
        for (const std::string& target : {victim, dangling}) {
            SCOPED_TRACE(std::string(f.name) + ", link to " + target);
            fs::remove_all(lab);
            fs::create_directory(lab);
            ASSERT_EQ(::chown(lab.c_str(), 0, f.group), 0);
            ASSERT_EQ(::chmod(lab.c_str(), f.mode), 0);
            std::ofstream(lab + "/sunopts.bak") << "the last saved settings";
            plant(target, otherUid());

            OptionsRecord r{};
            int error = 0;
            EXPECT_EQ(readOptionsFile(r, optionsVersion, lab, nullptr, &error), OptionsReadStatus::Unreadable);
            EXPECT_EQ(error, EACCES);
            const OptionsWriteResult written = writeOptionsFile(recordOf(recordBytes("1")), lab);
            EXPECT_FALSE(written.ok());
            EXPECT_EQ(written.systemError, EACCES);
            const OptionsWriteResult made = createOptionsFile(recordOf(recordBytes("1")), lab);
            EXPECT_EQ(made.systemError, EACCES);
            EXPECT_NE(deleteOptionsFile(lab), support::ioresult::ok);

            EXPECT_EQ(contents(victim), "root's own");
            EXPECT_FALSE(fs::exists(dangling));
            EXPECT_EQ(entries(root + "/private"), std::set<std::string>{"victim"});
            EXPECT_EQ(entries(lab), (std::set<std::string>{"sunopts.bak", "sunopts.ini"}));
            EXPECT_EQ(contents(lab + "/sunopts.bak"), "the last saved settings");
        }
    }
}

TEST_F(SharedFolderTest, ALinkOfTheFolderOwnerOrOfTheFollowerIsFollowed)
{
    if (!testing_support::runningAsRoot()) GTEST_SKIP() << "needs root to act as another account";
    // The supervisor's (here root's) shared lab folder, sticky and world-writable,
    // and the shared file it links to, in a folder the student may write.
    ASSERT_EQ(::chmod(lab.c_str(), 01777), 0);
    const std::string shared = root + "/table";
    fs::create_directory(shared);
    ASSERT_EQ(::chown(shared.c_str(), otherUid(), otherGid()), 0);
    plant(shared + "/sunopts.ini", 0);
    const auto student = testing_support::runInChild([&] {
        const OptionsWriteResult made = createOptionsFile(recordOf(recordBytes("1")), lab);
        const OptionsWriteResult saved = writeOptionsFile(recordOf(recordBytes("2")), lab);
        return std::to_string(made.systemError) + " " + std::to_string(saved.systemError);
    }, true);
    ASSERT_TRUE(student.exited);
    EXPECT_EQ(student.output, "0 0");
    EXPECT_EQ(contents(shared + "/sunopts.ini"), recordBytes("2"));
    EXPECT_EQ(contents(shared + "/sunopts.bak"), recordBytes("1"));

    // The student's own link in the same folder is followed for the student.
    fs::remove(lab + "/sunopts.ini");
    plant(shared + "/sunopts.ini", otherUid());
    const auto own = testing_support::runInChild([&] {
        return std::to_string(writeOptionsFile(recordOf(recordBytes("3")), lab).systemError);
    }, true);
    ASSERT_TRUE(own.exited);
    EXPECT_EQ(own.output, "0");
    EXPECT_EQ(contents(shared + "/sunopts.ini"), recordBytes("3"));
}

namespace {

// What a save did, in order: "link" for a hard link, "fsync PATH" for a flush of the file or folder PATH.
std::vector<std::string> recordedCalls;
std::map<int, std::string> openedPaths;

const OptionsFileCalls recordingCalls = [] {
    OptionsFileCalls calls = systemOptionsFileCalls();
    calls.open = [](const char* path, int flags, mode_t mode) {
        const int fd = systemOptionsFileCalls().open(path, flags, mode);
        if (fd >= 0) openedPaths[fd] = path;
        return fd;
    };
    calls.fsync = [](int fd) {
        recordedCalls.push_back("fsync " + openedPaths[fd]);
        return systemOptionsFileCalls().fsync(fd);
    };
    calls.link = [](const char* existing, const char* name) {
        recordedCalls.push_back("link");
        return systemOptionsFileCalls().link(existing, name);
    };
    return calls;
}();

} // namespace

TEST_F(SharedFolderTest, TheFirstOptionsAreCreatedOnlyWhereThereAreNone)
{
    // A folder with only the backup: the first options go in place, the backup stays.
    std::ofstream(lab + "/sunopts.bak") << recordBytes("saved");
    bool made = false;
    recordedCalls.clear();
    setOptionsFileCalls(&recordingCalls);
    const bool created = createOptionsFile(recordOf(recordBytes("1")), lab, &made).ok();
    setOptionsFileCalls(nullptr);
    ASSERT_TRUE(created);
    EXPECT_TRUE(made);
    // The new name lasts: the folder is flushed after the link that made it.
    const auto linked = std::find(recordedCalls.begin(), recordedCalls.end(), "link");
    ASSERT_NE(linked, recordedCalls.end());
    EXPECT_NE(std::find(linked, recordedCalls.end(), "fsync " + lab), recordedCalls.end());
    EXPECT_EQ(contents(lab + "/sunopts.ini"), recordBytes("1"));
    EXPECT_EQ(contents(lab + "/sunopts.bak"), recordBytes("saved"));
    EXPECT_EQ(entries(lab), (std::set<std::string>{"sunopts.bak", "sunopts.ini"}));

    // An existing file is never replaced.
    ASSERT_TRUE(createOptionsFile(recordOf(recordBytes("2")), lab, &made).ok());
    EXPECT_FALSE(made);
    EXPECT_EQ(contents(lab + "/sunopts.ini"), recordBytes("1"));
    EXPECT_EQ(contents(lab + "/sunopts.bak"), recordBytes("saved"));
}

namespace {

// Runs `meanwhile` once, just before the first hard link a save makes: another
// start that comes between the check and the act.
class PauseBeforeLink {
public:
    explicit PauseBeforeLink(std::function<void()> meanwhile) : meanwhile_(std::move(meanwhile))
    {
        active = this;
        table_ = systemOptionsFileCalls();
        table_.link = [](const char* existing, const char* name) {
            if (PauseBeforeLink* self = active) {
                active = nullptr;  // the other start runs with the plain calls
                setOptionsFileCalls(nullptr);
                self->meanwhile_();
            }
            return systemOptionsFileCalls().link(existing, name);
        };
        setOptionsFileCalls(&table_);
    }
    ~PauseBeforeLink()
    {
        setOptionsFileCalls(nullptr);
        active = nullptr;
    }
    PauseBeforeLink(const PauseBeforeLink&) = delete;
    PauseBeforeLink& operator=(const PauseBeforeLink&) = delete;

private:
    static inline PauseBeforeLink* active = nullptr;
    std::function<void()> meanwhile_;
    OptionsFileCalls table_{};
};

} // namespace

TEST_F(SharedFolderTest, WithoutHardLinksTheFirstOptionsStillReplaceNothing)
{
    OptionsFileCalls noLinks = systemOptionsFileCalls();
    noLinks.link = [](const char*, const char*) {
        errno = EPERM;
        return -1;
    };
    setOptionsFileCalls(&noLinks);
    std::ofstream(lab + "/sunopts.bak") << recordBytes("saved");
    bool made = false;
    const OptionsWriteResult first = createOptionsFile(recordOf(recordBytes("1")), lab, &made);
    const OptionsWriteResult second = createOptionsFile(recordOf(recordBytes("2")), lab);
    setOptionsFileCalls(nullptr);
    EXPECT_TRUE(first.ok()) << first.systemError;
    EXPECT_TRUE(made);
    EXPECT_TRUE(second.ok()) << second.systemError;
    EXPECT_EQ(contents(lab + "/sunopts.ini"), recordBytes("1"));
    EXPECT_EQ(contents(lab + "/sunopts.bak"), recordBytes("saved"));
    EXPECT_EQ(entries(lab), (std::set<std::string>{"sunopts.bak", "sunopts.ini"}));
}

namespace {

// Another account that guessed the name of the next temporary file and put a link there.
std::string guessedLinkTarget;
std::vector<std::string> plantedLinks;
const OptionsFileCalls plantingCalls = [] {
    OptionsFileCalls calls = systemOptionsFileCalls();
    calls.open = [](const char* path, int flags, mode_t mode) {
        if ((flags & O_CREAT) && plantedLinks.empty()) {
            ::symlink(guessedLinkTarget.c_str(), path);
            plantedLinks.push_back(fs::path(path).filename().string());
        }
        return systemOptionsFileCalls().open(path, flags, mode);
    };
    return calls;
}();

} // namespace

TEST_F(SharedFolderTest, ANameTakenByAPlantedLinkIsPassedOver)
{
    guessedLinkTarget = root + "/private/made-through-the-link";
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first options" : "a save");
        fs::remove_all(lab);
        fs::create_directory(lab);
        plantedLinks.clear();
        setOptionsFileCalls(&plantingCalls);
        const OptionsWriteResult result = first ? createOptionsFile(recordOf(recordBytes("1")), lab)
                                                : writeOptionsFile(recordOf(recordBytes("1")), lab);
        setOptionsFileCalls(nullptr);
        EXPECT_TRUE(result.ok()) << result.systemError;
        EXPECT_FALSE(fs::exists(guessedLinkTarget));
        ASSERT_EQ(plantedLinks.size(), 1u);
        EXPECT_EQ(entries(lab), (std::set<std::string>{"sunopts.ini", plantedLinks[0]}));
        EXPECT_EQ(contents(lab + "/sunopts.ini"), recordBytes("1"));
    }
}

TEST_F(SharedFolderTest, TwoFirstStartsAtOnceLoseNoBackup)
{
    // Both starts find no sunopts.ini; the second puts its options in place
    // while the first is about to. The first then keeps the second's, and the
    // last saved settings in sunopts.bak stay.
    std::ofstream(lab + "/sunopts.bak") << recordBytes("saved");
    bool firstMade = true, secondMade = false;
    {
        PauseBeforeLink pause([&] { EXPECT_TRUE(createOptionsFile(recordOf(recordBytes("2")), lab, &secondMade).ok()); });
        EXPECT_TRUE(createOptionsFile(recordOf(recordBytes("1")), lab, &firstMade).ok());
    }
    EXPECT_TRUE(secondMade);
    EXPECT_FALSE(firstMade);
    EXPECT_EQ(contents(lab + "/sunopts.ini"), recordBytes("2"));
    EXPECT_EQ(contents(lab + "/sunopts.bak"), recordBytes("saved"));
    EXPECT_EQ(entries(lab), (std::set<std::string>{"sunopts.bak", "sunopts.ini"}));
}
