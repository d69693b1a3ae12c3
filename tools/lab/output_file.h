#pragma once

// A file the lab writes, written whole or not at all.
//
// It is opened before the run, so that an output that cannot be made is
// found before any work is done. A regular file is written through
// QSaveFile: into a temporary file beside it, renamed over it only when
// complete, so that an error, a full disk or a signal leaves the old file
// as it was and no half file; a new file gets the permissions the umask
// allows, a replaced one keeps its mode. "-" is standard output, and a path
// that exists and is no regular file (a device such as /dev/null, a pipe)
// is written as it stands. Any write error is found and said.
//
// An OutputFile destroyed before commit() leaves nothing behind: a run that
// fails or is cancelled unwinds to here.

#include <QFileDevice>
#include <memory>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace quintaro::lab {

// A stream buffer that writes onto a Qt device, so that the lab's writers,
// which take a std::ostream, can write a QSaveFile.
class DeviceStreamBuffer : public std::streambuf {
public:
    explicit DeviceStreamBuffer(QIODevice& device);

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool writeOut();

    QIODevice& m_device;
    std::vector<char> m_buffer;
};

class OutputFile {
public:
    // Nothing, and the reason in `problem`, when the file cannot be made.
    static std::unique_ptr<OutputFile> open(const std::string& path, std::string& problem);

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    OutputFile(OutputFile&&) = delete;
    OutputFile& operator=(OutputFile&&) = delete;
    // A QSaveFile destroyed before its commit() removes its temporary file.
    ~OutputFile() = default;

    [[nodiscard]] std::ostream& stream() { return m_stream; }
    // For writers that take a device, such as an image writer.
    [[nodiscard]] QIODevice& device() { return *m_file; }
    [[nodiscard]] const std::string& path() const { return m_path; }

    // Completes the file: flushes, checks every write and, for a regular
    // file, renames the temporary file to the path. The reason when that failed.
    [[nodiscard]] std::optional<std::string> commit();

private:
    OutputFile(std::string path, std::unique_ptr<QFileDevice> file);

    std::string m_path;
    std::unique_ptr<QFileDevice> m_file;
    DeviceStreamBuffer m_buffer;
    std::ostream m_stream;
};

// Flushes `out` and says why it failed, if it did.
[[nodiscard]] std::optional<std::string> flushProblem(std::ostream& out);

}  // namespace quintaro::lab
