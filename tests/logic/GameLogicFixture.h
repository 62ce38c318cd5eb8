// A game logic layer over a title of small screens that record every message
// and user action they receive, in one log, so tests can see what reached
// which screen and in what order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/ProcessSettings.h"
#include "logic/GameLogicLayer.h"
#include "logic/ScreenObject.h"
#include "objects/GlobalReferences.h"
#include "objects/ObjectFactory.h"
#include "objects/ObjectTables.h"
#include "platform/headless/HeadlessGameWindow.h"
#include "support/DataRootFixture.h"

namespace oppelby::testing {

// Every line is "screen: message" or "screen: action@x,y".
inline std::vector<std::string>& ScreenLog() {
    // A function-local static keeps one log for the whole test process, so SetUp and Start clear
    // it before the part a test inspects.
    static std::vector<std::string> log;
    return log;
}

// Registered under "recordingscreen", which each screen header written by WriteScreen names as its
// type, so every screen the layer loads records what reaches it.
class RecordingScreen : public ScreenObject {
public:
    // Records the text before the base handles it, so a message logs ahead of anything the base's
    // handling goes on to send.
    void HandleMessage(const Message& message, const GameObjectPtr& child, bool& verifyMode,
                       bool& isValid) override {
        ScreenLog().push_back(ObjectName() + ": " + message.Text());
        ScreenObject::HandleMessage(message, child, verifyMode, isValid);
    }
    // Action "handmouseclick" at (120, 80) is recorded as "name: handmouseclick@120,80".
    void UpdateGameObject(std::int16_t x, std::int16_t y, std::string_view action) override {
        ScreenLog().push_back(ObjectName() + ": " + std::string(action) + "@" + std::to_string(x) +
                              "," + std::to_string(y));
        ScreenObject::UpdateGameObject(x, y, action);
    }
};

class GameLogicFixture : public DataRootFixture {
protected:
    void SetUp() override {
        DataRootFixture::SetUp();
        // Registered before any screen is loaded, because the headers name this type.
        RegisterObjectType<RecordingScreen>("recordingscreen");
        OpenEventLog();
        // Cleared here because the log outlives each test.
        ScreenLog().clear();
        std::string screens;
        // Thirteen screens, each written to its own folder; the header lines are gathered into one
        // screens file.
        for (const char* name : {"introscreen", "tools", "cursors", "floor1hall1", "floor1door1",
                                 "floor1empty1", "elevator", "reminderscreen1", "reminderscreen2",
                                 "reminderscreen3", "generalempty", "game1", "tutorial1"}) {
            screens += WriteScreen(name);
        }
        m_root.WriteFile("Info/screens.txt", screens);
        // The cursors are plain global objects found by name, with no files of their own.
        for (const char* name : {"handcursor", "medicalbookcursor", "personcursor"}) {
            auto object = std::make_shared<GameObject>();
            object->SetObjectName(name);
            Tables().g_cGlobalObjects.Add(name, object);
        }
    }

    void TearDown() override {
        // Tests that never call Start leave the layer empty; otherwise it is released before the
        // pointer is dropped.
        if (m_ptrLayer) {
            m_ptrLayer->Release();
            m_ptrLayer.reset();
        }
        DataRootFixture::TearDown();
    }

    std::string WriteScreen(const std::string& name) {
        const std::string folder = "Info/" + name + "/";
        // The header gives the type, the name, four numeric fields of 0, a data file beside the
        // header, and "nothing" where a children file would go, so the screen has no children.
        m_root.WriteFile(folder + name + "obj.txt",
                         "recordingscreen\r\n" + name +
                             "\r\n0\r\n0\r\n0\r\n0\r\n<CurrentDirectory>\\data.txt\r\n"
                             "nothing\r\n\r\n");
        m_root.WriteFile(folder + "data.txt",
                         "nothing\r\nnothing\r\nnothing\r\nnothing\r\nnothing\r\n");
        // Gives the backslash-rooted path with CRLF, one line of the screens file.
        return "\\Info\\" + name + "\\" + name + "obj.txt\r\n";
    }

    // A layer initialised and turned on, as the start-up leaves it.
    void Start() {
        // Each Start builds a new layer; the exit and deactivate services only count calls, for
        // tests to check.
        m_ptrLayer = std::make_shared<GameLogicLayer>();
        GameLogicServices services;
        services.exitGame = [this] { ++m_nExitCalls; };
        services.deactivate = [this] { ++m_nDeactivateCalls; };
        m_ptrLayer->Initialize(nullptr, m_ptrWindow, services);
        m_ptrLayer->TurnOn();
        // Start-up messages are dropped, so the log holds only what the test itself causes.
        ScreenLog().clear();
    }

    void Send(const std::string& message) { m_ptrLayer->HandleMessage(message); }

    std::string Current() const {
        return m_ptrLayer->CurrentScreen() ? m_ptrLayer->CurrentScreen()->ObjectName() : "<none>";
    }

    // The log lines that start with the screen's name.
    static std::vector<std::string> LogOf(const std::string& screen) {
        std::vector<std::string> lines;
        for (const std::string& line : ScreenLog()) {
            // A prefix test: for screen "tools", "tools: removeobj_x" gives "removeobj_x". The ":
            // " keeps one name from matching a longer name that begins with it.
            if (line.rfind(screen + ": ", 0) == 0) {
                lines.push_back(line.substr(screen.size() + 2));
            }
        }
        return lines;
    }

    // The headless window counts presented frames and tracks whether the system cursor is visible.
    std::shared_ptr<HeadlessGameWindow> m_ptrWindow = std::make_shared<HeadlessGameWindow>();
    std::shared_ptr<GameLogicLayer> m_ptrLayer;
    int m_nExitCalls = 0;
    int m_nDeactivateCalls = 0;
};

}  // namespace oppelby::testing
