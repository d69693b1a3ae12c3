// quintaro-lab as a process: outputs that are written completely or not at
// all, whatever goes wrong, and never an exit status of 0 for a write that
// failed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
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

struct Finished {
    int exitCode = -1;
    std::string err;
};

class LabProgram : public ::testing::Test {
protected:
    // Starts quintaro-lab with standard output to `out`.
    [[nodiscard]] pid_t start(std::vector<std::string> args, const std::string& out) const {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string errFile = (m_folder.path() / "stderr").string();
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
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

    [[nodiscard]] Finished wait(pid_t pid) const {
        int status = 0;
        ::waitpid(pid, &status, 0);
        std::ifstream err(m_folder.path() / "stderr");
        Finished finished;
        finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        finished.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
        return finished;
    }

    [[nodiscard]] Finished run(const std::vector<std::string>& args,
                               const std::string& out = "/dev/null") const {
        return wait(start(args, out));
    }

    // The files in the test's folder besides its captured standard error.
    [[nodiscard]] std::vector<std::string> filesLeft() const {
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
    const Finished f = run({"--simulate", "3000", "--csv", "/dev/full", "--fair-tables", "0"});
    EXPECT_EQ(f.exitCode, 1);
    EXPECT_NE(f.err.find("quintaro-lab: cannot write /dev/full: No space left on device"),
              std::string::npos)
        << f.err;
}

TEST_F(LabProgram, aReportOnAFullDiskIsAnErrorNotASuccess) {
    const Finished f = run({"--simulate", "300", "--fair-tables", "0"}, "/dev/full");
    EXPECT_EQ(f.exitCode, 1);
    EXPECT_NE(f.err.find("quintaro-lab: cannot write the report"), std::string::npos) << f.err;
}

TEST_F(LabProgram, findsAnOutputItCannotWriteBeforeTheRun) {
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
    const Finished f = run({"--simulate", "2000", "--csv", path("coups.csv"), "--plot",
                            path("balance.png"), "--fair-tables", "0"});
    ASSERT_EQ(f.exitCode, 0) << f.err;
    std::vector<std::string> left = filesLeft();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"balance.png", "coups.csv"}));
}

TEST_F(LabProgram, leavesNoHalfFileWhenInterrupted) {
    const pid_t pid = start({"--simulate", "1000000000", "--csv", path("coups.csv"), "--plot",
                             path("balance.png"), "--threads", "1"},
                            "/dev/null");
    // Long enough for the run to be well under way and the CSV to be growing.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ::kill(pid, SIGINT);
    const Finished f = wait(pid);
    EXPECT_EQ(f.exitCode, 128 + SIGINT);
    EXPECT_TRUE(filesLeft().empty()) << filesLeft().front();
}

}  // namespace
