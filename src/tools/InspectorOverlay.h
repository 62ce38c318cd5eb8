// The author's inspector, drawn over the game's frame: the current screen's
// object tree with each object's name, type, state, animation state, position
// and visibility; the object under the pointer with its frame rectangles and
// regions outlined and the action text a click there would send; the last
// messages that climbed the tree with the objects they passed and the one
// that took them; and the running animation timers. It only reads the game:
// no object, state or memento changes because it looks.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/Message.h"
#include "objects/GameObject.h"
#include "objects/ObjectParent.h"
#include "platform/Surface.h"
#include "tools/OverlayText.h"

namespace oppelby {

class GameLogicLayer;

class InspectorOverlay {
public:
    static constexpr std::size_t kMessagesKept = 8;
    static constexpr int kPanelWidth = 340;

    // The last position of the pointer, in game pixels.
    void SetPointer(int x, int y) {
        m_nPointerX = x;
        m_nPointerY = y;
    }
    // One step of a message up the tree (from an object to its parent).
    void NoteClimb(const GameObject& from, const ObjectParent& to, const Message& message);

    // The climbs kept, newest last: the message and the names it passed, the
    // last of them the one that took it.
    struct Climb {
        std::string message;
        std::vector<std::string> path;
    };
    const std::deque<Climb>& Climbs() const { return m_cClimbs; }

    void Draw(Surface& frame, const GameLogicLayer& layer);

private:
    struct Hit {
        GameObjectPtr object;
        std::int32_t offsetX = 0;  // the drawing offset its parent hands down
        std::int32_t offsetY = 0;
    };
    Hit ObjectUnderPointer(const GameLogicLayer& layer) const;
    void Highlight(Surface& frame, const Hit& hit) const;
    std::string ActionText(const GameLogicLayer& layer, const Hit& hit) const;
    std::vector<std::string> TreeLines(const GameLogicLayer& layer) const;
    std::vector<std::string> TimerLines() const;

    OverlayText m_text;
    int m_nPointerX = -1;
    int m_nPointerY = -1;
    std::deque<Climb> m_cClimbs;
};

}  // namespace oppelby
