// Objects loaded from the animation fixture tree, an event log to read the
// reports from, and the animation globals put back after each test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/TextCompare.h"
#include "data/ProcessSettings.h"
#include "objects/GameObject.h"
#include "objects/ObjectTables.h"
#include "support/DataRootFixture.h"
#include "support/RecordingParent.h"

namespace oppelby::testing {

class AnimationData : public DataRootFixture {
protected:
    void SetUp() override {
        DataRootFixture::SetUp();
        // The fixture tree is copied fresh for each test. The hello sound is copied into Walker's
        // folder from another fixture tree so Walker's sound states can find it.
        m_root.CopyFixtureTree("objects/animation");
        m_root.CopyFixture("objects/tree/Info/Hall/sounds/hello.wma", "Info/Walker/hello.wma");
        OpenEventLog();
        // Animation ticks are dropped while the program is inactive, so each test starts with it
        // active.
        Settings().g_bAppActive = true;
    }
    void TearDown() override {
        // Each loaded object is turned off, which stops its animation timer, and released before
        // the data root goes away.
        for (const auto& object : m_cLoaded) {
            object->TurnOff();
            object->Release(false);
        }
        DataRootFixture::TearDown();
    }

    // folder is under Info; the object's data file is <folder>data.txt in it.
    GameObjectPtr Load(const std::string& folder, const std::string& name,
                       const std::string& preferences = "") {
        auto object = std::make_shared<GameObject>();
        ObjectLoadArguments arguments;
        arguments.objType = "gameobject";
        arguments.objName = name;
        // For "Walker" this gives "\Info\Walker\walkerdata.txt", because the file name uses the
        // folder in lower case.
        arguments.dataFileName =
            Data("\\Info\\" + folder + "\\" + ToLowerAscii(folder) + "data.txt");
        arguments.Parent = m_ptrTop;
        arguments.preferences = preferences;
        std::int16_t width = 0;
        std::int16_t height = 0;
        object->LoadObject(arguments, width, height);
        m_cLoaded.push_back(object);
        return object;
    }

    // The event log is read back from general.txt in the data root.
    std::string Log() const { return m_root.ReadFile("general.txt"); }
    void ExpectLogged(std::initializer_list<const char*> expected) const {
        const std::string log = Log();
        for (const char* text : expected) {
            // Each text is a substring check, and a failure prints the missing text along with the
            // whole log.
            EXPECT_NE(log.find(text), std::string::npos) << text << "\n" << log;
        }
    }

    std::shared_ptr<RecordingParent> m_ptrTop = std::make_shared<RecordingParent>();
    std::vector<GameObjectPtr> m_cLoaded;
};

}  // namespace oppelby::testing
