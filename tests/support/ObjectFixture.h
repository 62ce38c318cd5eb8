// A test that makes game objects by hand: each loaded from a data file of
// "nothing" lines (a script list may be given) in its own folder, given
// silent states, under a recording top-of-tree parent. Everything made, and
// every global reference, is released afterwards.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "objects/GameObject.h"
#include "objects/GlobalReferences.h"
#include "support/DataRootFixture.h"
#include "support/RecordingParent.h"

namespace oppelby::testing {

// A silent state without animation, answered by script (or no script).
struct StateOf {
    StateOf(const char* stateName, const char* scriptName = "nothing")
        : name(stateName), script(scriptName) {}
    const char* name;
    const char* script;
};

class ObjectFixture : public DataRootFixture {
protected:
    void TearDown() override {
        for (const auto& object : m_cMade) {
            object->Release(false);
        }
        m_cMade.clear();
        ReleaseGlobalReferences();
        DataRootFixture::TearDown();
    }

    // directory is under the root, written with "/".
    template <typename Type = GameObject>
    std::shared_ptr<Type> MakeObject(const std::string& name, const std::string& type,
                                     const std::string& directory,
                                     std::initializer_list<StateOf> states,
                                     const std::string& scriptList = "nothing",
                                     std::shared_ptr<ObjectParent> parent = nullptr,
                                     const std::string& preferences = "") {
        m_root.WriteFile(directory + "/data.txt",
                         "nothing\r\nnothing\r\nnothing\r\n" + scriptList + "\r\nnothing\r\n");
        auto object = std::make_shared<Type>();
        for (const StateOf& state : states) {
            object->ObjStates().Add(state.name,
                                    std::make_shared<ObjState>(
                                        ObjState{state.name, "nothing", "nothing", state.script}));
        }
        ObjectLoadArguments arguments;
        arguments.objType = type;
        arguments.objName = name;
        std::string folder = directory;
        std::replace(folder.begin(), folder.end(), '/', '\\');
        arguments.dataFileName = Data("\\" + folder + "\\data.txt");
        arguments.Parent = parent ? parent : m_ptrTop;
        arguments.preferences = preferences;
        std::int16_t width = 0;
        std::int16_t height = 0;
        object->LoadObject(arguments, width, height);
        m_cMade.push_back(object);
        return object;
    }

    std::shared_ptr<RecordingParent> m_ptrTop = std::make_shared<RecordingParent>();
    std::vector<GameObjectPtr> m_cMade;
};

}  // namespace oppelby::testing
