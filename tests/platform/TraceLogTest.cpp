#include "platform/TraceLog.h"

#include <gtest/gtest.h>

#include <string>

#include "audio/DShowObj.h"
#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

class TraceLogTest : public testing::DataRootFixture {
protected:
    void SetUp() override {
        DataRootFixture::SetUp();
        std::string error;
        ASSERT_TRUE(OpenTraceLog(m_root.Path() / "trace.txt", &error)) << error;
    }
    // Read while the trace is open: every line is in the file as soon as it is traced.
    std::string Trace() const { return m_root.ReadFile("trace.txt"); }
};

TEST_F(TraceLogTest, WritesTimedLinesAtOnceWithLineBreaksEscaped) {
    TraceEvent("msg", "toobj_doctor_wave");
    m_ptrPlatform->AdvanceClock(250);
    TraceEvent("msg", "one\r\ntwo\nthree\rfour\r\n");
    TraceEvent("exit", "");
    EXPECT_EQ(Trace(),
              "0 msg toobj_doctor_wave\r\n"
              "250 msg one\\ntwo\\nthree\\nfour\\n\r\n"
              "250 exit\r\n");

    CloseTraceLog();
    EXPECT_FALSE(TraceLogIsOpen());
    TraceEvent("msg", "after the close");
    EXPECT_EQ(Trace().find("after"), std::string::npos);

    // A new trace starts empty, even over an old one.
    ASSERT_TRUE(OpenTraceLog(m_root.Path() / "trace.txt"));
    TraceEvent("screen", "hall");
    EXPECT_EQ(Trace(), "250 screen hall\r\n");
}

TEST_F(TraceLogTest, AnUnwritablePathIsRefusedAndNothingIsTraced) {
    CloseTraceLog();
    std::string error;
    EXPECT_FALSE(OpenTraceLog(m_root.Path() / "no-such-folder" / "trace.txt", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(TraceLogIsOpen());
    TraceEvent("msg", "nowhere");
}

TEST_F(TraceLogTest, MessageBoxesAndShellAddressesAreTraced) {
    m_ptrPlatform->QueueMessageBoxAnswer(MessageBoxAnswer::No);
    EXPECT_EQ(m_ptrPlatform->ShowMessageBox("Marrowick", "Leave the game?\r\nReally?",
                                            MessageBoxButtons::YesNo),
              MessageBoxAnswer::No);
    ASSERT_EQ(m_ptrPlatform->ShownMessageBoxes().size(), 1u);

    m_ptrPlatform->AdvanceClock(40);
    EXPECT_TRUE(m_ptrPlatform->OpenInShell("https://example.org/marrowick?buy=now&x=1"));
    // Nothing a handler would take for an option, and nothing empty, is opened.
    EXPECT_FALSE(m_ptrPlatform->OpenInShell("--help"));
    EXPECT_FALSE(m_ptrPlatform->OpenInShell(""));
    EXPECT_EQ(m_ptrPlatform->OpenedAddresses(),
              std::vector<std::string>{"https://example.org/marrowick?buy=now&x=1"});

    EXPECT_EQ(Trace(),
              "0 msgbox Marrowick:Leave the game?\\nReally?\r\n"
              "40 shell https://example.org/marrowick?buy=now&x=1\r\n"
              "40 shell --help\r\n"
              "40 shell\r\n");
}

// The data's own path, without the temporary data root, keeps traces of
// different runs comparable.
TEST_F(TraceLogTest, SoundsArePlayedPausedAndStoppedUnderTheirDataNames) {
    m_root.CopyFixture("audio/tone-8bit-mono-11025.wav", "Info/Sounds/Knock.wav");
    DShowObj player;
    player.Initialize(Data("\\Info\\Sounds\\Knock.wav"));
    player.Play();
    m_ptrPlatform->AdvanceClock(100);
    player.Pause();
    player.StopSound();

    DShowObj missing;
    missing.Initialize(Data("\\Info\\Sounds\\Gone.wav"));
    missing.Play();
    missing.Pause();
    missing.StopSound();

    const std::string trace = Trace();
    const std::size_t box = trace.find("100 msgbox ");
    ASSERT_NE(box, std::string::npos) << trace;
    EXPECT_EQ(trace.substr(0, box),
              "0 sound play \\Info\\Sounds\\Knock.wav\r\n"
              "100 sound pause \\Info\\Sounds\\Knock.wav\r\n"
              "100 sound stop \\Info\\Sounds\\Knock.wav\r\n");
    // The sound that cannot play says so, and traces no playing.
    EXPECT_EQ(trace.find("\r\n100 sound ", box), std::string::npos) << trace;
}

}  // namespace
}  // namespace oppelby
