/*
 * Draws the inspector panel over a finished frame and keeps the trail of messages climbing the
 * object tree. Draw finds the object under the last pointer position, first in the tool box when
 * it is on and then in the current screen, and outlines its frames and regions. It then writes the
 * panel: the object tree, the pointer with the click text ActionText composes, the kept climbs and
 * the animation timers. NoteClimb is called for each step a message takes and folds the steps of
 * one message into one path.
 */
#include "tools/InspectorOverlay.h"

#include <algorithm>

#include "core/NumberRules.h"
#include "logic/GameLogicLayer.h"
#include "objects/AnimationFrame.h"
#include "objects/ObjectTables.h"

namespace oppelby {
namespace {

constexpr RgbColor kTextColour{230, 230, 230};
constexpr RgbColor kHeadingColour{255, 220, 60};
constexpr RgbColor kFrameColour{255, 220, 60};
constexpr RgbColor kRegionColour{60, 230, 255};
constexpr int kMargin = 4;
constexpr std::size_t kMostTreeLines = 24;
constexpr std::size_t kMostTimerLines = 6;

std::string NameOf(const ObjectParent& parent) {
    if (parent.IsGameLogicLayer()) {
        return "GameLogic";
    }
    const auto* object = dynamic_cast<const GameObject*>(&parent);
    return object != nullptr ? object->ObjectName() : std::string("?");
}

// The object at the point (in its parent's coordinates) as a click finds it:
// later children lie over earlier ones and over their parent.
bool FindAt(const GameObjectPtr& object, std::int32_t x, std::int32_t y, std::int32_t offsetX,
            std::int32_t offsetY, GameObjectPtr& found, std::int32_t& foundOffsetX,
            std::int32_t& foundOffsetY) {
    // A hidden object is skipped along with all its children, so nothing inside it can be found.
    if (!object || !object->Visible()) {
        return false;
    }
    // The point is moved into this object's coordinates before its children are tried; a child
    // found there records this object's position as its offset.
    const std::int32_t childX = x - object->xpos();
    const std::int32_t childY = y - object->ypos();
    const auto children = object->Children().Snapshot();
    // Children are tried from last to first so the topmost one wins, and all of them before the
    // object itself.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (FindAt(child->value, childX, childY, object->xpos(), object->ypos(), found,
                   foundOffsetX, foundOffsetY)) {
            return true;
        }
    }
    if (object->AreWeOnTheObject(SaturateInt16(std::int64_t{x}), SaturateInt16(std::int64_t{y}))) {
        found = object;
        foundOffsetX = offsetX;
        foundOffsetY = offsetY;
        return true;
    }
    return false;
}

void AddTreeLines(const GameObject& object, int depth, std::vector<std::string>& lines) {
    // The check comes before the push, so up to 25 lines are gathered: 30 objects yield 25, which
    // TreeLines cuts to 24 plus "...".
    if (lines.size() > kMostTreeLines) {
        return;
    }
    lines.push_back(std::string(static_cast<std::size_t>(depth), ' ') + object.ObjectName() + " " +
                    object.ObjectType() + " st:" + object.CurrentState() +
                    " an:" + object.CurrentAnimationState() + " " + std::to_string(object.xpos()) +
                    "," + std::to_string(object.ypos()) + (object.Visible() ? "" : " hidden"));
    for (const auto& child : object.Children()) {
        AddTreeLines(*child.value, depth + 1, lines);
    }
}

}  // namespace

void InspectorOverlay::NoteClimb(const GameObject& from, const ObjectParent& to,
                                 const Message& message) {
    // A step continues the newest climb when it carries the same text and starts where that climb
    // ended: a button passing "cs a" to its screen, then the screen passing it to the layer, gives
    // button>screen>GameLogic.
    if (!m_cClimbs.empty() && m_cClimbs.back().message == message.Text() &&
        m_cClimbs.back().path.back() == from.ObjectName()) {
        m_cClimbs.back().path.push_back(NameOf(to));
        return;
    }
    m_cClimbs.push_back({message.Text(), {from.ObjectName(), NameOf(to)}});
    // Only the newest kMessagesKept (8) climbs stay; extending a climb never adds one.
    if (m_cClimbs.size() > kMessagesKept) {
        m_cClimbs.pop_front();
    }
}

InspectorOverlay::Hit InspectorOverlay::ObjectUnderPointer(const GameLogicLayer& layer) const {
    Hit hit;
    // Until SetPointer gives a position, both coordinates are -1 and nothing is found.
    if (m_nPointerX < 0 || m_nPointerY < 0) {
        return hit;
    }
    // The tool box lies over the screen, as it is drawn and as it takes clicks first.
    if (layer.ToolsMode() == "on" && FindAt(layer.ToolsScreen(), m_nPointerX, m_nPointerY, 0, 0,
                                            hit.object, hit.offsetX, hit.offsetY)) {
        return hit;
    }
    FindAt(layer.CurrentScreen(), m_nPointerX, m_nPointerY, 0, 0, hit.object, hit.offsetX,
           hit.offsetY);
    return hit;
}

void InspectorOverlay::Highlight(Surface& frame, const Hit& hit) const {
    GameObject& object = *hit.object;
    for (const auto& shown : object.CurrentFrames()) {
        const AnimationFrame& piece = *shown;
        // Frame positions are resolved against the object's position and then moved by the offset
        // FindAt recorded.
        const int left = ResolveFrameCoordinate(piece.ScreenX, object.xpos()) + hit.offsetX;
        const int top = ResolveFrameCoordinate(piece.ScreenY, object.ypos()) + hit.offsetY;
        OverlayText::Outline(frame, {left, top, piece.width, piece.height}, kFrameColour);
        const std::shared_ptr<RegionList>* regions = object.FrameRegions().Find(piece.RegionName);
        if (regions == nullptr || !*regions) {
            continue;
        }
        for (const Region& region : **regions) {
            // Region bounds are inclusive, so a region from X1 10 to X2 19 is outlined 10 pixels
            // wide.
            OverlayText::Outline(frame,
                                 {left + region.X1, top + region.Y1, region.X2 - region.X1 + 1,
                                  region.Y2 - region.Y1 + 1},
                                 kRegionColour);
        }
    }
}

// What the object would compose for a click here: the cursor kind, "mouseclick"
// and the region under the pointer on the last frame there.
std::string InspectorOverlay::ActionText(const GameLogicLayer& layer, const Hit& hit) const {
    GameObject& object = *hit.object;
    // The pointer is brought into the coordinates the object's frames resolve in, by taking off
    // the offset FindAt recorded.
    const std::int32_t x = m_nPointerX - hit.offsetX;
    const std::int32_t y = m_nPointerY - hit.offsetY;
    std::string region;
    for (const auto& shown : object.CurrentFrames()) {
        const AnimationFrame& piece = *shown;
        const std::int32_t left = ResolveFrameCoordinate(piece.ScreenX, object.xpos());
        const std::int32_t top = ResolveFrameCoordinate(piece.ScreenY, object.ypos());
        if (x < left || x > left + piece.width || y < top || y > top + piece.height) {
            continue;
        }
        // The region is cleared for each frame under the pointer, so the last such frame decides
        // it, and within that frame the last region holding the point; a frame with no regions
        // leaves it empty.
        region.clear();
        const std::shared_ptr<RegionList>* regions = object.FrameRegions().Find(piece.RegionName);
        if (regions == nullptr || !*regions) {
            continue;
        }
        for (const Region& candidate : **regions) {
            if (candidate.X1 <= x - left && x - left <= candidate.X2 && candidate.Y1 <= y - top &&
                y - top <= candidate.Y2) {
                region = candidate.Name;
            }
        }
    }
    // A cursor kind "x" and region "lid" give "xmouseclicklid"; with no region the text ends at
    // "mouseclick".
    return layer.CursorKind() + "mouseclick" + region;
}

std::vector<std::string> InspectorOverlay::TreeLines(const GameLogicLayer& layer) const {
    std::vector<std::string> lines;
    if (layer.CurrentScreen()) {
        AddTreeLines(*layer.CurrentScreen(), 0, lines);
    }
    if (lines.size() > kMostTreeLines) {
        lines.resize(kMostTreeLines);
        lines.push_back("...");
    }
    return lines;
}

std::vector<std::string> InspectorOverlay::TimerLines() const {
    std::vector<std::string> lines;
    for (const auto& entry : Tables().g_colAnimatedObjects) {
        // Six timers are listed; "..." is added only when a seventh exists.
        if (lines.size() == kMostTimerLines) {
            lines.push_back("...");
            break;
        }
        lines.push_back(entry.key + ": " + entry.value->ObjectName() + " " +
                        entry.value->CurrentAnimationState());
    }
    return lines;
}

void InspectorOverlay::Draw(Surface& frame, const GameLogicLayer& layer) {
    const Hit hit = ObjectUnderPointer(layer);
    if (hit.object) {
        Highlight(frame, hit);
    }
    // The panel keeps to the side away from the pointer.
    const int panelX =
        m_nPointerX >= 0 && m_nPointerX >= frame.Width() / 2 ? 0 : frame.Width() - kPanelWidth;
    OverlayText::Darken(frame, {panelX, 0, kPanelWidth, frame.Height()});
    const int textX = panelX + kMargin;
    const int textWidth = kPanelWidth - 2 * kMargin;
    int y = kMargin;
    const auto line = [&](const std::string& text, RgbColor colour) {
        // A line that would pass the bottom edge is not drawn, but y still advances, so every
        // later line stays undrawn too.
        if (y + OverlayText::kLineHeight <= frame.Height()) {
            m_text.DrawLine(frame, textX, y, text, colour, textWidth);
        }
        y += OverlayText::kLineHeight;
    };
    line("Objects", kHeadingColour);
    for (const std::string& text : TreeLines(layer)) {
        line(text, kTextColour);
    }
    line("Pointer " + std::to_string(m_nPointerX) + "," + std::to_string(m_nPointerY),
         kHeadingColour);
    if (hit.object) {
        line(hit.object->ObjectName() + " " + hit.object->ObjectType(), kTextColour);
        line("click sends " + ActionText(layer, hit), kTextColour);
    } else {
        line("nothing here", kTextColour);
    }
    line("Messages", kHeadingColour);
    for (const Climb& climb : m_cClimbs) {
        std::string path;
        for (const std::string& name : climb.path) {
            // The names are joined with ">", in the order the message passed them.
            path += (path.empty() ? "" : ">") + name;
        }
        line(climb.message + " " + path, kTextColour);
    }
    line("Timers", kHeadingColour);
    for (const std::string& text : TimerLines()) {
        line(text, kTextColour);
    }
}

}  // namespace oppelby
