#include <algorithm>

#include "core/TextCompare.h"
#include "objects/GameObject.h"

namespace oppelby {
namespace {

constexpr std::int32_t kScreenWidth = 800;
constexpr std::int32_t kScreenHeight = 600;

bool HasPicture(const std::string& pictureName) {
    return !pictureName.empty() && !EqualsIgnoreCase(pictureName, "nothing");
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
            PixelRect source = frame->IsVirt ? PixelRect{0, 0, 1, 1}
                                             : PixelRect{frame->textureX, frame->textureY,
                                                         frame->width, frame->height};
            // Clipping trims the source by as much as the destination loses.
            if (left < 0) {
                source.x -= left;
                source.width += left;
                left = 0;
            }
            if (right > kScreenWidth) {
                source.width -= right - kScreenWidth;
                right = kScreenWidth;
            }
            if (top < 0) {
                source.y -= top;
                source.height += top;
                top = 0;
            }
            if (bottom > kScreenHeight) {
                source.height -= bottom - kScreenHeight;
                bottom = kScreenHeight;
            }
            const PixelRect destination{left, top, right - left, bottom - top};
            if (destination.width <= 0 || destination.height <= 0 || source.width <= 0 ||
                source.height <= 0) {
                continue;
            }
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
