/*
 * Tests for the headless game window. Present keeps its own copy of each frame in either pixel
 * format. Cursor visibility and full screen are plain flags it records. Input injected into the
 * window calls the handlers given to SetEventHandlers, in the order it was injected. Handlers left
 * unset are skipped, and a handler may replace all the handlers while it runs.
 */
#include "platform/headless/HeadlessGameWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oppelby {
namespace {

TEST(HeadlessGameWindow, KeepsACopyOfTheLastFrame) {
    HeadlessGameWindow window;
    // Before any Present there is no frame to show.
    EXPECT_EQ(window.LastFrame(), nullptr);

    for (PixelFormat format : {PixelFormat::Xrgb8888, PixelFormat::Rgb565}) {
        auto frame = Surface::Create(GameWindow::kWidth, GameWindow::kHeight, format);
        ASSERT_TRUE(frame);
        const std::uint32_t red = frame->MapRgb({255, 0, 0});
        frame->Fill(red);
        window.Present(*frame);
        // Refilling the source blue after Present checks that the kept frame is a copy and not the
        // caller's surface: it must still read red below.
        frame->Fill(frame->MapRgb({0, 0, 255}));

        auto shown = window.LastFrame();
        ASSERT_TRUE(shown);
        EXPECT_NE(shown.get(), frame.get());
        EXPECT_EQ(shown->Format(), format);
        EXPECT_EQ(shown->Width(), GameWindow::kWidth);
        EXPECT_EQ(shown->Height(), GameWindow::kHeight);
        EXPECT_EQ(shown->GetPixel(0, 0), red);
        // Checks a pixel far from the origin as well, so more than the first pixel must have been
        // copied.
        EXPECT_EQ(shown->GetPixel(799, 599), red);
    }
    // The loop presents once per format, so the count is two.
    EXPECT_EQ(window.PresentCount(), 2);
}

TEST(HeadlessGameWindow, RecordsCursorAndFullScreen) {
    HeadlessGameWindow window;
    EXPECT_TRUE(window.IsSystemCursorVisible());
    window.SetSystemCursorVisible(false);
    EXPECT_FALSE(window.IsSystemCursorVisible());
    window.SetSystemCursorVisible(true);
    EXPECT_TRUE(window.IsSystemCursorVisible());

    // A new window starts full screen, and each toggle flips the flag and adds one to the count.
    EXPECT_TRUE(window.IsFullScreen());
    window.ToggleFullScreen();
    EXPECT_FALSE(window.IsFullScreen());
    window.ToggleFullScreen();
    EXPECT_TRUE(window.IsFullScreen());
    EXPECT_EQ(window.FullScreenToggleCount(), 2);
}

// Builds handlers that each append one line of text to log for each event. The lambdas hold log by
// reference, so log must outlive the returned events.
GameWindowEvents Recorder(std::vector<std::string>& log) {
    GameWindowEvents events;
    // Formats a pointer event with its position, for example "press" at (10, 20) becomes "press
    // 10,20".
    const auto at = [](const char* what, int x, int y) {
        return std::string(what) + " " + std::to_string(x) + "," + std::to_string(y);
    };
    events.onMousePress = [&log, at](int x, int y) { log.push_back(at("press", x, y)); };
    events.onMouseMove = [&log, at](int x, int y) { log.push_back(at("move", x, y)); };
    events.onMouseRelease = [&log, at](int x, int y) { log.push_back(at("release", x, y)); };
    events.onKey = [&log](int key) { log.push_back("key " + std::to_string(key)); };
    events.onActivation = [&log](bool active) { log.push_back(active ? "active" : "inactive"); };
    events.onCloseRequested = [&log] { log.push_back("close"); };
    return events;
}

TEST(HeadlessGameWindow, InjectedEventsReachTheHandlersInOrder) {
    HeadlessGameWindow window;
    std::vector<std::string> log;
    window.SetEventHandlers(Recorder(log));

    window.InjectMouseMove(10, 20);
    window.InjectMousePress(0, 0);
    window.InjectMouseMove(799, 599);
    window.InjectMouseRelease(799, 599);
    // The expected log shows kEscape reaching onKey as 27. Sending it twice checks that repeated
    // keys are each delivered.
    window.InjectKey(GameWindow::kEscape);
    window.InjectKey(GameWindow::kEscape);
    window.InjectActivation(false);
    window.InjectActivation(true);
    window.InjectCloseRequest();

    // One entry per injection, in the order the events were injected.
    const std::vector<std::string> expected = {"move 10,20",      "press 0,0", "move 799,599",
                                               "release 799,599", "key 27",    "key 27",
                                               "inactive",        "active",    "close"};
    EXPECT_EQ(log, expected);
}

TEST(HeadlessGameWindow, UnsetHandlersAreSkipped) {
    HeadlessGameWindow window;
    // With no handlers ever set, these injections must simply do nothing.
    window.InjectMousePress(1, 1);
    window.InjectCloseRequest();

    std::vector<std::string> log;
    GameWindowEvents events;
    events.onKey = [&log](int key) { log.push_back("key " + std::to_string(key)); };
    // Only onKey is set, so the mouse press and activation below must be passed over.
    window.SetEventHandlers(events);
    window.InjectMousePress(1, 1);
    window.InjectActivation(false);
    window.InjectKey('a');
    // 'a' reaches the handler as its character code 97.
    EXPECT_EQ(log, std::vector<std::string>{"key 97"});
}

// A handler that replaces the handlers (the game logic layer being dropped
// during its own event) must finish with its captures intact.
TEST(HeadlessGameWindow, AHandlerMayReplaceTheHandlers) {
    HeadlessGameWindow window;
    std::vector<std::string> log;
    GameWindowEvents events;
    // name is held by value inside the lambda, so reading it after SetEventHandlers({}) depends on
    // the running handler's captures still being alive.
    const std::string name = "first handler";
    events.onKey = [&window, &log, name](int) {
        window.SetEventHandlers({});
        log.push_back(name);
    };
    window.SetEventHandlers(events);
    window.InjectKey(GameWindow::kEscape);
    // The first key cleared the handlers, so this second key reaches nothing and the log keeps one
    // entry.
    window.InjectKey(GameWindow::kEscape);
    EXPECT_EQ(log, std::vector<std::string>{"first handler"});
}

}  // namespace
}  // namespace oppelby
