/*
 * Checks TextStream and the whole-file helpers: line splitting, refused opens, replacing on close,
 * appending, and refusing to write through links. Every test works in its own TempDataRoot, and
 * Names lists that root so a leftover temporary file shows up. A Write stream keeps the old file
 * in place until Close or the destructor replaces it; an Append stream writes to the file at once.
 * Reading from a stream opened for writing, or writing to one opened for reading, makes Close
 * return false and leaves the file as it was.
 */
#include "platform/TextStream.h"
#include "platform/WholeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

class TextStreamTest : public ::testing::Test {
protected:
    // Every name in the root, so a temporary file left behind shows.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_root.Path())) {
            names.push_back(entry.path().filename().string());
        }
        // Sorted so comparisons do not depend on the order in which the directory is listed.
        std::sort(names.begin(), names.end());
        return names;
    }

    testing::TempDataRoot m_root;
};

// LF ends a line and one CR just before it is dropped; a final line end adds no empty line,
// LineNumber counts the lines read, and a read past the end gives "" without advancing the count.
TEST_F(TextStreamTest, SplitsLinesAtEitherLineEnd) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo", {"one", "two"}},
        {"one\r\n\r\n\ntwo", {"one", "", "", "two"}},
        {"\r\n", {""}},
        // Only the CR of a line end goes; other bytes stay as they are.
        {"a\r\r\nb\rc\r", {"a\r", "b\rc\r"}},
        {"caf\xe9\t\x01\r\n", {"caf\xe9\t\x01"}},
    };
    for (const Case& c : cases) {
        // The same file name is rewritten for each case.
        fs::path path = m_root.WriteFile("lines.txt", c.bytes);
        auto stream = TextStream::Open(path, TextFileMode::Read, false);
        ASSERT_TRUE(stream);
        std::vector<std::string> lines;
        while (!stream->AtEndOfStream()) {
            lines.push_back(stream->ReadLine());
            EXPECT_EQ(stream->LineNumber(), static_cast<int>(lines.size()));
        }
        EXPECT_EQ(lines, c.lines) << ::testing::PrintToString(c.bytes);
        EXPECT_EQ(stream->ReadLine(), "");
        EXPECT_EQ(stream->LineNumber(), static_cast<int>(c.lines.size()));
        EXPECT_TRUE(stream->Close());
        EXPECT_EQ(ReadTextLines(path), c.lines);
    }
}

// Missing files without create, folders, and files in missing folders are refused in every mode;
// none of these attempts creates anything, as the final listing checks.
TEST_F(TextStreamTest, RefusesWhatCannotBeOpened) {
    fs::create_directories(m_root.Path() / "Folder");
    struct Case {
        std::string relative;
        TextFileMode mode;
        bool create;
    };
    const std::vector<Case> cases = {
        {"missing.txt", TextFileMode::Read, false},
        {"missing.txt", TextFileMode::Write, false},
        {"missing.txt", TextFileMode::Append, false},
        {"Folder", TextFileMode::Read, true},
        {"Folder", TextFileMode::Write, true},
        {"Folder", TextFileMode::Append, true},
        {"NoFolder/new.txt", TextFileMode::Read, true},
        {"NoFolder/new.txt", TextFileMode::Write, true},
        {"NoFolder/new.txt", TextFileMode::Append, true},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(TextStream::Open(m_root.Path() / c.relative, c.mode, c.create, &error))
            << c.relative;
        EXPECT_FALSE(error.empty()) << c.relative;
    }
    std::string error;
    TextStream::Open(m_root.Path() / "missing.txt", TextFileMode::Read, false, &error);
    EXPECT_EQ(error, "not found");
    EXPECT_EQ(Names(), std::vector<std::string>{"Folder"});
    EXPECT_FALSE(ReadTextLines(m_root.Path() / "missing.txt"));
    EXPECT_FALSE(WriteTextLines(m_root.Path() / "NoFolder/new.txt", {"x"}));
}

// Read with create makes an empty file that reads as no lines.
TEST_F(TextStreamTest, CreatingForReadMakesAnEmptyFile) {
    auto stream = TextStream::Open(m_root.Path() / "new.txt", TextFileMode::Read, true);
    ASSERT_TRUE(stream);
    EXPECT_TRUE(stream->AtEndOfStream());
    EXPECT_EQ(stream->ReadLine(), "");
    EXPECT_EQ(stream->LineNumber(), 0);
    EXPECT_EQ(m_root.ReadFile("new.txt"), "");
}

// Write adds no line end, WriteLine adds CRLF, so "a" then "b" gives "ab\r\n"; the file's
// permissions must survive the replacement.
TEST_F(TextStreamTest, WriteReplacesTheFileOnlyOnClose) {
    fs::path path = m_root.WriteFile("save.txt", "old and longer\r\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    auto stream = TextStream::Open(path, TextFileMode::Write, false);
    ASSERT_TRUE(stream);
    stream->Write("a");
    stream->WriteLine("b");
    stream->WriteLine("");
    stream->Write("tail");
    EXPECT_EQ(m_root.ReadFile("save.txt"), "old and longer\r\n");

    EXPECT_TRUE(stream->Close());
    EXPECT_EQ(m_root.ReadFile("save.txt"), "ab\r\n\r\ntail");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Names(), std::vector<std::string>{"save.txt"});
}

// The stream is dropped without Close, and its destructor must still put the file in place.
TEST_F(TextStreamTest, DestructorPutsAWrittenFileInPlace) {
    {
        auto stream = TextStream::Open(m_root.Path() / "new.txt", TextFileMode::Write, true);
        ASSERT_TRUE(stream);
        stream->WriteLine("kept");
    }
    EXPECT_EQ(m_root.ReadFile("new.txt"), "kept\r\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"new.txt"});
}

// Each misuse must leave "old" untouched.
TEST_F(TextStreamTest, AFailedWriteLeavesTheOldFile) {
    fs::path path = m_root.WriteFile("save.txt", "old");

    auto misused = TextStream::Open(path, TextFileMode::Write, false);
    ASSERT_TRUE(misused);
    misused->WriteLine("new");
    EXPECT_EQ(misused->ReadLine(), "");
    EXPECT_FALSE(misused->Close());
    EXPECT_EQ(m_root.ReadFile("save.txt"), "old");

    auto reader = TextStream::Open(path, TextFileMode::Read, false);
    ASSERT_TRUE(reader);
    reader->WriteLine("new");
    EXPECT_FALSE(reader->Close());
    EXPECT_EQ(m_root.ReadFile("save.txt"), "old");

    // Something else takes the name before Close: the rename fails and the
    // temporary file must not stay behind.
    auto blocked = TextStream::Open(path, TextFileMode::Write, false);
    ASSERT_TRUE(blocked);
    blocked->WriteLine("new");
    fs::remove(path);
    // A folder now holds the name, so replacing the file with a rename cannot succeed.
    m_root.WriteFile("save.txt/inside.txt", "in");
    EXPECT_FALSE(blocked->Close());
    EXPECT_EQ(m_root.ReadFile("save.txt/inside.txt"), "in");
    EXPECT_EQ(Names(), std::vector<std::string>{"save.txt"});
}

// Each write must show in the file at once, with nothing waiting for Close.
TEST_F(TextStreamTest, AppendReachesTheFileAtOnce) {
    fs::path path = m_root.WriteFile("events.txt", "first\r\n");
    auto stream = TextStream::Open(path, TextFileMode::Append, false);
    ASSERT_TRUE(stream);
    stream->WriteLine("second");
    EXPECT_EQ(m_root.ReadFile("events.txt"), "first\r\nsecond\r\n");
    stream->Write("third");
    EXPECT_EQ(m_root.ReadFile("events.txt"), "first\r\nsecond\r\nthird");
    // A read on an append stream gives "" and, as with the misused streams above, makes Close
    // return false.
    EXPECT_EQ(stream->ReadLine(), "");
    EXPECT_FALSE(stream->Close());

    auto created = TextStream::Open(m_root.Path() / "log.txt", TextFileMode::Append, true);
    ASSERT_TRUE(created);
    created->WriteLine("one");
    EXPECT_TRUE(created->Close());
    EXPECT_EQ(m_root.ReadFile("log.txt"), "one\r\n");
}

TEST_F(TextStreamTest, WholeFileHelpersRoundTrip) {
    // The old content is longer than the new, so the whole file must be replaced rather than
    // written over from the start.
    fs::path path = m_root.WriteFile("list.txt", "a much longer old content\r\n\r\n\r\n");
    const std::vector<std::string> lines = {"one", "", "three"};
    EXPECT_TRUE(WriteTextLines(path, lines));
    EXPECT_EQ(m_root.ReadFile("list.txt"), "one\r\n\r\nthree\r\n");
    EXPECT_EQ(ReadTextLines(path), lines);
}

// A link where a file is written, or on the way to it below the trusted
// folder, refuses the write; the file the link names stays as it was.
TEST_F(TextStreamTest, NothingIsWrittenThroughALink) {
    // Sets up two links under Data: save.txt, a link to a real file in Outside, and Info/Linked, a
    // link to the Outside folder.
    const fs::path outside = m_root.WriteFile("Outside/save.txt", "old");
    const fs::path top = m_root.Path() / "Data";
    fs::create_directories(top / "Info");
    fs::create_symlink(outside, top / "save.txt");
    fs::create_directory_symlink(m_root.Path() / "Outside", top / "Info" / "Linked");

    // One path is itself a link, the other passes through a linked folder; every writing API must
    // refuse both, with "link" in the reason.
    for (const fs::path& path : {top / "save.txt", top / "Info" / "Linked" / "save.txt"}) {
        std::string error;
        EXPECT_FALSE(ReplaceWholeFile(path, "new", &error, top)) << path;
        EXPECT_NE(error.find("link"), std::string::npos) << error;
        EXPECT_EQ(OpenFileToAppend(path, &error, top), nullptr) << path;
        EXPECT_NE(error.find("link"), std::string::npos) << error;
        EXPECT_EQ(TextStream::Open(path, TextFileMode::Append, true, &error, top), nullptr);
    }
    EXPECT_FALSE(WriteTextLines(top / "save.txt", {"new"}));
    EXPECT_TRUE(fs::is_symlink(top / "save.txt"));
    EXPECT_EQ(m_root.ReadFile("Outside/save.txt"), "old");
    // Nothing outside the trusted folder either, and no temporary file is left.
    EXPECT_FALSE(ReplaceWholeFile(m_root.Path() / "Outside" / "save.txt", "new", nullptr, top));
    EXPECT_EQ(m_root.ReadFile("Outside/save.txt"), "old");
    for (const auto& entry : fs::recursive_directory_iterator(m_root.Path())) {
        EXPECT_FALSE(IsTemporaryFileName(entry.path().filename().string())) << entry.path();
    }
    // Real folders and files below it are written as always.
    EXPECT_TRUE(ReplaceWholeFile(top / "Info" / "real.txt", "new", nullptr, top));
    EXPECT_EQ(m_root.ReadFile("Data/Info/real.txt"), "new");
}

}  // namespace
}  // namespace oppelby
