#pragma once
// A folder of the fuzz target's own for the files it reads, on a memory file
// system where there is one (the options target flushes every save). Removed
// when the process ends.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzzing {

inline const std::string& scratchFolder()
{
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::is_directory("/dev/shm") ? std::string("/dev/shm") : std::string("/tmp")) +
                              "/helioflux-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        static std::string made;
        made = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(made, ignored);
        });
        return pattern;
    }();
    return folder;
}

// Writes the input as the file `name` of the scratch folder; its path.
inline std::string writeInput(const char* name, const std::uint8_t* data, std::size_t size)
{
    const std::string path = scratchFolder() + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    if (std::fclose(file) != 0) std::abort();
    return path;
}

// A property that failed: a finding, like a crash.
[[noreturn]] inline void fail(const char* what)
{
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
}

#define FUZZ_REQUIRE(condition) \
    do {                        \
        if (!(condition)) ::fuzzing::fail(#condition); \
    } while (0)

} // namespace fuzzing
