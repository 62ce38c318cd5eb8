/*
 * Paints an object's current frames and then, recursively, its visible children onto a surface.
 * RefreshDirectXDD clips each frame to an 800 by 600 screen, trims the source to match, and draws
 * keyed, stretching when the sizes differ; Refresh copies each frame whole without a key.
 */
#include <algorithm>

#include "core/TextWords.h"
#include "objects/GameObject.h"

namespace oppelby {
namespace {

constexpr std::int32_t kScreenWidth = 800;
constexpr std::int32_t kScreenHeight = 600;

// An empty name or "nothing" means the object draws no picture of its own, though its children
// still draw.
bool HasPicture(const std::string& pictureName) {
    return !pictureName.empty() && !IsNothing(pictureName);
}

// Clips one axis of a destination span [start, end) to [0, limit), moving the
// source span along with it.
void ClipAxis(std::int32_t& start, std::int32_t& end, int& sourceStart, int& sourceLength,
              std::int32_t limit) {
    // With start -5, sourceStart 10 and sourceLength 50, the span becomes start 0, sourceStart 15
    // and sourceLength 45.
    if (start < 0) {
        sourceStart -= start;
        sourceLength += start;
        start = 0;
    }
    // With end 820 and limit 800, sourceLength drops by 20.
    if (end > limit) {
        sourceLength -= end - limit;
        end = limit;
    }
}

}  // namespace

void GameObject::RefreshDirectXDD(Surface& surface, std::int32_t offsetX, std::int32_t offsetY) {
    if (!m_bVisible) {
        return;
    }
    if (HasPicture(m_strPictureName) && m_ptrPictureSurface) {
        for (const auto& frame : m_ptrCurrentFrames) {
            std::int32_t left = ResolveFrameCoordinate(frame->ScreenX, m_nXpos) + offsetX;
            std::int32_t top = ResolveFrameCoordinate(frame->ScreenY, m_nYpos) + offsetY;
            std::int32_t right = left + frame->width;
            std::int32_t bottom = top + frame->height;
            PixelRect source{frame->textureX, frame->textureY, frame->width, frame->height};
            // Clipping trims the source by as much as the destination loses.
            ClipAxis(left, right, source.x, source.width, kScreenWidth);
            ClipAxis(top, bottom, source.y, source.height, kScreenHeight);
            // A virtual frame draws one source pixel stretched over its clipped destination.
            if (frame->IsVirt) {
                source = PixelRect{0, 0, 1, 1};
            }
            const PixelRect destination{left, top, right - left, bottom - top};
            // A frame wholly off screen clips to an empty span and is skipped.
            if (destination.width <= 0 || destination.height <= 0 || source.width <= 0 ||
                source.height <= 0) {
                continue;
            }
            // Equal sizes take the plain blit; otherwise the stretch fills the destination.
            if (source.width == destination.width && source.height == destination.height) {
                surface.Blit(*m_ptrPictureSurface, source, left, top, true);
            } else {
                surface.StretchBlit(*m_ptrPictureSurface, source, destination, true);
            }
        }
    }
    for (const auto& child : m_cChildren.Snapshot()) {
        if (child.value->Visible()) {
            child.value->RefreshDirectXDD(surface, m_nXpos, m_nYpos);
        }
    }
}

void GameObject::Refresh(Surface& surface, std::int32_t offsetX, std::int32_t offsetY) {
    if (!m_bVisible) {
        return;
    }
    if (HasPicture(m_strPictureName) && m_ptrPictureSurface) {
        for (const auto& frame : m_ptrCurrentFrames) {
            const std::int32_t left = ResolveFrameCoordinate(frame->ScreenX, m_nXpos) + offsetX;
            const std::int32_t top = ResolveFrameCoordinate(frame->ScreenY, m_nYpos) + offsetY;
            // This path neither clips nor stretches; each frame is copied at its resolved place.
            surface.Blit(*m_ptrPictureSurface,
                         {frame->textureX, frame->textureY, frame->width, frame->height}, left, top,
                         false);
        }
    }
    for (const auto& child : m_cChildren.Snapshot()) {
        if (child.value->Visible()) {
            child.value->Refresh(surface, m_nXpos, m_nYpos);
        }
    }
}

}  // namespace oppelby
