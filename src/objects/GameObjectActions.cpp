/*
 * Turns a user event into a script action. UpdateGameObject asks AreWeOnTheObject whether the
 * point lands on a non-key pixel of a shown frame and, if so, asks FindRegionAt which named region
 * it falls in; the composed action runs the current state's script, then the raw action goes to
 * each visible child.
 */
#include <cstdint>
#include <string>

#include "core/NumberRules.h"
#include "core/TextWords.h"
#include "objects/GameObject.h"
#include "render/GraphicsMode.h"

namespace oppelby {
namespace {

// Top-left of a frame in the parent's coordinates, held in 32 bits.
struct FramePlace {
    std::int32_t left = 0;
    std::int32_t top = 0;
};

FramePlace PlaceOf(const AnimationFrame& frame, std::int16_t xpos, std::int16_t ypos) {
    return {ResolveFrameCoordinate(frame.ScreenX, xpos),
            ResolveFrameCoordinate(frame.ScreenY, ypos)};
}

// The keyed back-end has handed its pictures to surfaces and cannot read them
// back, so there every read fails; a failed read is never the key colour and
// the frame rectangles alone decide.
bool IsKeyColourAt(const std::shared_ptr<Surface>& picture, std::int64_t x, std::int64_t y) {
    if (UsesKeyedBackEnd() || !picture) {
        return false;
    }
    // Points off the picture count as not key colour, so no read goes outside it.
    if (x < 0 || y < 0 || x >= picture->Width() || y >= picture->Height()) {
        return false;
    }
    return picture->GetPixel(static_cast<int>(x), static_cast<int>(y)) ==
           picture->MapRgb(kTransparentColor);
}

bool IsKeyColourUnder(const std::shared_ptr<Surface>& picture, const AnimationFrame& frame,
                      const FramePlace& place, std::int32_t x, std::int32_t y) {
    // Maps the point into the picture: with textureX 100, place.left 40 and x 50, column 110 is
    // read; 64-bit sums keep the offsets from overflowing.
    return IsKeyColourAt(picture, std::int64_t{frame.textureX} + x - place.left,
                         std::int64_t{frame.textureY} + y - place.top);
}

}  // namespace

bool GameObject::AreWeOnTheObject(std::int16_t x, std::int16_t y) {
    if (!m_ptrPictureSurface) {
        return false;
    }
    const std::int32_t dx = std::int32_t{x} - m_nXpos;
    // With y of -1 only the horizontal span counts: xpos 10 and width 30 accept x from 10 to 39.
    if (y == -1) {
        return 0 <= dx && dx < m_nWidth;
    }
    const std::int32_t dy = std::int32_t{y} - m_nYpos;
    // A quick box test before the per-frame pixel checks; the first frame that hits ends the
    // search.
    if (dx < 0 || dx > m_nWidth || dy < 0 || dy > m_nHeight) {
        return false;
    }
    for (const std::shared_ptr<AnimationFrame>& shown : m_ptrCurrentFrames) {
        const AnimationFrame& frame = *shown;
        const FramePlace place = PlaceOf(frame, m_nXpos, m_nYpos);
        const bool inside =
            place.left < x && std::int64_t{x} < std::int64_t{place.left} + frame.width &&
            place.top < y && std::int64_t{y} < std::int64_t{place.top} + frame.height;
        if (inside && !IsKeyColourUnder(m_ptrPictureSurface, frame, place, x, y)) {
            return true;
        }
    }
    return false;
}

std::string GameObject::FindRegionAt(std::int16_t x, std::int16_t y) {
    if (m_ptrFrameRegions.Empty()) {
        m_strCurrentRegion.clear();
        return {};
    }
    std::shared_ptr<AnimationFrame> found;
    std::int64_t px = 0;
    std::int64_t py = 0;
    // Every frame is tested and the last one containing the point wins, with px and py kept
    // relative to its top-left.
    for (const std::shared_ptr<AnimationFrame>& shown : m_ptrCurrentFrames) {
        const AnimationFrame& frame = *shown;
        const FramePlace place = PlaceOf(frame, m_nXpos, m_nYpos);
        const bool inside =
            place.left <= x && std::int64_t{x} <= std::int64_t{place.left} + frame.width &&
            place.top <= y && std::int64_t{y} <= std::int64_t{place.top} + frame.height;
        if (inside && !IsKeyColourUnder(m_ptrPictureSurface, frame, place, x, y)) {
            found = shown;
            px = std::int64_t{x} - place.left;
            py = std::int64_t{y} - place.top;
        }
    }
    // A frame without a region name, or whose name has no list, yields no region.
    const std::shared_ptr<RegionList>* regions = found && !IsNothing(found->RegionName)
                                                     ? m_ptrFrameRegions.Find(found->RegionName)
                                                     : nullptr;
    if (regions == nullptr || !*regions || (*regions)->empty()) {
        m_strCurrentRegion.clear();
        return {};
    }
    std::string result;
    for (const Region& region : **regions) {
        // Region bounds are inclusive and the last match wins: with regions 0..10 and 5..20, px 7
        // gives the second.
        if (region.X1 <= px && px <= region.X2 && region.Y1 <= py && py <= region.Y2) {
            result = region.Name;
            m_strCurrentRegion = region.Name;
        }
    }
    return result;
}

void GameObject::UpdateGameObject(std::int16_t x, std::int16_t y, std::string_view action) {
    // Disabled actions silence the object's whole subtree, not only its own script.
    if (m_bActionsDisabled) {
        return;
    }
    // The script may drop the last other reference to this object.
    const GameObjectPtr keepAlive = weak_from_this().lock();
    std::string composed;
    // A visible direct action runs as given; a hit on a visible object appends the region, so
    // click on region door gives clickdoor; anything else gives notclick.
    if (x == -1 && y == -1 && m_bVisible) {
        composed = action;
    } else if (m_bVisible && AreWeOnTheObject(x, y)) {
        composed = std::string(action) + FindRegionAt(x, y);
    } else {
        composed = "not" + std::string(action);
    }
    m_strCurrActionState = composed;
    RunStateScript(composed);

    // Children get coordinates relative to this object, clamped to 16 bits: x 300 with xpos 100
    // becomes 200.
    const std::int16_t childX = SaturateInt16(std::int64_t{x} - m_nXpos);
    const std::int16_t childY = SaturateInt16(std::int64_t{y} - m_nYpos);
    for (const auto& child : m_cChildren.Snapshot()) {
        if (child.value->Visible()) {
            child.value->UpdateGameObject(childX, childY, action);
        }
    }
}

}  // namespace oppelby
