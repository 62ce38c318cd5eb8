/*
 * Checks that the replay driver plays a parsed input script against a headless platform and game
 * window. Each input line reaches the window's handlers in script order, and waits move the
 * virtual clock so that timers fire in between. A run stops early when the game asks to quit. The
 * fixture's handlers log every event with the clock reading, so each test compares that log and
 * the returned ReplayResult: commands run, problems, whether the game ended, and whether the
 * window was closed at the end. Further tests cover screenshots, lines sent to named app windows,
 * message lines given to a sink, and scripts with parse problems, which are not played at all.
 */
#include "tools/ReplayDriver.h"

#include <gtest/gtest.h>

#include "app/EngineScope.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

// A headless platform and window whose handlers log each event with the
// virtual time it arrived at.
class ReplayDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameWindowEvents events;
        // NowMs is read when the handler runs, not when the lambda is made, so each entry shows
        // both the order and the virtual time of its event.
        const auto at = [this](std::string what) {
            m_cLog.push_back(std::to_string(m_platform.NowMs()) + " " + what);
        };
        const auto point = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
        events.onMousePress = [at, point](int x, int y) { at("press " + point(x, y)); };
        events.onMouseMove = [at, point](int x, int y) { at("move " + point(x, y)); };
        events.onMouseRelease = [at, point](int x, int y) { at("release " + point(x, y)); };
        // The key handler also calls m_onKey when a test sets one, so a test can react to a key,
        // for example by asking to quit or by presenting a frame.
        events.onKey = [this, at](int key) {
            at("key " + std::to_string(key));
            if (m_onKey) {
                m_onKey(key);
            }
        };
        events.onActivation = [at](bool active) { at(active ? "active" : "inactive"); };
        events.onCloseRequested = [at] { at("close"); };
        m_window.SetEventHandlers(std::move(events));
    }

    // The lines are parsed as if read from script.txt in the temporary root, so problems name that
    // path and relative screenshot files land beside it. Any rejected line fails the test before a
    // fresh driver runs the script.
    ReplayResult Play(const std::vector<std::string>& lines) {
        const ReplayScript script = ParseReplayScript(m_root.Path() / "script.txt", lines);
        EXPECT_TRUE(script.problems.empty());
        return ReplayDriver(m_platform, m_window).Run(script);
    }

    testing::TempDataRoot m_root;
    EngineScope m_scope;
    HeadlessPlatform m_platform;
    HeadlessGameWindow m_window;
    std::vector<std::string> m_cLog;
    // Stays empty unless a test sets it; only the key handler calls it.
    std::function<void(int)> m_onKey;
};

TEST_F(ReplayDriverTest, DeliversEachCommandInOrderAsTheClockMoves) {
    // The timer keeps firing every 100 ms of virtual time, so its ticks show where the clock
    // moved: at 100 and 200 during wait 250, and at 300 during the closing wait 60.
    m_platform.SetTimer(
        100, [this](TimerId) { m_cLog.push_back(std::to_string(m_platform.NowMs()) + " tick"); });
    const ReplayResult result = Play({
        "move 1 2",
        "wait 250",
        "down 3 4 right",
        "move 5 6",
        "up 5 6",
        "down 7 8",
        "wait 0",
        "key esc",
        "key q",
        "focus lost",
        "focus gained",
        "answer no",
        "choose /home/kid/me.jpg",
        "choose cancel",
        "quit",
        "wait 60",
    });
    // All 16 lines count as run, including answer and choose, which queue answers on the platform
    // instead of raising window events.
    EXPECT_EQ(result.commandsRun, 16);
    EXPECT_FALSE(result.gameEnded);
    EXPECT_TRUE(result.closedAtEnd);
    EXPECT_TRUE(result.problems.empty());
    // The handlers here never ask to quit, so the driver closes the window once more at the end.
    const std::vector<std::string> expected = {
        "0 move 1,2",      "100 tick",      "200 tick",   "250 press 3,4", "250 move 5,6",
        "250 release 5,6", "250 press 7,8", "250 key 27", "250 key 113",   "250 inactive",
        "250 active",      "250 close",     "300 tick",   "310 close"};
    // Every input between the waits carries time 250, and wait 0 moves nothing. The quit line only
    // sends a close request, so play goes on through the last wait, where the driver closes again
    // at 310.
    EXPECT_EQ(m_cLog, expected);
    // 0 + 250 + 0 + 60 = 310 ms of virtual time.
    EXPECT_EQ(m_platform.NowMs(), 310u);

    // The earlier "answer no" line is waiting for the next message box.
    EXPECT_EQ(m_platform.ShowMessageBox("Marrowick", "Leave?", MessageBoxButtons::YesNo),
              MessageBoxAnswer::No);
    // Both choose lines are queued in order, and the cancel is held as an answer that reads back
    // as nullopt.
    EXPECT_EQ(m_platform.QueuedFileChooserAnswers(), 2u);
    EXPECT_EQ(m_platform.TakeFileChooserAnswer(), "/home/kid/me.jpg");
    EXPECT_EQ(m_platform.QueuedFileChooserAnswers(), 1u);
    EXPECT_EQ(m_platform.TakeFileChooserAnswer(), std::nullopt);
}

TEST_F(ReplayDriverTest, StopsOnceTheGameAsksToQuit) {
    // Asked from an input handler: nothing after that line runs.
    m_onKey = [this](int) { m_platform.RequestQuit(); };
    ReplayResult result = Play({"move 1 1", "key esc", "move 2 2", "wait 100"});
    // Only the move and the key whose handler asked to quit ran; the later move and wait never
    // reach the log.
    EXPECT_EQ(result.commandsRun, 2);
    EXPECT_TRUE(result.gameEnded);
    // The game ended on its own, so the driver does not close the window at the end.
    EXPECT_FALSE(result.closedAtEnd);
    EXPECT_EQ(m_cLog, (std::vector<std::string>{"0 move 1,1", "0 key 27"}));
}

TEST_F(ReplayDriverTest, StopsWhenATimerEndsTheGameDuringAWait) {
    m_platform.SetTimer(50, [this](TimerId) { m_platform.RequestQuit(); });
    const ReplayResult result = Play({"wait 80", "move 2 2", "quit"});
    // Only the wait counts as run: the quit at 50 ms inside it stops play before the move, and no
    // close request is sent.
    EXPECT_EQ(result.commandsRun, 1);
    EXPECT_TRUE(result.gameEnded);
    EXPECT_TRUE(m_cLog.empty());
}

TEST_F(ReplayDriverTest, SavesScreenshotsBesideTheScriptAndGoesOnAfterAFailedOne) {
    // The game shows a frame when a key arrives: red, with one blue pixel.
    m_onKey = [this](int) {
        auto frame =
            Surface::Create(GameWindow::kWidth, GameWindow::kHeight, PixelFormat::Xrgb8888);
        frame->Fill(frame->MapRgb({255, 0, 0}));
        frame->SetPixel(10, 20, frame->MapRgb({0, 0, 255}));
        m_window.Present(*frame);
    };
    // An absolute path is used as given and is not joined to the script's folder.
    const std::filesystem::path absolute = m_root.Path() / "absolute.png";
    const ReplayResult result = Play({
        "shot early.png",
        "key p",
        "shot late.png",
        "shot no-such-folder/lost.png",
        "shot " + absolute.string(),
        "move 1 1",
    });
    // A failed shot becomes a problem but play goes on, so all six lines run.
    EXPECT_EQ(result.commandsRun, 6);
    ASSERT_EQ(result.problems.size(), 2u);
    const std::string script = (m_root.Path() / "script.txt").string();
    // The first shot comes before any Present, so there is no frame to save. Problems carry the
    // script path and the 1-based line number.
    EXPECT_EQ(result.problems[0], script + ":1: shot: no frame has been shown yet");
    EXPECT_TRUE(result.problems[1].starts_with(script + ":4: shot: cannot save "))
        << result.problems[1];
    // The final close is logged at time 0 because no line waited.
    EXPECT_EQ(m_cLog.back(), "0 close");

    // A failed shot writes no file.
    EXPECT_FALSE(std::filesystem::exists(m_root.Path() / "early.png"));
    // Both saved shots hold the frame presented at the key: full game size, red, with the blue
    // pixel at (10, 20).
    for (const std::filesystem::path& file : {m_root.Path() / "late.png", absolute}) {
        std::string error;
        auto shot = Surface::Load(file, PixelFormat::Xrgb8888, &error);
        ASSERT_TRUE(shot) << file << ": " << error;
        EXPECT_EQ(shot->Width(), GameWindow::kWidth);
        EXPECT_EQ(shot->Height(), GameWindow::kHeight);
        EXPECT_EQ(shot->GetRgb(shot->GetPixel(0, 0)), (RgbColor{255, 0, 0}));
        EXPECT_EQ(shot->GetRgb(shot->GetPixel(10, 20)), (RgbColor{0, 0, 255}));
    }
}

TEST_F(ReplayDriverTest, WindowLinesSendInputToTheWindowNamed) {
    std::shared_ptr<AppWindow> prompt =
        m_platform.CreateAppWindow({"TallowinPrompt", "Marrowick", 200, 100, false}, nullptr);
    AppWindowEvents events;
    events.onMousePress = [this](int x, int y) {
        m_cLog.push_back("prompt press " + std::to_string(x) + "," + std::to_string(y));
    };
    events.onCloseRequested = [this] { m_cLog.push_back("prompt close"); };
    prompt->SetEventHandlers(std::move(events));

    const ReplayScript script = ParseReplayScript(
        m_root.Path() / "script.txt", {"window tallowinprompt", "down 5 6", "window frmSafeMode",
                                       "down 1 1", "window Oppelby_Game_Screen", "down 7 8"});
    ReplayDriver driver(m_platform, m_window);
    // A name with no open window is skipped without a problem, as the single expected problem
    // shows.
    driver.SetClosingWindows({"NoSuchWindow", "TallowinPrompt"});
    const ReplayResult result = driver.Run(script);
    EXPECT_EQ(result.problems, std::vector<std::string>{(m_root.Path() / "script.txt").string() +
                                                        ":4: no window frmSafeMode is open"});
    // The prompt's handler logs without a time. At the end, only the windows given to
    // SetClosingWindows get a close request; the game window's close handler is not called.
    const std::vector<std::string> expected = {"prompt press 5,6", "0 press 7,8", "prompt close"};
    EXPECT_EQ(m_cLog, expected);
    EXPECT_TRUE(result.closedAtEnd);
}

// Messages go to the game in their place among the input; with no game to
// take them, each is a problem and play goes on.
TEST_F(ReplayDriverTest, MessageLinesGoToTheGameInOrder) {
    const ReplayScript script = ParseReplayScript(
        m_root.Path() / "script.txt", {"down 1 2", "message subgame_won", "wait 5", "up 1 2"});
    ReplayDriver driver(m_platform, m_window);
    // The sink logs with the clock, which shows the message arriving between the press and the
    // wait.
    driver.SetMessageSink([this](const std::string& text) {
        m_cLog.push_back(std::to_string(m_platform.NowMs()) + " message " + text);
    });
    EXPECT_TRUE(driver.Run(script).problems.empty());
    const std::vector<std::string> expected = {"0 press 1,2", "0 message subgame_won",
                                               "5 release 1,2", "5 close"};
    EXPECT_EQ(m_cLog, expected);

    m_cLog.clear();
    const ReplayResult unheard = ReplayDriver(m_platform, m_window).Run(script);
    EXPECT_EQ(unheard.problems,
              std::vector<std::string>{(m_root.Path() / "script.txt").string() +
                                       ":2: no game is playing to take the message"});
    EXPECT_EQ(unheard.commandsRun, 4);
}

TEST_F(ReplayDriverTest, AScriptWithProblemsIsNotPlayed) {
    const ReplayScript script =
        ParseReplayScript(m_root.Path() / "script.txt", {"move 1 1", "move 900 1"});
    // The driver returns the parse problems unchanged and delivers nothing: not even the good
    // first move, and no closing request.
    const ReplayResult result = ReplayDriver(m_platform, m_window).Run(script);
    EXPECT_EQ(result.commandsRun, 0);
    EXPECT_EQ(result.problems, script.problems);
    EXPECT_TRUE(m_cLog.empty());
}

}  // namespace
}  // namespace oppelby
