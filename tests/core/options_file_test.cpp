#include "config/options_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace helioflux;
namespace fs = std::filesystem;

namespace {

class OptionsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/helioflux-options-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const char* name) const { return dir + "/" + name; }
    std::string contents(const char* name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void writeBytes(const char* name, const std::string& bytes) const
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    static std::string bytesOf(const OptionsRecord& r) { return {reinterpret_cast<const char*>(&r), sizeof r}; }

    std::string dir;
};

} // namespace

TEST_F(OptionsFileTest, DefaultsAreLaidOutByteForByte)
{
    OptionsRecord r;
    fillDefaultOptions(r);
    const std::string bytes = bytesOf(r);
    struct Field { std::size_t offset; const char* text; };
    const Field fields[] = {
        {0, "0.50"}, {13, ""}, {94, "TAVILogo.bmp"}, {107, "TAVILg16.bmp"}, {120, "SunLab.bmp"},
        {133, "SunLab16.bmp"}, {146, "TAVIHelp.hlp"}, {159, "SunStrt.hlp"}, {172, ""},
        {185, "IntSim.hlp"}, {198, "FLSim.hlp"}, {211, "DFSim.hlp"}, {224, "EMSim.hlp"},
        {237, "CNSim.hlp"}, {250, "EXSim.hlp"}, {263, "Reminder.sun"}, {293, ""},
    };
    for (const auto& f : fields) EXPECT_STREQ(bytes.c_str() + f.offset, f.text) << f.offset;
    // The default password, complemented, then the marker of a short group is absent (length 4).
    const std::string password = HELIOFLUX_DEFAULT_PASSWORD;
    for (std::size_t i = 0; i < password.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(bytes[276 + i]), static_cast<unsigned char>(~password[i]));
    EXPECT_EQ(static_cast<unsigned char>(bytes[292]), password.size());
    EXPECT_EQ(currentPassword(r), password);
}

TEST_F(OptionsFileTest, FirstWriteThenBackupOfThePrevious)
{
    OptionsRecord r;
    fillDefaultOptions(r);
    ASSERT_EQ(writeOptionsFile(r, dir), ioresult::ok);
    EXPECT_EQ(contents("sunopts.ini"), bytesOf(r));
    EXPECT_FALSE(fs::exists(path("sunopts.bak")));

    const std::string first = bytesOf(r);
    setField(r.labTable, "12");
    ASSERT_EQ(writeOptionsFile(r, dir), ioresult::ok);
    EXPECT_EQ(contents("sunopts.bak"), first);
    EXPECT_EQ(contents("sunopts.ini"), bytesOf(r));
}

TEST_F(OptionsFileTest, FailedWriteLeavesTheFileAsItWas)
{
    OptionsRecord r;
    fillDefaultOptions(r);
    ASSERT_EQ(writeOptionsFile(r, dir), ioresult::ok);
    const std::string before = contents("sunopts.ini");
    fs::create_directory(path("sunopts.ini.new"));  // the temporary file cannot be made
    setField(r.labTable, "9");
    EXPECT_EQ(writeOptionsFile(r, dir), ioresult::accessDenied);
    EXPECT_EQ(contents("sunopts.ini"), before);
}

TEST_F(OptionsFileTest, WriteIntoAMissingDirectoryReportsTheResult)
{
    OptionsRecord r;
    fillDefaultOptions(r);
    EXPECT_EQ(writeOptionsFile(r, dir + "/absent"), ioresult::pathNotFound);
}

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
        writeBytes("sunopts.ini", c.bytes);
        OptionsRecord r{};
        EXPECT_EQ(readOptionsFile(r, optionsVersion, dir), c.status) << c.name;
        if (c.status == OptionsReadStatus::Read) {
            EXPECT_EQ(fieldText(r.labTable), "7");
        }
    }
    fs::remove(path("sunopts.ini"));
    OptionsRecord r{};
    EXPECT_EQ(readOptionsFile(r, optionsVersion, dir), OptionsReadStatus::Missing);
}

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
    previous.fill(0x42);
    const ScrambledPassword two = scramblePassword("xy", previous);
    EXPECT_EQ(two.bytes[4], 0x42);
}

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

TEST(OptionsPaths, PrefixIsCutAt92)
{
    OptionsRecord r;
    fillDefaultOptions(r);
    const std::string dir80(79, 'd');
    setField(r.directoryPath, dir80 + "\\");
    EXPECT_EQ(prefixedPath(r, "SunLab16.bmp").size(), 92u);
    EXPECT_EQ(prefixedPath(r, "SunLab16.bmpXX"), dir80 + "\\SunLab16.bmp");
}
