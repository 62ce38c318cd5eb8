/*
 * Records, for each row of a picture, the runs of pixels whose masked value differs from the key.
 * The runs are stored flat in m_cRuns, and m_cRowStarts marks where each row's runs begin. Copy
 * moves only those runs out of a rectangle, leaving the destination's pixels under key pixels
 * untouched. Covers asks whether a single run spans the rectangle on every row.
 */
#include "platform/OpaqueRuns.h"

#include <algorithm>
#include <cstring>

#include "platform/Surface.h"

namespace oppelby {
namespace {

// Splits one row into maximal non-key runs in ascending order; for example, key, A, A, key, B
// gives {1, 2} and {4, 1}.
template <typename Pixel>
void FindRuns(const std::uint8_t* line, int width, std::uint32_t mask, std::uint32_t key,
              std::vector<OpaqueRuns::Run>& runs) {
    int x = 0;
    while (x < width) {
        Pixel raw;
        std::memcpy(&raw, line + static_cast<std::size_t>(x) * sizeof(Pixel), sizeof(Pixel));
        if ((raw & mask) == key) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < width) {
            std::memcpy(&raw, line + static_cast<std::size_t>(x) * sizeof(Pixel), sizeof(Pixel));
            if ((raw & mask) == key) {
                break;
            }
            ++x;
        }
        runs.push_back({static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(x - start)});
    }
}

}  // namespace

OpaqueRuns::OpaqueRuns(const std::uint8_t* pixels, int width, int height, std::size_t pitch,
                       int bytesPerPixel, std::uint32_t mask, std::uint32_t key)
    : m_nBytesPerPixel(bytesPerPixel) {
    // The extra closing entry means row y's runs are always the index range from m_cRowStarts[y]
    // to m_cRowStarts[y + 1], even for the last row.
    m_cRowStarts.reserve(static_cast<std::size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        m_cRowStarts.push_back(static_cast<std::uint32_t>(m_cRuns.size()));
        const std::uint8_t* line = pixels + static_cast<std::size_t>(y) * pitch;
        if (bytesPerPixel == 4) {
            FindRuns<std::uint32_t>(line, width, mask, key, m_cRuns);
        } else {
            FindRuns<std::uint16_t>(line, width, mask, key, m_cRuns);
        }
    }
    m_cRowStarts.push_back(static_cast<std::uint32_t>(m_cRuns.size()));
    m_cRuns.shrink_to_fit();
}

void OpaqueRuns::Copy(const std::uint8_t* source, std::size_t sourcePitch,
                      const PixelRect& sourceRect, std::uint8_t* dest,
                      std::size_t destPitch) const {
    const int left = sourceRect.x;
    const int right = sourceRect.x + sourceRect.width;
    const auto bytes = static_cast<std::size_t>(m_nBytesPerPixel);
    for (int row = 0; row < sourceRect.height; ++row) {
        const auto y = static_cast<std::size_t>(sourceRect.y + row);
        const std::uint8_t* sourceLine = source + y * sourcePitch;
        std::uint8_t* destLine = dest + static_cast<std::size_t>(row) * destPitch;
        for (std::uint32_t at = m_cRowStarts[y]; at < m_cRowStarts[y + 1]; ++at) {
            const Run run = m_cRuns[at];
            // Each run is clipped to the rect's columns; with left 10 and right 15, a run at 8 of
            // length 4 copies pixels 10 and 11 to dest offsets 0 and 1.
            const int from = std::max<int>(run.start, left);
            const int to = std::min<int>(run.start + run.length, right);
            if (from < to) {
                std::memcpy(destLine + static_cast<std::size_t>(from - left) * bytes,
                            sourceLine + static_cast<std::size_t>(from) * bytes,
                            static_cast<std::size_t>(to - from) * bytes);
            } else if (run.start >= right) {
                // Runs are sorted by start, so once one begins at or past right, no later run on
                // the row can overlap.
                break;
            }
        }
    }
}

bool OpaqueRuns::Covers(const PixelRect& rect) const {
    for (int row = 0; row < rect.height; ++row) {
        const auto y = static_cast<std::size_t>(rect.y + row);
        bool covered = false;
        for (std::uint32_t at = m_cRowStarts[y]; at < m_cRowStarts[y + 1]; ++at) {
            const Run run = m_cRuns[at];
            // Runs are maximal, so two neighbouring runs always have a key pixel between them; a
            // row is covered only when a single run spans it.
            if (run.start <= rect.x && run.start + run.length >= rect.x + rect.width) {
                covered = true;
                break;
            }
        }
        if (!covered) {
            return false;
        }
    }
    // A rect with no rows counts as covered.
    return true;
}

std::size_t OpaqueRuns::HeapBytes() const {
    // Capacity, not size, since reserved but unused room is still held.
    return m_cRowStarts.capacity() * sizeof(std::uint32_t) + m_cRuns.capacity() * sizeof(Run);
}

}  // namespace oppelby
