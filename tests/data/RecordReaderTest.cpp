/*
 * Tests RecordReader, which groups the non-blank lines of a file into records of the size a
 * RecordShape gives, keeping each line's number in the file. The tests cover how a record the end
 * of the file cuts short is reported, a reader sharing a stream that is also read directly, and a
 * file that is missing.
 */
#include "data/RecordReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

// Opens the event log before every test so that Log() holds whatever reports the reader made.
class RecordReaderTest : public testing::DataRootFixture {
protected:
    void SetUp() override {
        DataRootFixture::SetUp();
        OpenEventLog();
    }
    std::string Log() const { return EventLogText(); }
};

// A name and two values; the second value is of no use, so the last record may lack it.
constexpr RecordShape kPair{3, "the pair", true, "it is left out", 1};

TEST_F(RecordReaderTest, RecordsPassOverBlankLinesAndKeepTheirLineNumbers) {
    m_root.WriteFile("pairs.txt", " \r\nfirst\r\n1\r\n-\r\n\t\r\n\r\nsecond\r\n2\r\n");
    RecordReader file(Data("\\pairs.txt"));
    std::optional<Record> first = file.NextRecord(kPair);
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)[0], "first");
    EXPECT_EQ(first->FirstLine(), 2);
    EXPECT_EQ(first->LineNumber(2), 4);
    std::optional<Record> second = file.NextRecord(kPair);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->FirstLine(), 7);
    EXPECT_EQ((*second)[1], "2");
    EXPECT_FALSE(second->Has(2));
    // A value the record lacks reads as an empty string rather than failing.
    EXPECT_EQ((*second)[2], "");
    EXPECT_FALSE(second->CutShort());  // only its unused last line is missing
    EXPECT_FALSE(file.NextRecord(kPair));
    // Neither the blank lines nor the missing unused last line gives a report.
    EXPECT_EQ(Log(), "");
}

TEST_F(RecordReaderTest, ARecordTheFileCutsShortIsReportedOnItsFirstLine) {
    struct Case {
        const char* text;
        RecordShape shape;
        const char* report;
    };
    const Case cases[] = {
        {"a\r\n1\r\n-\r\n  last \r\n", kPair,
         "cut.txt:4: the file ends inside the pair \"last\"; it is left out"},
        {"7\r\n", RecordShape{3, "the header", false, "the lines it lacks keep their defaults"},
         "cut.txt:1: the file ends inside the header; the lines it lacks keep their defaults"},
        {"", RecordShape{2, "the header", false, "it is left out"},
         "cut.txt:1: the file ends inside the header; it is left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        ResetReportedProblems();
        m_root.WriteFile("cut.txt", c.text);
        RecordReader file(Data("\\cut.txt"));
        // Unlike NextRecord, ReadRecord always returns a Record, so the loop keeps the last one
        // read before AtEnd.
        Record last = file.ReadRecord(c.shape);
        while (!file.AtEnd()) {
            last = file.ReadRecord(c.shape);
        }
        EXPECT_TRUE(last.CutShort());
        EXPECT_NE(Log().find(c.report), std::string::npos) << Log();
    }
}

// The reader takes one line from the stream at a time. The line read straight from the stream is
// not seen by the reader, yet it still counts, so "three" is numbered 3.
TEST_F(RecordReaderTest, AReaderOverAnOpenStreamReadsNothingAhead) {
    m_root.WriteFile("shared.txt", "one\r\ntwo\r\nthree\r\n");
    std::unique_ptr<TextStream> stream =
        OpenTextFile(Data("\\shared.txt"), TextFileMode::Read, false);
    ASSERT_TRUE(stream);
    RecordReader file(*stream, "shared.txt");
    EXPECT_EQ(file.NextLine()->text, "one");
    EXPECT_EQ(stream->ReadLine(), "two");
    const std::optional<DataLine> three = file.NextLine();
    ASSERT_TRUE(three);
    EXPECT_EQ(three->number, 3);
    EXPECT_FALSE(file.NextLine());
}

// A missing file shows exactly one message box. The reader then acts as an open file at its end:
// it is not open, and it gives no record.
TEST_F(RecordReaderTest, AMissingFileShowsItsMessageAndGivesNoLines) {
    RecordReader file(Data("\\nothere.txt"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(file.AtEnd());
    EXPECT_FALSE(file.NextRecord(kPair));
    EXPECT_EQ(m_ptrPlatform->ShownMessageBoxes().size(), 1u);
}

}  // namespace
}  // namespace oppelby
