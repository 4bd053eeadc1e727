#pragma once
// Runs test code in a forked child, optionally as the unprivileged account
// "nobody": the tests run as root, for whom file permissions do not apply, so
// a case about a file a student cannot read or write drops root first.
#include <cerrno>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

inline bool runningAsRoot() { return ::geteuid() == 0; }

// The account a root test becomes: nobody (or 65534 where it has no entry).
inline uid_t otherUid()
{
    const passwd* entry = ::getpwnam("nobody");
    return entry ? entry->pw_uid : 65534;
}
inline gid_t otherGid()
{
    const passwd* entry = ::getpwnam("nobody");
    return entry ? entry->pw_gid : 65534;
}

struct ChildResult {
    bool exited = false;   // ended by returning, not by a signal or a failed switch of account
    std::string output;    // what the body returned
};

// Forks; the child becomes the other account when `asOtherUser` (a root test
// only), runs `body` and hands back its text.
inline ChildResult runInChild(const std::function<std::string()>& body, bool asOtherUser)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    const pid_t child = ::fork();
    if (child < 0) return {};
    if (child == 0) {
        ::close(pipeFds[0]);
        if (asOtherUser && (::setgroups(0, nullptr) != 0 || ::setgid(otherGid()) != 0 || ::setuid(otherUid()) != 0))
            ::_exit(99);
        const std::string text = body();
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::write(pipeFds[1], text.data() + done, text.size() - done);
            if (n <= 0) ::_exit(98);
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    ChildResult result;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        result.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    result.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

} // namespace testing_support
