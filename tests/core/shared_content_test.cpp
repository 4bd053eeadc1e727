/*
 * Checks how locateContent turns a configured content name into the path to open. SetUp builds a
 * temporary tree with a working folder lab and a shared folder share, makes lab the current folder
 * and registers share, and TearDown undoes all three. The cases show that the name is kept when it
 * names a file from lab. Otherwise the result is the shared folder's file with the same last name,
 * in any letter case, and the name is returned unchanged when neither exists. With a content
 * language set, that language's subfolder is tried first, both beside the name and in the shared
 * folder.
 */
#include "support/files/shared_content.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using support::locateContent;

class SharedContentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the unique name into the buffer in place, so the string must own writable
        // storage for the result.
        std::string pattern = (fs::temp_directory_path() / "helioflux-shared-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "lab" / "pics");
        // A folder that carries a content file's name, so that the "Folder.bmp" case can show that
        // a folder never counts as a found file.
        fs::create_directories(root_ / "share" / "Folder.bmp");
        for (const char* name : {"lab/Here.bmp", "lab/pics/Here.bmp", "share/Here.bmp", "share/Shared.bmp", "share/Mixed.HLP"})
            std::ofstream(root_ / name) << "x";
        // Relative configured names resolve against the current folder, which must be restored in
        // TearDown before the tree is removed.
        previous_ = fs::current_path();
        fs::current_path(root_ / "lab");
        support::setSharedContentFolder((root_ / "share").string());
    }
    void TearDown() override
    {
        // The shared folder and the current folder are process-wide, so both are reset to keep
        // later tests independent of this tree.
        support::setSharedContentFolder({});
        fs::current_path(previous_);
        fs::remove_all(root_);
    }

    fs::path root_, previous_;
};

TEST_F(SharedContentTest, ConfiguredPlaceFirstThenTheSharedFolderByName)
{
    const std::string share = (root_ / "share").string();
    struct Case { const char* name; std::string configured; std::string expected; };
    // Backslashes act as folder separators: "pics\\Shared.bmp" has no file under lab/pics, so its
    // folder part is dropped and share/Shared.bmp is returned with a forward slash, while a found
    // name like "pics\\Here.bmp" comes back exactly as configured.
    const Case cases[] = {
        {"at its configured place: opened there", "Here.bmp", "Here.bmp"},
        {"at its configured place in a folder", "pics\\Here.bmp", "pics\\Here.bmp"},
        {"missing: the installed copy of that name", "Shared.bmp", share + "/Shared.bmp"},
        {"missing in a folder: the installed copy", "pics\\Shared.bmp", share + "/Shared.bmp"},
        {"names match in any letter case", "nodir\\SHARED.BMP", share + "/Shared.bmp"},
        {"installed copy in another letter case", "mixed.hlp", share + "/Mixed.HLP"},
        {"nowhere: the configured place is reported", "Missing.bmp", "Missing.bmp"},
        {"a folder is no content file", "Folder.bmp", "Folder.bmp"},
        {"empty name", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(locateContent(c.configured), c.expected) << c.configured;
    }
}

TEST_F(SharedContentTest, WithoutASharedFolderNamesStayAsConfigured)
{
    // Clears the folder that SetUp registered, so a name with an installed copy is no longer
    // redirected.
    support::setSharedContentFolder({});
    EXPECT_EQ(locateContent("Shared.bmp"), "Shared.bmp");
    EXPECT_EQ(locateContent("Here.bmp"), "Here.bmp");
}

TEST_F(SharedContentTest, TheLanguagesFolderComesFirstBesideTheFileThenInTheSharedFolder)
{
    for (const char* folder : {"lab/de", "share/de"}) fs::create_directories(root_ / folder);
    for (const char* name : {"lab/Own.hlp", "lab/de/Own.hlp", "lab/Plain.hlp", "share/de/Shared.bmp", "share/de/Here.bmp", "share/Both.hlp",
                             "share/de/Both.hlp"})
        std::ofstream(root_ / name) << "x";
    // The language setting is global; it is reset below so that the other tests search without a
    // language subfolder.
    support::setContentLanguage("de");
    const std::string share = (root_ / "share").string();
    struct Case { const char* name; std::string configured; std::string expected; };
    const Case cases[] = {
        {"a translation beside the configured file", "Own.hlp", "de/Own.hlp"},
        {"the installed translation before the configured file", "Here.bmp", share + "/de/Here.bmp"},
        {"the installed translation before the installed original", "Both.hlp", share + "/de/Both.hlp"},
        {"no translation: the configured file", "Plain.hlp", "Plain.hlp"},
        {"nowhere: the configured place is reported", "Missing.bmp", "Missing.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(locateContent(c.configured), c.expected) << c.configured;
    }
    support::setContentLanguage({});
    // With no language, the lab/de copy is ignored and the configured name wins again.
    EXPECT_EQ(locateContent("Own.hlp"), "Own.hlp");
}
