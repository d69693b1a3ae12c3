#include "tools/lab/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <vector>

namespace quintaro::lab {
namespace {

// The temporary files the signal handler removes. The handler may only read
// plain memory, so the names are kept in fixed places of their own.
constexpr std::size_t kMostTemporaries = 8;
constexpr std::size_t kLongestName = 4096;
std::array<std::array<char, kLongestName>, kMostTemporaries> temporaries{};
std::array<std::atomic<bool>, kMostTemporaries> temporaryInUse{};

int registerTemporary(const std::string& name) {
    if (name.size() >= kLongestName) {
        return -1;
    }
    for (std::size_t i = 0; i < kMostTemporaries; ++i) {
        bool expected = false;
        if (temporaryInUse.at(i).compare_exchange_strong(expected, true)) {
            std::memcpy(temporaries.at(i).data(), name.c_str(), name.size() + 1);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void forgetTemporary(const std::string& name) {
    for (std::size_t i = 0; i < kMostTemporaries; ++i) {
        if (temporaryInUse.at(i) && name == temporaries.at(i).data()) {
            temporaryInUse.at(i) = false;
        }
    }
}

extern "C" void removeTemporariesAndEnd(int signal) {
    for (std::size_t i = 0; i < kMostTemporaries; ++i) {
        if (temporaryInUse.at(i)) {
            ::unlink(temporaries.at(i).data());
        }
    }
    ::_exit(128 + signal);
}

std::string reason(int error) {
    return error != 0 ? std::strerror(error) : "write error";
}

// A path to write as it stands: one that exists and is no regular file.
bool isSpecialFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

}  // namespace

void OutputFile::installSignalHandlers() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGINT, removeTemporariesAndEnd);
    std::signal(SIGTERM, removeTemporariesAndEnd);
}

std::unique_ptr<OutputFile> OutputFile::open(const std::string& path, std::ostream& standardOutput,
                                             std::string& problem) {
    if (path == "-") {
        return std::unique_ptr<OutputFile>(new OutputFile(path, path, &standardOutput));
    }
    if (isSpecialFile(path)) {
        auto file = std::unique_ptr<OutputFile>(new OutputFile(path, path, nullptr));
        if (!file->m_file) {
            problem = "cannot write " + path + ": " + reason(errno);
            return nullptr;
        }
        return file;
    }
    std::vector<char> pattern(path.begin(), path.end());
    for (const char c : std::string(".part-XXXXXX")) {
        pattern.push_back(c);
    }
    pattern.push_back('\0');
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) {
        problem = "cannot write " + path + ": " + reason(errno);
        return nullptr;
    }
    ::close(descriptor);
    const std::string temporary(pattern.data());
    if (registerTemporary(temporary) < 0) {
        ::unlink(temporary.c_str());
        problem = "cannot write " + path + ": too many outputs";
        return nullptr;
    }
    auto file = std::unique_ptr<OutputFile>(new OutputFile(path, temporary, nullptr));
    file->m_temporary = true;
    if (!file->m_file) {
        problem = "cannot write " + path + ": " + reason(errno);
        return nullptr;
    }
    return file;
}

OutputFile::OutputFile(std::string path, std::string writePath, std::ostream* standardOutput)
    : m_path(std::move(path)), m_writePath(std::move(writePath)), m_standardOutput(standardOutput) {
    if (m_standardOutput == nullptr) {
        errno = 0;
        m_file.open(m_writePath, std::ios::binary | std::ios::trunc);
    }
}

OutputFile::~OutputFile() {
    if (m_temporary && !m_committed) {
        m_file.close();
        ::unlink(m_writePath.c_str());
        forgetTemporary(m_writePath);
    }
}

std::ostream& OutputFile::stream() {
    if (m_standardOutput != nullptr) {
        return *m_standardOutput;
    }
    return m_file;
}

std::optional<std::string> OutputFile::commit() {
    if (m_standardOutput != nullptr) {
        if (const auto problem = flushProblem(*m_standardOutput)) {
            return "cannot write to standard output: " + *problem;
        }
        return std::nullopt;
    }
    errno = 0;
    m_file.flush();
    const bool written = m_file.good();
    const int flushError = errno;
    m_file.close();
    if (!written || m_file.fail()) {
        return "cannot write " + m_path + ": " + reason(flushError != 0 ? flushError : errno);
    }
    if (m_temporary) {
        std::error_code error;
        std::filesystem::rename(m_writePath, m_path, error);
        if (error) {
            return "cannot write " + m_path + ": " + error.message();
        }
        forgetTemporary(m_writePath);
    }
    m_committed = true;
    return std::nullopt;
}

std::optional<std::string> flushProblem(std::ostream& out) {
    errno = 0;
    out.flush();
    if (out.good()) {
        return std::nullopt;
    }
    return reason(errno);
}

}  // namespace quintaro::lab
