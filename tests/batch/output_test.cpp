// The tool's own executable: its exit status when the output cannot be written.
#include "batch/subcommand.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Outcome of one run of the executable: status is the exit code, or 128 plus the signal number
// when a signal ended the process, and stays -1 only if runExecutable never fills it; err is
// everything the tool wrote to standard error.
struct Finished {
    int status = -1;
    std::string err;
};

// Runs helioflux-sim with `arguments` (already quoted for the shell), its
// output going to `output`, optionally with files limited to `limit` bytes.
Finished runExecutable(const std::string& arguments, const std::string& output, long limit = 0)
{
    // mkstemp creates the file under a unique name, so the child's shell can redirect standard
    // error to that path; the descriptor is closed at once because only the path is used
    // afterwards.
    char pattern[] = "/tmp/helioflux-sim-err-XXXXXX";
    const int fd = mkstemp(pattern);
    close(fd);
    const pid_t child = fork();
    if (child == 0) {
        // Limits are set in the child only, so the test process keeps its own; with SIGXFSZ
        // ignored, a write beyond the limit fails with an error the tool has to report, instead of
        // a signal ending the process with status 128 + SIGXFSZ.
        if (limit > 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit r{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
            setrlimit(RLIMIT_FSIZE, &r);
        }
        // exec makes the tool replace the shell, so waitpid sees the tool's own exit status rather
        // than the shell's.
        const std::string command = std::string("exec '") + HELIOFLUX_SIM_PATH + "' " + arguments + " > '" + output +
                                    "' 2> '" + pattern + "'";
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl itself fails; 127 is the status a shell gives for a command that
        // could not be run.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    Finished f;
    // A process ended by signal 9, for example, is reported as 137.
    f.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(pattern);
    f.err.assign(std::istreambuf_iterator<char>(in), {});
    std::remove(pattern);
    return f;
}

} // namespace

TEST(BatchOutput, AFullDeviceFailsTheRun)
{
    const Finished f = runExecutable("random --count 3 --seed 1", "/dev/full");
    EXPECT_EQ(f.status, 1);
    EXPECT_NE(f.err.find("could not be written"), std::string::npos) << f.err;
    // The first newline must be the last character, so the message is exactly one line.
    EXPECT_EQ(f.err.find('\n'), f.err.size() - 1) << "one line: " << f.err;
}

TEST(BatchOutput, AFullDiskFailsTheRunWhereverTheOutputIsCut)
{
    char pattern[] = "/tmp/helioflux-sim-out-XXXXXX";
    close(mkstemp(pattern));
    // More than 64 KiB of JSON on a disk that takes 65 536 bytes.
    const Finished cut = runExecutable("random --count 20000 --seed 1", pattern, 65536);
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(cut.err.find('\n'), cut.err.size() - 1) << "one line: " << cut.err;

    // The same arguments without a limit must succeed, which shows that the cut run failed only
    // because of the limit; the complete document ends in a closing brace and a newline.
    const Finished whole = runExecutable("random --count 20000 --seed 1", pattern);
    EXPECT_EQ(whole.status, 0) << whole.err;
    EXPECT_TRUE(whole.err.empty());
    std::ifstream in(pattern);
    const std::string json{std::istreambuf_iterator<char>(in), {}};
    EXPECT_GT(json.size(), 65536u);
    EXPECT_EQ(json.substr(json.size() - 2), "}\n");
    std::remove(pattern);
}

TEST(BatchOutput, WriteOutputReportsAFailedWriteOnce)
{
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::FILE* err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    // With a run status of 0 and a stream on /dev/full, the failed write turns the result into 1
    // and leaves one message on the error stream.
    EXPECT_EQ(batch::writeOutput("{\"seed\": 1}\n", "", 0, full, err), 1);
    std::rewind(err);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, err), nullptr);
    EXPECT_NE(std::string(line).find("could not be written"), std::string::npos);
    EXPECT_EQ(std::fgets(line, sizeof line, err), nullptr);  // one line only
    std::fclose(err);

    // /dev/null accepts every write, so nothing fails on this stream.
    std::FILE* sink = std::fopen("/dev/null", "w");
    std::FILE* quiet = std::tmpfile();
    EXPECT_EQ(batch::writeOutput("", "usage\n", 2, sink, quiet), 2);  // the run's own status stays
    std::fclose(quiet);
}
