// Single-byte text files as the data files use them: lines written with
// CR LF and read with CR LF or LF. A stream opened for writing builds the
// whole file and puts it in place on Close by renaming a temporary file over
// the old one, so a crash never leaves half a file; appending writes through
// at once (the event log), so nothing written is lost.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oppelby {

enum class TextFileMode { Read = 1, Write = 2, Append = 8 };

class TextStream {
    // The constructor is public for std::make_unique, but only Open can make the key.
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    // Opens a real path. Without create, a missing file gives no stream.
    // On failure error (when given) receives a short description. Writing and
    // appending go through no link below within (trusted as it is; empty
    // means the file's own folder).
    static std::unique_ptr<TextStream> Open(const std::filesystem::path& path, TextFileMode mode,
                                            bool create, std::string* error = nullptr,
                                            const std::filesystem::path& within = {});
    TextStream(PassKey, std::filesystem::path path, TextFileMode mode,
               std::filesystem::path within);
    ~TextStream();
    TextStream(const TextStream&) = delete;
    TextStream& operator=(const TextStream&) = delete;

    TextFileMode Mode() const { return m_mode; }

    // Reading. ReadLine gives "" once the end is reached.
    bool AtEndOfStream() const;
    std::string ReadLine();
    // 1-based number of the line ReadLine gave last (0 before the first).
    int LineNumber() const { return m_nLineNumber; }

    // Writing and appending.
    void Write(std::string_view text);
    void WriteLine(std::string_view line);

    // Finishes the file: a write stream is put in place, an append stream closed.
    // False when anything failed; the old file is then left as it was. Called by
    // the destructor when not called before.
    bool Close();
    // Why writing failed, once Close gave false.
    const std::string& Failure() const { return m_strFailure; }

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

    std::filesystem::path m_path;
    std::filesystem::path m_within;
    TextFileMode m_mode;
    std::string m_strFailure;
    std::string m_buffer;  // read: the whole file; write: the new content
    std::size_t m_nReadAt = 0;
    int m_nLineNumber = 0;
    FileHandle m_appendFile;
    bool m_bFailed = false;
    bool m_bClosed = false;
};

// The lines of a whole text file, or nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path);
// Writes the lines, each ended by CR LF, through a temporary file renamed over the old one.
bool WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

}  // namespace oppelby
