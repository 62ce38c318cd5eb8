// A scroll menu: a strip of tools (pens, stamps, colours) beside the canvas
// that shows a few of them at a time, with controls (buttons that send
// "scrollforward" and "scrollbackward") at its ends. Its children of type
// "tool" are the items; every other child is a control. The options line of
// its data file places the strip and says how many items show at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "objects/TypedGameObject.h"

namespace oppelby {

// The options of a scroll menu's options line.
struct ScrollMenuOptions {
    std::int16_t m_nStartX = 0;
    std::int16_t m_nStartY = 0;
    bool m_bHorizontal = false;
    std::int16_t m_nNumItems = 0;
};

// Reads an options line ("startx_100 starty_500 horizontal_on NumItems_4").
// Words of no known name are reported and ignored; a value that is not a
// whole number is reported and counts as 0.
ScrollMenuOptions ReadScrollMenuOptions(std::string_view line, std::string_view file,
                                        int lineNumber);

class ScrollMenu : public TypedGameObject {
public:
    static constexpr int kItemPitch = 85;
    static constexpr int kFirstItemOffset = 96;
    static constexpr int kControlPitch = 25;
    static constexpr std::int16_t kDefaultItems = 3;

    void LoadObject(const ObjectLoadArguments& arguments, std::int16_t& width,
                    std::int16_t& height) override;
    void TurnOn() override;
    void HandleMessage(const Message& message, const GameObjectPtr& child, bool& verifyMode,
                       bool& isValid) override;

    const ScrollMenuOptions& Options() const { return m_options; }
    std::int16_t FirstItem() const { return m_nFirstItem; }

private:
    void LayOut();

    ScrollMenuOptions m_options;
    std::int16_t m_nFirstItem = 0;
};

}  // namespace oppelby
