/*
 * Writes output through a Qt file device behind a std::ostream. DeviceStreamBuffer gathers
 * characters in a 64 KiB buffer and hands them to the device when it fills or on sync.
 * OutputFile::open picks the device: standard output for "-", a plain QFile for an existing path
 * that is no regular file, and a QSaveFile otherwise, so a regular file is only replaced on
 * commit. commit flushes the stream and the device and returns the first problem as a message.
 */
#include "tools/lab/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace quintaro::lab {
namespace {

constexpr std::size_t kBufferSize = std::size_t{1} << 16U;

// A path to write as it stands: one that exists and is no regular file.
bool isSpecialFile(const std::string& path) {
    // When stat fails, for example because the path does not exist yet, the path counts as a
    // regular file.
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

std::string problemWith(const std::string& path, const QFileDevice& file) {
    return "cannot write " + path + ": " + file.errorString().toStdString();
}

}  // namespace

DeviceStreamBuffer::DeviceStreamBuffer(QIODevice& device)
    : m_device(device), m_buffer(kBufferSize) {
    // The put area is the whole buffer, so characters are written out only when it is full or on
    // sync.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

// Called with the buffer full: writes it out, then stores c in the emptied buffer. Returning eof
// on a failed write puts the stream in a failed state.
DeviceStreamBuffer::int_type DeviceStreamBuffer::overflow(int_type c) {
    if (!writeOut()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int DeviceStreamBuffer::sync() {
    return writeOut() ? 0 : -1;
}

bool DeviceStreamBuffer::writeOut() {
    const auto pending = static_cast<qint64>(pptr() - pbase());
    const bool written = pending == 0 || m_device.write(pbase(), pending) == pending;
    // The put area is reset even after a failed write, so the pending characters are dropped.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return written;
}

std::unique_ptr<OutputFile> OutputFile::open(const std::string& path, std::string& problem) {
    std::unique_ptr<QFileDevice> file;
    const QString name = QString::fromStdString(path);
    bool opened = false;
    if (path == "-") {
        auto standardOutput = std::make_unique<QFile>();
        opened = standardOutput->open(STDOUT_FILENO, QIODevice::WriteOnly);
        file = std::move(standardOutput);
    } else if (isSpecialFile(path)) {
        auto special = std::make_unique<QFile>(name);
        opened = special->open(QIODevice::WriteOnly);
        file = std::move(special);
    } else {
        auto saved = std::make_unique<QSaveFile>(name);
        opened = saved->open(QIODevice::WriteOnly);
        file = std::move(saved);
    }
    if (!opened) {
        problem = problemWith(path, *file);
        return nullptr;
    }
    return std::unique_ptr<OutputFile>(new OutputFile(path, std::move(file)));
}

OutputFile::OutputFile(std::string path, std::unique_ptr<QFileDevice> file)
    : m_path(std::move(path)), m_file(std::move(file)), m_buffer(*m_file), m_stream(&m_buffer) {}

// The stream is flushed first so the buffer reaches the device before the device's own flush.
std::optional<std::string> OutputFile::commit() {
    m_stream.flush();
    if (!m_stream.good() || !m_file->flush()) {
        return problemWith(m_path, *m_file);
    }
    // A QSaveFile becomes the real file on commit; other devices are closed and their error
    // checked.
    if (auto* saved = dynamic_cast<QSaveFile*>(m_file.get())) {
        if (!saved->commit()) {
            return problemWith(m_path, *saved);
        }
        return std::nullopt;
    }
    m_file->close();
    if (m_file->error() != QFileDevice::NoError) {
        return problemWith(m_path, *m_file);
    }
    return std::nullopt;
}

std::optional<std::string> flushProblem(std::ostream& out) {
    // errno is cleared first so an old value is not reported; without one, a plain text is used.
    errno = 0;
    out.flush();
    if (out.good()) {
        return std::nullopt;
    }
    return errno != 0 ? std::strerror(errno) : "write error";
}

}  // namespace quintaro::lab
