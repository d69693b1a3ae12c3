// quintaro-lab as a process: outputs that are written completely or not at
// all, whatever goes wrong, and never an exit status of 0 for a write that
// failed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// How a child run of the program ended. exitCode starts at -1 until wait() fills it in.
struct Finished {
    int exitCode = -1;
    std::string err;
};

// Runs the built program as a separate process, so real files, devices, signals, modes and memory
// use can be checked.
class LabProgram : public ::testing::Test {
protected:
    // Starts quintaro-lab with standard output to `out`.
    [[nodiscard]] pid_t start(std::vector<std::string> args, const std::string& out) const {
        // Standard output goes to `out` and standard error to the folder's stderr file; both are
        // truncated, so each run's messages stand alone. argv points into `args`, which is taken
        // by value so its buffers stay writable and alive until posix_spawn returns.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string errFile = (m_folder.path() / "stderr").string();
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // posix_spawn wants a writable char* for argv[0], so the program path is copied into a
        // string first.
        std::string program = QUINTARO_LAB_PROGRAM;
        std::vector<char*> argv = {program.data()};
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    // Reads standard error only after waitpid, once the child has finished writing it. A child
    // ended by a signal reports 128 plus the signal's number, as a shell would.
    [[nodiscard]] Finished wait(pid_t pid) const {
        int status = 0;
        ::waitpid(pid, &status, 0);
        std::ifstream err(m_folder.path() / "stderr");
        Finished finished;
        finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        finished.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
        return finished;
    }

    // By default the report goes to /dev/null, for tests that only look at the exit status and
    // standard error.
    [[nodiscard]] Finished run(const std::vector<std::string>& args,
                               const std::string& out = "/dev/null") const {
        return wait(start(args, out));
    }

    // The files in the test's folder besides its captured standard error.
    [[nodiscard]] std::vector<std::string> filesLeft() const {
        // Any other name left behind is an output or a temporary the program did not remove.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder.path())) {
            if (entry.path().filename() != "stderr") {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    }

    [[nodiscard]] std::string path(const std::string& name) const {
        return (m_folder.path() / name).string();
    }

private:
    quintaro::testing::TestFolder m_folder{"quintaro-lab-program"};
};

TEST_F(LabProgram, aCsvOnAFullDiskIsAnErrorNotASuccess) {
    // Every write to /dev/full fails with ENOSPC. The lab must report the system's error text and
    // exit with 1.
    const Finished f = run({"--simulate", "3000", "--csv", "/dev/full", "--fair-tables", "0"});
    EXPECT_EQ(f.exitCode, 1);
    EXPECT_NE(f.err.find("quintaro-lab: cannot write /dev/full: No space left on device"),
              std::string::npos)
        << f.err;
}

TEST_F(LabProgram, aReportOnAFullDiskIsAnErrorNotASuccess) {
    // Here the report itself is what cannot be written, since standard output is /dev/full.
    const Finished f = run({"--simulate", "300", "--fair-tables", "0"}, "/dev/full");
    EXPECT_EQ(f.exitCode, 1);
    EXPECT_NE(f.err.find("quintaro-lab: cannot write the report"), std::string::npos) << f.err;
}

TEST_F(LabProgram, findsAnOutputItCannotWriteBeforeTheRun) {
    // A run of 100 million spins would be long. An empty report and exit 1 show the unwritable
    // output was found before any spin was played.
    for (const char* option : {"--csv", "--plot"}) {
        const std::string report = path("report.txt");
        const Finished f =
            run({"--simulate", "100000000", option, path("missing/folder/out.png")}, report);
        EXPECT_EQ(f.exitCode, 1) << option;
        EXPECT_NE(f.err.find("cannot write " + path("missing/folder/out.png")), std::string::npos)
            << f.err;
        EXPECT_EQ(fs::file_size(report), 0U) << option;
    }
}

TEST_F(LabProgram, writesItsOutputsCompletelyUnderTheirNames) {
    // After a good run only the two named outputs remain in the folder, with no temporaries.
    const Finished f = run({"--simulate", "2000", "--csv", path("coups.csv"), "--plot",
                            path("balance.png"), "--fair-tables", "0"});
    ASSERT_EQ(f.exitCode, 0) << f.err;
    std::vector<std::string> left = filesLeft();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"balance.png", "coups.csv"}));
}

class InterruptedLabProgram : public LabProgram, public ::testing::WithParamInterface<int> {};

// Whatever signal ends the run, its outputs are removed, temporaries and all,
// and the program ends as that signal ends it.
TEST_P(InterruptedLabProgram, leavesNoHalfFile) {
    // One thread and a huge run keep the program busy while it is killed. Exit 128 plus the signal
    // shows the program was ended by that signal, and an empty folder shows both outputs were
    // removed.
    const int signal = GetParam();
    const pid_t pid = start({"--simulate", "1000000000", "--csv", path("coups.csv"), "--plot",
                             path("balance.png"), "--threads", "1"},
                            "/dev/null");
    // Long enough for the run to be well under way and the CSV to be growing.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ::kill(pid, signal);
    const Finished f = wait(pid);
    EXPECT_EQ(f.exitCode, 128 + signal);
    EXPECT_TRUE(filesLeft().empty()) << filesLeft().front();
}

// Each row is named by its signal's number.
INSTANTIATE_TEST_SUITE_P(Signals, InterruptedLabProgram, ::testing::Values(SIGHUP, SIGINT, SIGTERM),
                         [](const auto& row) { return std::to_string(row.param); });

// A new file gets what the umask allows; a file written over keeps its mode.
TEST_F(LabProgram, writesFilesWithTheModesTheUserExpects) {
    // Umask 022 makes a new file 0644. The umask is put back only after both runs.
    const mode_t before = ::umask(022);
    const std::string kept = path("kept.csv");
    std::ofstream(kept) << "old\n";
    // kept.csv starts as 0640; after being written over it must keep that mode, and its size shows
    // it now holds the CSV, not "old\n".
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const Finished f = run({"--simulate", "100", "--csv", path("new.csv"), "--plot",
                            path("new.png"), "--fair-tables", "0"});
    const Finished g = run({"--simulate", "100", "--csv", kept, "--fair-tables", "0"});
    ::umask(before);
    ASSERT_EQ(f.exitCode, 0) << f.err;
    ASSERT_EQ(g.exitCode, 0) << g.err;
    const auto modeOf = [](const std::string& file) {
        return fs::status(file).permissions() & fs::perms::all;
    };
    const auto readable = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                          fs::perms::others_read;
    EXPECT_EQ(modeOf(path("new.csv")), readable);
    EXPECT_EQ(modeOf(path("new.png")), readable);
    EXPECT_EQ(modeOf(kept), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_GT(fs::file_size(kept), 100U);
}

// /dev/zero never ends and holds no number: the read stops at its first
// bytes, in the memory of any small run.
TEST_F(LabProgram, refusesDevZeroAtOnceInLittleMemory) {
    // /dev/zero yields NUL bytes, which the error message shows escaped.
    const Finished f = run({"--report", "/dev/zero"});
    EXPECT_EQ(f.exitCode, 1);
    EXPECT_NE(f.err.find("/dev/zero: line 1, column 1: '\\x00\\x00"), std::string::npos) << f.err;
    EXPECT_NE(f.err.find("is not a number; the file is read no further"), std::string::npos);
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    // ru_maxrss counts KiB, so the peak memory of the waited-for children must stay under 200 MiB.
    constexpr long kMostKiB = 200L * 1024;
    EXPECT_LT(usage.ru_maxrss, kMostKiB);
}

// With --csv -, standard output carries the CSV alone and the report goes
// to standard error, so that neither spoils the other.
TEST_F(LabProgram, keepsTheCsvOnStandardOutputApartFromTheReport) {
    const std::string out = path("out");
    // With --csv - the CSV owns standard output: a header and 50 rows. The JSON report, which
    // starts with '{', goes to standard error.
    const Finished f = wait(start({"--simulate", "50", "--csv", "-", "--json"}, out));
    ASSERT_EQ(f.exitCode, 0) << f.err;
    std::ifstream csv(out);
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "session,coup,number,stake,win,balance,board");
    int rows = 0;
    while (std::getline(csv, line)) {
        ++rows;
    }
    EXPECT_EQ(rows, 50);
    EXPECT_EQ(f.err.find('{'), 0U) << f.err;
    EXPECT_NE(f.err.find("\"kind\": \"simulation\""), std::string::npos);
}

}  // namespace
