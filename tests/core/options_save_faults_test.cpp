// The save of the options file with its system calls failing: every single
// call in turn, and every two at once, on each path a save can take. Whatever
// fails, both files must be absent or whole records, the previous settings
// must still be in one of them, and the result must tell what is on the disk.
#include "config/options_file.h"
#include "config/options_file_calls.h"
#include "record_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

using namespace config;
namespace fs = std::filesystem;

using testing_support::recordBytes;
using testing_support::recordOf;

namespace {

// One call as it was made.
struct Call {
    std::string name;
    std::string path;  // the path (the source of a rename or link), or the file of a descriptor
    std::string to;    // the destination of a rename or link
    int fd = -1;
};

// The calls of the options file, counted from 1; the ones numbered in `failing`
// fail with EIO and do nothing. fsync only counts: the save's logic is under
// test here, not the disk.
class FaultyCalls {
public:
    std::set<int> failing;
    bool noHardLinks = false;  // link always fails, as on a file system without hard links (not a fault)
    std::vector<Call> calls;

    FaultyCalls() { active = this; setOptionsFileCalls(&table); }
    ~FaultyCalls()
    {
        setOptionsFileCalls(nullptr);
        active = nullptr;
    }
    FaultyCalls(const FaultyCalls&) = delete;
    FaultyCalls& operator=(const FaultyCalls&) = delete;

    int count() const { return static_cast<int>(calls.size()); }

private:
    static inline FaultyCalls* active = nullptr;
    static const OptionsFileCalls& real() { return systemOptionsFileCalls(); }

    // Logs the call; true when it is to fail.
    static bool fails(const char* name, std::string path, std::string to = {}, int fd = -1)
    {
        FaultyCalls& self = *active;
        if (fd >= 0) path = self.files_[fd];
        self.calls.push_back(Call{name, std::move(path), std::move(to), fd});
        if (self.failing.count(self.count()) == 0) return false;
        errno = EIO;
        return true;
    }
    static int open(const char* path, int flags, mode_t mode)
    {
        if (fails("open", path)) return -1;
        const int fd = real().open(path, flags, mode);
        if (fd >= 0) active->files_[fd] = path;
        return fd;
    }
    static ssize_t read(int fd, void* buffer, size_t count)
    {
        return fails("read", {}, {}, fd) ? -1 : real().read(fd, buffer, count);
    }
    static ssize_t write(int fd, const void* data, size_t count)
    {
        return fails("write", {}, {}, fd) ? -1 : real().write(fd, data, count);
    }
    static int fsync(int fd) { return fails("fsync", {}, {}, fd) ? -1 : 0; }
    static int close(int fd)
    {
        const bool failing = fails("close", {}, {}, fd);
        // A failed close may have lost what was written (NFS reports it there): the file is left empty.
        if (failing) (void)::ftruncate(fd, 0);
        real().close(fd);  // a failed close still frees the descriptor
        return failing ? -1 : 0;
    }
    static int rename(const char* from, const char* to)
    {
        return fails("rename", from, to) ? -1 : real().rename(from, to);
    }
    static int link(const char* existing, const char* name)
    {
        if (fails("link", existing, name)) return -1;
        if (active->noHardLinks) {
            errno = EPERM;
            return -1;
        }
        return real().link(existing, name);
    }
    static int unlink(const char* path) { return fails("unlink", path) ? -1 : real().unlink(path); }

    const OptionsFileCalls table{open, read, write, fsync, close, rename, link, unlink};
    std::map<int, std::string> files_;
};

const std::string A = recordBytes("1");  // the previous settings
const std::string B = recordBytes("2");  // the backup before them
const std::string C = recordBytes("3");  // the new record
const std::string absent = "(absent)";

// A way a save can go.
struct SavePath {
    const char* name;
    std::string ini;  // what sunopts.ini holds before, or absent
    std::string bak;  // what the backup holds before, or absent
    bool linked;      // sunopts.ini is a symbolic link to shared/sunopts.ini
    bool noHardLinks;
};

const SavePath savePaths[] = {
    {"first save", absent, absent, false, false},
    {"no sunopts.ini, an old backup", absent, B, false, false},
    {"previous file kept by a hard link", A, B, false, false},
    {"previous file kept by a copy", A, B, false, true},
    {"through a symbolic link", A, B, true, false},
};

class OptionsSaveFaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/helioflux-faults-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string iniPath(const SavePath& p) const { return dir + (p.linked ? "/shared/sunopts.ini" : "/sunopts.ini"); }
    std::string bakPath(const SavePath& p) const { return dir + (p.linked ? "/shared/sunopts.bak" : "/sunopts.bak"); }

    static std::string contents(const std::string& path)
    {
        if (!fs::exists(fs::symlink_status(path))) return absent;
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void put(const std::string& path, const std::string& bytes)
    {
        if (bytes != absent) std::ofstream(path, std::ios::binary) << bytes;
    }

    void prepare(const SavePath& p) const
    {
        for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
        if (p.linked) {
            fs::create_directory(dir + "/shared");
            fs::create_symlink("shared/sunopts.ini", dir + "/sunopts.ini");
        }
        put(iniPath(p), p.ini);
        put(bakPath(p), p.bak);
    }

    // Every entry under the folder, the link and its folder included.
    std::set<std::string> entries() const
    {
        std::set<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(dir)) names.insert(e.path().lexically_relative(dir).string());
        return names;
    }
    std::set<std::string> expectedEntries(const SavePath& p, bool withBackup) const
    {
        std::set<std::string> names{"sunopts.ini"};
        if (p.linked) names.insert({"shared", "shared/sunopts.ini"});
        if (withBackup) names.insert(p.linked ? "shared/sunopts.bak" : "sunopts.bak");
        return names;
    }

    // One save with the calls numbered in `failing` failing; the number of calls it made.
    int saveWithFaults(const SavePath& p, const std::set<int>& failing)
    {
        prepare(p);
        OptionsWriteResult result;
        int calls = 0;
        {
            FaultyCalls faulty;
            faulty.failing = failing;
            faulty.noHardLinks = p.noHardLinks;
            result = writeOptionsFile(recordOf(C), dir);
            calls = faulty.count();
        }
        const std::string ini = contents(iniPath(p)), bak = contents(bakPath(p));
        const bool hasPrevious = p.ini != absent;
        auto whole = [](const std::string& bytes) { return bytes == absent || bytes == A || bytes == B || bytes == C; };
        EXPECT_TRUE(whole(ini)) << ini.size() << " bytes in sunopts.ini";
        EXPECT_TRUE(whole(bak)) << bak.size() << " bytes in the backup";
        if (result.ok()) {
            EXPECT_EQ(ini, C) << "the save said it was done";
            EXPECT_EQ(bak, hasPrevious ? p.ini : p.bak);
        } else {
            EXPECT_EQ(ini, p.ini) << "the save said sunopts.ini was not replaced";
            if (result.backupFailed) {
                EXPECT_EQ(bak, p.bak) << "the backup could not be made";
            } else {
                EXPECT_TRUE(bak == p.bak || bak == p.ini);
            }
        }
        // The previous settings, or the old backup where there were none, are still on the disk by name.
        if (hasPrevious) {
            EXPECT_TRUE(ini == p.ini || bak == p.ini) << "the previous settings are lost";
        } else {
            EXPECT_EQ(bak, p.bak) << "a save without a previous file touched the backup";
        }
        if (p.linked) {
            EXPECT_TRUE(fs::is_symlink(dir + "/sunopts.ini"));
        }

        // The next save, without faults, clears whatever this one left.
        EXPECT_TRUE(writeOptionsFile(recordOf(A), dir).ok());
        EXPECT_EQ(entries(), expectedEntries(p, hasPrevious || p.bak != absent || ini != absent));
        return calls;
    }

    std::string dir;
};

} // namespace

TEST_F(OptionsSaveFaultTest, EveryCallFailingAloneOrWithAnotherLosesNothingAndIsReportedAsItIs)
{
    for (const SavePath& p : savePaths) {
        SCOPED_TRACE(p.name);
        const int calls = saveWithFaults(p, {});
        ASSERT_GT(calls, 3);
        for (int n = 1; n <= calls; ++n) {
            SCOPED_TRACE(testing::Message() << "call " << n << " fails");
            saveWithFaults(p, {n});
            for (int second = n + 1; second <= calls + 2; ++second) {
                SCOPED_TRACE(testing::Message() << "and call " << second);
                saveWithFaults(p, {n, second});
            }
            if (HasFailure()) return;  // one path's failures are enough to read
        }
    }
}

TEST_F(OptionsSaveFaultTest, EveryFileIsFlushedBeforeARenamePutsItInPlace)
{
    for (const SavePath& p : savePaths) {
        SCOPED_TRACE(p.name);
        prepare(p);
        FaultyCalls faulty;
        faulty.noHardLinks = p.noHardLinks;
        ASSERT_TRUE(writeOptionsFile(recordOf(C), dir).ok());
        int renamesOfWrittenFiles = 0;
        for (std::size_t i = 0; i < faulty.calls.size(); ++i) {
            const Call& rename = faulty.calls[i];
            if (rename.name != "rename") continue;
            // The last write to the file renamed, and whether an fsync followed it before the rename.
            bool written = false, flushed = false;
            for (std::size_t j = 0; j < i; ++j) {
                const Call& c = faulty.calls[j];
                if (c.path != rename.path) continue;
                if (c.name == "write") written = true, flushed = false;
                if (c.name == "fsync") flushed = true;
            }
            if (!written) continue;  // a hard link: another name of a file already in place
            ++renamesOfWrittenFiles;
            EXPECT_TRUE(flushed) << rename.path << " is renamed to " << rename.to << " before it is flushed";
        }
        // The new record, and for the copy also the backup.
        EXPECT_EQ(renamesOfWrittenFiles, p.noHardLinks ? 2 : 1);

        // After the last rename, the folder it changed is flushed, so that the new name lasts.
        const auto last = std::find_if(faulty.calls.rbegin(), faulty.calls.rend(),
                                       [](const Call& c) { return c.name == "rename"; });
        ASSERT_NE(last, faulty.calls.rend());
        const std::string folder = fs::path(last->to).parent_path().string();
        const bool folderFlushed = std::any_of(faulty.calls.rbegin(), last, [&](const Call& c) {
            return c.name == "fsync" && fs::path(c.path) == fs::path(folder);
        });
        EXPECT_TRUE(folderFlushed) << folder << " is not flushed after the rename to " << last->to;
    }
}
