// The options-record reader: any file as sunopts.ini. A record that is read is
// written back and read again, and must come back byte for byte; the previous
// file must be whole in the backup; no field may exceed its width.
#include "config/options_file.h"
#include "scratch.h"

#include <cstring>

using namespace config;

namespace {

template <std::size_t N>
void requireWithinWidth(const char (&field)[N])
{
    FUZZ_REQUIRE(fieldText(field).size() <= N - 1);
}

void requireFieldsWithinWidths(const OptionsRecord& r)
{
    requireWithinWidth(r.version);
    requireWithinWidth(r.directoryPath);
    requireWithinWidth(r.logo256File);
    requireWithinWidth(r.logo16File);
    requireWithinWidth(r.title256File);
    requireWithinWidth(r.title16File);
    requireWithinWidth(r.onHelpFile);
    requireWithinWidth(r.startHelpFile);
    requireWithinWidth(r.userHelpFile);
    requireWithinWidth(r.interactionHelpFile);
    requireWithinWidth(r.flowHelpFile);
    requireWithinWidth(r.diffusionHelpFile);
    requireWithinWidth(r.emissionHelpFile);
    requireWithinWidth(r.continuumHelpFile);
    requireWithinWidth(r.experimentHelpFile);
    requireWithinWidth(r.reminderFile);
    requireWithinWidth(r.labTable);
    FUZZ_REQUIRE(currentPassword(r).size() <= 16);
    FUZZ_REQUIRE(prefixedPath(r, fieldText(r.reminderFile)).size() <= 92);
}

std::string fileBytes(const std::string& path)
{
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return bytes;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    std::fclose(file);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& folder = fuzzing::scratchFolder();
    fuzzing::writeInput("sunopts.ini", data, size);

    OptionsRecord first;
    std::memset(&first, 0x5A, sizeof first);
    const OptionsReadStatus status = readOptionsFile(first, optionsVersion, folder);
    OptionsRecord asStored{};
    if (size >= sizeof asStored) std::memcpy(&asStored, data, sizeof asStored);
    const bool valid = size >= sizeof asStored && fieldText(asStored.version) == optionsVersion;
    FUZZ_REQUIRE(status == (valid ? OptionsReadStatus::Read : OptionsReadStatus::Obsolete));
    if (size >= sizeof asStored) requireFieldsWithinWidths(asStored);
    if (status != OptionsReadStatus::Read) return 0;
    FUZZ_REQUIRE(std::memcmp(&first, data, sizeof first) == 0);

    // Write back, read again: the same bytes; the file written over is the backup, whole.
    const OptionsWriteResult written = writeOptionsFile(first, folder);
    FUZZ_REQUIRE(written.ok());
    OptionsRecord second{};
    FUZZ_REQUIRE(readOptionsFile(second, optionsVersion, folder) == OptionsReadStatus::Read);
    FUZZ_REQUIRE(std::memcmp(&first, &second, sizeof first) == 0);
    FUZZ_REQUIRE(fileBytes(folder + "/sunopts.ini") == std::string(reinterpret_cast<const char*>(&first), sizeof first));
    FUZZ_REQUIRE(fileBytes(folder + "/sunopts.bak") == std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
