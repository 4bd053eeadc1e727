/*
 * Tests resolveDosPath, which turns a name written with backslashes or slashes and in any letter
 * case into a path that uses the real case of existing entries, and findDirectoryEntry, which
 * picks one entry of a folder by a case-blind match. The fixture builds a fresh temporary tree for
 * each test, with names that differ only in case, so the tests can check which of several matches
 * wins. TearDown removes the tree. Parts that match nothing are kept as written, and Latin-1 bytes
 * in a name come out as UTF-8.
 */
#include "support/files/dos_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using support::resolveDosPath;
namespace fs = std::filesystem;

class DosPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "helioflux-dos-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place and creates the folder, so pattern
        // holds the real name afterwards. A null return stops the test before root_ is used.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "Pictures" / "Lab");
        // a.bmp with A.BMP, and b.BMP with B.bmp, are pairs that differ only in case; the
        // exact-match and byte-order cases depend on them. Each file gets one byte so that it
        // exists as a regular file.
        for (const char* name : {"Pictures/Lab/SunLab.bmp", "Pictures/a.bmp", "Pictures/A.BMP", "Pictures/b.BMP", "Pictures/B.bmp"})
            std::ofstream(root_ / name) << "x";
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST_F(DosPathTest, ResolvesSeparatorsAndLetterCase)
{
    const std::string r = root_.string();
    struct Case { const char* name; std::string dosName; std::string expected; };
    // Worked case: B.Bmp matches neither b.BMP nor B.bmp exactly, so the first of them in byte
    // order is taken; 'B' sorts before 'b', giving B.bmp.
    const Case cases[] = {
        {"backslashes, exact case", r + "\\Pictures\\Lab\\SunLab.bmp", r + "/Pictures/Lab/SunLab.bmp"},
        {"every part in the wrong case", r + "\\PICTURES\\lab\\SUNLAB.BMP", r + "/Pictures/Lab/SunLab.bmp"},
        {"mixed separators", r + "/pictures/Lab\\sunlab.bmp", r + "/Pictures/Lab/SunLab.bmp"},
        {"exact name wins, lower case", r + "\\Pictures\\a.bmp", r + "/Pictures/a.bmp"},
        {"exact name wins, upper case", r + "\\Pictures\\A.BMP", r + "/Pictures/A.BMP"},
        {"several matches: first in byte order", r + "\\Pictures\\B.Bmp", r + "/Pictures/B.bmp"},
        {"no match: file kept as written", r + "\\PICTURES\\none.bmp", r + "/Pictures/none.bmp"},
        {"no match: folder kept as written", r + "\\nodir\\SunLab.bmp", r + "/nodir/SunLab.bmp"},
        {"empty name", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resolveDosPath(c.dosName), c.expected) << c.dosName;
    }
}

TEST_F(DosPathTest, RelativeNamesResolveInTheCurrentDirectory)
{
    const fs::path previous = fs::current_path();
    // The working directory is process-wide, so it is restored at the end. The results keep the
    // '..' part and stay relative.
    fs::current_path(root_ / "Pictures");
    EXPECT_EQ(resolveDosPath("LAB\\sunlab.bmp"), "Lab/SunLab.bmp");
    EXPECT_EQ(resolveDosPath("..\\pictures\\lab"), "../Pictures/Lab");
    fs::current_path(previous);
}

TEST_F(DosPathTest, LatinOneNamesBecomeUtf8)
{
    // The file on disk has a UTF-8 name, while the lookup writes it in Latin-1 bytes and in
    // another case, so the name must be converted before it is compared.
    std::ofstream(root_ / "Pictures" / "Zo\xC3\xAB.bmp") << "x";
    const std::string r = root_.string();
    EXPECT_EQ(support::latin1ToUtf8("Zo\xEB \xA9 \xFF"), "Zo\xC3\xAB \xC2\xA9 \xC3\xBF");
    EXPECT_EQ(resolveDosPath(r + "\\Pictures\\zo\xEB.BMP"), r + "/Pictures/Zo\xC3\xAB.bmp");
    EXPECT_EQ(resolveDosPath(r + "\\Pictures\\none\xEB.bmp"), r + "/Pictures/none\xC3\xAB.bmp");
}

TEST_F(DosPathTest, DirectoryEntriesInAnyCaseTheExactNameFirst)
{
    const std::string pictures = (root_ / "Pictures").string();
    EXPECT_EQ(support::findDirectoryEntry(pictures, "a.bmp"), "a.bmp");
    EXPECT_EQ(support::findDirectoryEntry(pictures, "A.bmp"), "A.BMP");
    EXPECT_EQ(support::findDirectoryEntry(pictures, "none.bmp"), "none.bmp");
    // A folder that does not exist gives the asked name back unchanged rather than failing.
    EXPECT_EQ(support::findDirectoryEntry((root_ / "absent").string(), "a.bmp"), "a.bmp");
}
