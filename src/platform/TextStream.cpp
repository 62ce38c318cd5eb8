/*
 * Text file streams for reading, whole-file writing and appending. Open checks the path and mode
 * up front. A read stream loads the whole file into m_buffer and hands lines out of it. A write
 * stream collects text in m_buffer until Close replaces the file through ReplaceWholeFile. An
 * append stream writes through an open FILE on each call. Misuse, such as reading a write stream,
 * sets m_bFailed, which Close reports; Close does its work once, from the caller or the
 * destructor.
 */
#include "platform/TextStream.h"

#include <cerrno>
#include <system_error>

#include <unistd.h>

#include "platform/WholeFile.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

std::string LastSystemError() {
    return std::generic_category().message(errno);
}

bool ReadWhole(std::FILE* file, std::string& bytes) {
    char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.append(chunk, got);
    }
    return std::ferror(file) == 0;
}

std::unique_ptr<TextStream> Fail(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<TextStream> TextStream::Open(const fs::path& path, TextFileMode mode, bool create,
                                             std::string* error, const fs::path& within) {
    std::error_code statError;
    fs::file_status status = fs::status(path, statError);
    // A link is refused only for writing and appending; reading follows it, as status already
    // looked through it.
    if (mode != TextFileMode::Read && fs::is_symlink(path, statError)) {
        return Fail(error, "a link stands at " + path.string() +
                               ", and the game writes no file through a link");
    }
    bool missing = status.type() == fs::file_type::not_found;
    if (missing && !create) {
        return Fail(error, "not found");
    }
    if (!missing) {
        if (statError) {
            return Fail(error, statError.message());
        }
        if (fs::is_directory(status)) {
            return Fail(error, "is a folder");
        }
        if (!fs::is_regular_file(status)) {
            return Fail(error, "not a regular file");
        }
    }

    if (mode == TextFileMode::Write) {
        // Checked now because nothing touches the disk before Close, and a
        // script should learn at once that it cannot save.
        fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
        // A new file needs a writable folder; an existing one must itself be writable.
        const fs::path& checked = missing ? folder : path;
        if (::access(checked.c_str(), W_OK) != 0) {
            return Fail(error, LastSystemError());
        }
    }

    auto stream = std::make_unique<TextStream>(PassKey{}, path, mode, within);
    // Marked closed so that dropping the stream finishes nothing.
    auto refuse = [&stream, error](std::string text) {
        stream->m_bClosed = true;
        return Fail(error, std::move(text));
    };
    if (mode == TextFileMode::Read) {
        // Reading with create on a missing file makes it empty first, so the stream then reads no
        // lines.
        if (missing && !FileHandle(std::fopen(path.c_str(), "ab"))) {
            return refuse(LastSystemError());
        }
        FileHandle file(std::fopen(path.c_str(), "rb"));
        if (!file) {
            return refuse(LastSystemError());
        }
        if (!ReadWhole(file.get(), stream->m_buffer)) {
            return refuse("cannot read");
        }
    } else if (mode == TextFileMode::Append) {
        std::string failure;
        stream->m_appendFile.reset(OpenFileToAppend(path, &failure, within));
        if (!stream->m_appendFile) {
            return refuse(failure);
        }
    }
    return stream;
}

TextStream::TextStream(PassKey, fs::path path, TextFileMode mode, fs::path within)
    : m_path(std::move(path)), m_within(std::move(within)), m_mode(mode) {}

TextStream::~TextStream() {
    if (!m_bClosed) {
        Close();
    }
}

bool TextStream::AtEndOfStream() const {
    return m_mode != TextFileMode::Read || m_bClosed || m_nReadAt >= m_buffer.size();
}

std::string TextStream::ReadLine() {
    if (m_mode != TextFileMode::Read || m_bClosed) {
        m_bFailed = true;
        return {};
    }
    // Reached when the buffer is used up; a read stream at its end is not a failure.
    if (AtEndOfStream()) {
        return {};
    }
    std::size_t end = m_buffer.find('\n', m_nReadAt);
    // Example: in "a\r\nb" the first call finds the LF at 2, drops the CR and returns "a" with
    // m_nReadAt at 3; the second finds no LF and returns "b", leaving m_nReadAt at the end. A
    // final LF therefore adds no empty line.
    std::size_t next = end + 1;
    if (end == std::string::npos) {
        end = m_buffer.size();
        next = end;
    } else if (end > m_nReadAt && m_buffer[end - 1] == '\r') {
        --end;
    }
    std::string line = m_buffer.substr(m_nReadAt, end - m_nReadAt);
    m_nReadAt = next;
    ++m_nLineNumber;
    return line;
}

void TextStream::Write(std::string_view text) {
    if (m_mode == TextFileMode::Read || m_bClosed) {
        m_bFailed = true;
        return;
    }
    if (m_mode == TextFileMode::Write) {
        m_buffer.append(text);
        return;
    }
    std::FILE* file = m_appendFile.get();
    // The flush after each write hands the text to the system at once, so a later crash of the
    // game loses none of it.
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fflush(file) != 0) {
        m_bFailed = true;
    }
}

void TextStream::WriteLine(std::string_view line) {
    // One write per line, so an appended line reaches the file whole or not at all.
    std::string text;
    text.reserve(line.size() + 2);
    text.append(line);
    text.append("\r\n");
    Write(text);
}

bool TextStream::Close() {
    if (m_bClosed) {
        // A second call repeats the first call's answer.
        return !m_bFailed;
    }
    m_bClosed = true;
    bool closed = true;
    switch (m_mode) {
        case TextFileMode::Read:
            break;
        case TextFileMode::Write:
            // A failed call before Close leaves the old file untouched; ReplaceWholeFile's reason
            // goes to m_strFailure.
            closed = !m_bFailed && ReplaceWholeFile(m_path, m_buffer, &m_strFailure, m_within);
            break;
        case TextFileMode::Append:
            // Closed by hand because a buffered write can first fail at fclose.
            closed = m_appendFile && std::fclose(m_appendFile.release()) == 0;
            break;
    }
    // Swapped for an empty string, so the buffer's memory is freed and not only cleared.
    m_buffer = std::string();
    m_bFailed = m_bFailed || !closed;
    return !m_bFailed;
}

std::optional<std::vector<std::string>> ReadTextLines(const fs::path& path) {
    std::unique_ptr<TextStream> stream = TextStream::Open(path, TextFileMode::Read, false);
    if (!stream) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    // An empty file gives an empty vector; a missing one gives nothing, since create is false.
    while (!stream->AtEndOfStream()) {
        lines.push_back(stream->ReadLine());
    }
    return lines;
}

bool WriteTextLines(const fs::path& path, const std::vector<std::string>& lines) {
    std::unique_ptr<TextStream> stream = TextStream::Open(path, TextFileMode::Write, true);
    if (!stream) {
        return false;
    }
    for (const std::string& line : lines) {
        stream->WriteLine(line);
    }
    return stream->Close();
}

}  // namespace oppelby
