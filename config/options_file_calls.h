#pragma once
// The system calls through which the options file is written, in one table, so
// that a test can make any one of them fail and check what a save leaves behind.
#include <sys/types.h>

namespace config {

struct OptionsFileCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*read)(int fd, void* buffer, size_t count);
    ssize_t (*write)(int fd, const void* data, size_t count);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*link)(const char* existing, const char* name);
    int (*unlink)(const char* path);
};

// The calls the program makes: the C library's.
const OptionsFileCalls& systemOptionsFileCalls();

// Puts `calls` in place of the C library's (none: back to those). For tests;
// the table must outlive its use.
void setOptionsFileCalls(const OptionsFileCalls* calls);

} // namespace config
