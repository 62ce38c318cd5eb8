// A screen (a hall, a room, a sub-game) or an overlay (the tool box, the cursors):
// the root of a tree of objects that the screen keeper shows. The tool box
// lays its tools out in a row along the bottom and scrolls them six at a time.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "objects/TypedGameObject.h"

namespace oppelby {

class ScreenObject : public TypedGameObject {
public:
    void LoadObject(const ObjectLoadArguments& arguments, std::int16_t& width,
                    std::int16_t& height) override;
    void TurnOn() override;
    void AddChildObject(const GameObjectPtr& newObject) override;
    void RemoveChild(std::string_view Name) override;
    void HandleMessage(const Message& message, const GameObjectPtr& child, bool& verifyMode,
                       bool& isValid) override;

    bool IsToolBox() const { return m_bIsToolBox; }
    std::int16_t FirstTool() const { return m_nFirstTool; }

private:
    void AddRandomHotSpot(std::string_view dataFileName);
    void LayoutTools();
    void RemoveToolsExcept(std::initializer_list<std::string_view> kept);
    void AnswerAddChildQuery(const std::string& toolName, bool& verifyMode, bool& isValid);
    // The global object the message's second word names becomes a child of this screen.
    void AddGlobalChild(const Message& message);

    bool m_bIsToolBox = false;
    std::int16_t m_nFirstTool = 0;
};

}  // namespace oppelby
