#pragma once

// A file the lab writes, written completely or not at all.
//
// It is opened before the run, so that an output that cannot be made is
// found before any work is done. It is written under a temporary name in the
// same folder and renamed when complete, so that an error, a full disk or
// Ctrl-C leaves no half file; the temporary files are removed on SIGINT and
// SIGTERM too. "-" is standard output, and a path that is no regular file (a
// device such as /dev/null, a pipe) is written as it stands. Any write error
// is found and said.

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace quintaro::lab {

class OutputFile {
public:
    // Nothing, and the reason in `problem`, when the file cannot be made.
    // "-" writes to `standardOutput`.
    static std::unique_ptr<OutputFile> open(const std::string& path, std::ostream& standardOutput,
                                            std::string& problem);

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    OutputFile(OutputFile&&) = delete;
    OutputFile& operator=(OutputFile&&) = delete;
    // Removes the temporary file unless commit() succeeded.
    ~OutputFile();

    [[nodiscard]] std::ostream& stream();
    // Where a writer that takes a file name writes: the temporary file.
    [[nodiscard]] const std::string& writePath() const { return m_writePath; }
    [[nodiscard]] const std::string& path() const { return m_path; }

    // Completes the file: flushes, checks every write and renames the
    // temporary file to the path. The reason when that failed.
    [[nodiscard]] std::optional<std::string> commit();

    // Ignores SIGPIPE, so that a closed pipe is a write error to report, and
    // removes the temporary files on SIGINT and SIGTERM before the program ends.
    static void installSignalHandlers();

private:
    OutputFile(std::string path, std::string writePath, std::ostream* standardOutput);

    std::string m_path;
    std::string m_writePath;
    std::ostream* m_standardOutput;
    bool m_temporary = false;
    std::ofstream m_file;
    bool m_committed = false;
};

// Flushes `out` and says why it failed, if it did.
[[nodiscard]] std::optional<std::string> flushProblem(std::ostream& out);

}  // namespace quintaro::lab
