/*
 * Tests writing and reading back the saved progress in userdata.txt. The file is an outer
 * begin/end holding records, and each record is begin, name, state, two numbers, a True/False
 * flag, any child records, and end, all with CRLF line ends. Writing leaves some screens out.
 * Reading keys records by name regardless of case. A damaged file gives an empty list, a logged
 * report with the line number, and a copy kept as userdata.txt.bad, while the original stays where
 * it was.
 */
#include "objects/SavedProgress.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

class SavedProgressTest : public testing::DataRootFixture {
protected:
    void SetUp() override {
        DataRootFixture::SetUp();
        // Opened so that EventLogText shows what reading reports.
        OpenEventLog();
    }

    // Only the name and state are set. The remaining fields keep their defaults, which the writer
    // puts out as 0, 0 and True.
    static void Add(MementoList& mementos, const char* name, const char* state) {
        auto memento = std::make_shared<GameObjectMemento>();
        memento->m_strObjectName = name;
        memento->m_strCurrentState = state;
        mementos.Add(name, memento);
    }
};

TEST_F(SavedProgressTest, LeavesOutScreensPlayedAnewAndReadsTheRestBack) {
    MementoList mementos;
    // Of these six, the writer keeps only hall1 and hall2, as the expected text shows.
    for (const char* name : {"hall1", "Shooterroom", "squares", "cursors", "tutorial2", "hall2"}) {
        Add(mementos, name, "default");
    }
    WriteSavedProgress(kSavedProgressFile, mementos);
    EXPECT_EQ(m_root.ReadFile("userdata.txt"),
              "begin\r\n"
              "begin\r\nhall1\r\ndefault\r\n0\r\n0\r\nTrue\r\nend\r\n"
              "begin\r\nhall2\r\ndefault\r\n0\r\n0\r\nTrue\r\nend\r\n"
              "end\r\n");

    const MementoList read = ReadSavedProgress(kSavedProgressFile);
    // Records come back in the order they were written.
    ASSERT_EQ(read.Count(), 2u);
    EXPECT_EQ(read.At(0).key, "hall1");
    EXPECT_EQ(read.At(1).key, "hall2");
    // A clean write and read logs nothing that mentions userdata.
    EXPECT_EQ(EventLogText().find("userdata"), std::string::npos) << EventLogText();
}

TEST_F(SavedProgressTest, ALaterRecordOfAScreenReplacesTheEarlierOne) {
    // HALL1 and hall1 are the same key, so the second record replaces the first rather than adding
    // a second entry.
    m_root.WriteFile("userdata.txt",
                     "begin\r\n"
                     "begin\r\nhall1\r\ndefault\r\n0\r\n0\r\nTrue\r\nend\r\n"
                     "begin\r\nHALL1\r\nopen\r\n0\r\n0\r\nTrue\r\nend\r\n"
                     "end\r\n");
    const MementoList read = ReadSavedProgress(kSavedProgressFile);
    ASSERT_EQ(read.Count(), 1u);
    EXPECT_EQ(read.At(0).value->m_strCurrentState, "open");
}

TEST_F(SavedProgressTest, AMissingFileIsANewGameWithoutAWord) {
    // A missing file makes no .bad copy, writes no log line and shows no box.
    EXPECT_TRUE(ReadSavedProgress(kSavedProgressFile).Empty());
    EXPECT_EQ(m_root.ReadFile("userdata.txt.bad"), "<missing>");
    EXPECT_EQ(EventLogText().find("userdata"), std::string::npos) << EventLogText();
    EXPECT_TRUE(m_ptrPlatform->ShownMessageBoxes().empty());
}

struct DamagedCase {
    const char* what;
    const char* text;
    const char* report;
};

TEST_F(SavedProgressTest, ADamagedFileIsKeptAsBadAndANewGameStarts) {
    const DamagedCase cases[] = {
        {"cut off inside a screen", "begin\r\nbegin\r\nhall1\r\ndefault\r\n0\r\n",
         "userdata.txt:3: the file ends inside the saved state \"hall1\""},
        {"no closing end", "begin\r\nbegin\r\nhall1\r\ndefault\r\n0\r\n0\r\nTrue\r\nend\r\n",
         "userdata.txt:1: the file ends inside the saved progress; its closing \"end\" is missing"},
        {"a position that is no number", "begin\r\nbegin\r\nhall1\r\ndefault\r\n1x\r\n0\r\n",
         "userdata.txt:5: \"1x\" is text after the number"},
        {"a visibility that is no flag", "begin\r\nbegin\r\nhall1\r\ndefault\r\n0\r\n0\r\nyes\r\n",
         "userdata.txt:7: \"yes\" is neither \"True\" nor \"False\""},
        {"a stray line", "begin\r\nbegin\r\nhall1\r\ndefault\r\n0\r\n0\r\nTrue\r\ndoor\r\n",
         "userdata.txt:8: \"door\" is read as the \"begin\" of a saved state"},
        {"a stray line between screens",
         "begin\r\nbegin\r\nhall1\r\ndefault\r\n0\r\n0\r\nTrue\r\nend\r\ndoor\r\nend\r\n",
         "userdata.txt:9: \"door\" is neither \"begin\" nor \"end\""},
        {"not begun", "hall1\r\n", "userdata.txt:1: the saved progress does not start with"},
        {"empty", "", "userdata.txt:1: the saved progress does not start with"},
        {"two children of one name",
         "begin\r\nbegin\r\nhall1\r\ndefault\r\n0\r\n0\r\nTrue\r\n"
         "begin\r\ndoor\r\nopen\r\n0\r\n0\r\nTrue\r\nend\r\n"
         "begin\r\nDOOR\r\nopen\r\n0\r\n0\r\nTrue\r\nend\r\nend\r\nend\r\n",
         "userdata.txt:15: a second saved state of \"DOOR\""},
    };
    for (const DamagedCase& damaged : cases) {
        SCOPED_TRACE(damaged.what);
        // Reset before each case, so the check below meets this case's report.
        ResetReportedProblems();
        // An old .bad file is already present, and the check below shows it is overwritten with
        // the damaged text.
        m_root.WriteFile("userdata.txt.bad", "old");
        m_root.WriteFile("userdata.txt", damaged.text);
        EXPECT_TRUE(ReadSavedProgress(kSavedProgressFile).Empty());
        EXPECT_EQ(m_root.ReadFile("userdata.txt.bad"), damaged.text);
        // The damaged file itself is left in place, unchanged.
        EXPECT_EQ(m_root.ReadFile("userdata.txt"), damaged.text);
        const std::string log = EventLogText();
        EXPECT_NE(log.find(damaged.report), std::string::npos) << log;
        EXPECT_NE(log.find("a new game starts and the file is kept as userdata.txt.bad"),
                  std::string::npos);
    }
    // A whole file is read even when it has lines past its closing "end".
    m_root.WriteFile("userdata.txt",
                     "begin\r\nbegin\r\nhall1\r\ndefault\r\n0\r\n0\r\nTrue\r\nend\r\nend\r\n"
                     "leftover\r\n");
    // Lines after the closing "end" are ignored, and the record before them is kept.
    EXPECT_TRUE(ReadSavedProgress(kSavedProgressFile).Contains("hall1"));
}

}  // namespace
}  // namespace oppelby
