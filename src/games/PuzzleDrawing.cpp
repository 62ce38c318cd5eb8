// The puzzle board as the child sees it, on both drawing back-ends: the
// board's own picture, the placement area shaded, the grid, every piece in
// its state's frame, the cell a held piece would drop into, and a short
// sparkle where a piece has just acted.
#include <algorithm>

#include "games/PuzzleObject.h"
#include "platform/Platform.h"

namespace oppelby {
namespace {

constexpr RgbColor kGridColor{120, 150, 200};
constexpr RgbColor kPlacementTint{255, 236, 130};
constexpr RgbColor kHoverColor{40, 190, 70};
constexpr RgbColor kSparkleColor{255, 250, 120};
constexpr RgbColor kSparkleCore{255, 255, 255};
constexpr int kGridLine = 2;
constexpr int kHoverLine = 4;
// Sparkles older than this are dropped before drawing, and a sparkle's reach grows over this time.
constexpr std::uint64_t kSparkleMs = 600;
constexpr int kSparkleReach = 26;

// Cuts a rectangle to the surface: on a surface 800 wide, {-10, 0, 30, 5} becomes {0, 0, 20, 5},
// and a rectangle wholly outside gets zero width or height.
PixelRect Clipped(const Surface& surface, PixelRect rect) {
    const int right = std::min(rect.x + rect.width, surface.Width());
    const int bottom = std::min(rect.y + rect.height, surface.Height());
    rect.x = std::max(rect.x, 0);
    rect.y = std::max(rect.y, 0);
    rect.width = std::max(right - rect.x, 0);
    rect.height = std::max(bottom - rect.y, 0);
    return rect;
}

// Half the pixel, half the tint: a light wash that keeps the picture under it.
void Tint(Surface& surface, const PixelRect& area, RgbColor tint) {
    const PixelRect rect = Clipped(surface, area);
    const std::uint32_t colour = surface.MapRgb(tint);
    const bool wide = surface.BytesPerPixel() == 4;
    // Clearing the lowest bit of each channel before the shift keeps one channel's bit from
    // sliding into the next: 0xFEFEFE for 8-bit channels, 0xF7DE for a 5-6-5 16-bit pixel. A
    // channel of 200 under a tint of 100 becomes 100 + 50 = 150.
    const std::uint32_t halfMask = wide ? 0xFEFEFEU : 0xF7DEU;
    const std::uint32_t halfTint = (colour & halfMask) >> 1;
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        // Rows are addressed through the pitch, which can be wider than the width times the bytes
        // per pixel.
        std::uint8_t* row = surface.Pixels() + static_cast<std::ptrdiff_t>(y) * surface.Pitch();
        for (int x = rect.x; x < rect.x + rect.width; ++x) {
            if (wide) {
                auto* pixel = reinterpret_cast<std::uint32_t*>(row) + x;
                *pixel = ((*pixel & halfMask) >> 1) + halfTint;
            } else {
                auto* pixel = reinterpret_cast<std::uint16_t*>(row) + x;
                *pixel = static_cast<std::uint16_t>(((*pixel & halfMask) >> 1) + halfTint);
            }
        }
    }
}

// Draws a hollow box of the given thickness inside the box's edges, as four clipped strips.
void Frame(Surface& surface, const PixelRect& box, int thickness, std::uint32_t pixel) {
    surface.FillRect(Clipped(surface, {box.x, box.y, box.width, thickness}), pixel);
    surface.FillRect(
        Clipped(surface, {box.x, box.y + box.height - thickness, box.width, thickness}), pixel);
    surface.FillRect(Clipped(surface, {box.x, box.y, thickness, box.height}), pixel);
    surface.FillRect(
        Clipped(surface, {box.x + box.width - thickness, box.y, thickness, box.height}), pixel);
}

// Four rays and a bright core that grow and fade out.
void DrawSparkle(Surface& surface, std::int32_t x, std::int32_t y, std::uint64_t ageMs) {
    // The reach grows from 6 to 32 pixels over the sparkle's 600 ms: at 300 ms it is 6 + 26 * 300
    // / 600 = 19. The rays thin from 4 to 2 pixels at half-time.
    const int reach = 6 + static_cast<int>(kSparkleReach * ageMs / kSparkleMs);
    const int ray = ageMs < kSparkleMs / 2 ? 4 : 2;
    const std::uint32_t colour = surface.MapRgb(kSparkleColor);
    surface.FillRect(Clipped(surface, {x - reach, y - ray / 2, 2 * reach, ray}), colour);
    surface.FillRect(Clipped(surface, {x - ray / 2, y - reach, ray, 2 * reach}), colour);
    const int diagonal = reach * 2 / 3;
    // Dots of 3 by 3 every second pixel trace both diagonals out to two thirds of the reach.
    for (int step = -diagonal; step <= diagonal; step += 2) {
        surface.FillRect(Clipped(surface, {x + step - 1, y + step - 1, 3, 3}), colour);
        surface.FillRect(Clipped(surface, {x + step - 1, y - step - 1, 3, 3}), colour);
    }
    surface.FillRect(Clipped(surface, {x - 4, y - 4, 8, 8}), surface.MapRgb(kSparkleCore));
}

}  // namespace

void PuzzleObject::RefreshDirectXDD(Surface& surface, std::int32_t offsetX, std::int32_t offsetY) {
    if (!Visible()) {
        return;
    }
    // The object's own picture is drawn first and the board on top of it; the keyed flag makes the
    // pieces draw through the same back-end as the board.
    TypedGameObject::RefreshDirectXDD(surface, offsetX, offsetY);
    DrawBoard(surface, true);
}

void PuzzleObject::Refresh(Surface& surface, std::int32_t offsetX, std::int32_t offsetY) {
    if (!Visible()) {
        return;
    }
    TypedGameObject::Refresh(surface, offsetX, offsetY);
    DrawBoard(surface, false);
}

void PuzzleObject::DrawBoard(Surface& surface, bool keyed) {
    // The grid starts one cell to the right of the board offset.
    const int left = kBoardOffsetX + kCellSize;
    const int top = kBoardOffsetY;
    const PuzzleSpan rows = ReadPuzzleSpan(m_cHeader[2], kPuzzleRows);
    const PuzzleSpan columns = ReadPuzzleSpan(m_cHeader[3], kPuzzleColumns);
    if (!rows.Empty() && !columns.Empty()) {
        Tint(surface,
             {CellX(columns.first), CellY(rows.first),
              kCellSize * (columns.last - columns.first + 1),
              kCellSize * (rows.last - rows.first + 1)},
             kPlacementTint);
    }
    const std::uint32_t grid = surface.MapRgb(kGridColor);
    // Thirteen column lines and nine row lines, each kGridLine wide and centred on a cell edge,
    // bound the 12 by 8 cells.
    for (int column = 0; column <= kPuzzleColumns; ++column) {
        surface.FillRect(Clipped(surface, {left + kCellSize * column - kGridLine / 2, top,
                                           kGridLine, kCellSize * kPuzzleRows}),
                         grid);
    }
    for (int row = 0; row <= kPuzzleRows; ++row) {
        surface.FillRect(Clipped(surface, {left, top + kCellSize * row - kGridLine / 2,
                                           kCellSize * kPuzzleColumns, kGridLine}),
                         grid);
    }
    if ((m_bDragging || m_bPlacingTool) && m_ptrHoverCell) {
        // The hover cell is one index, row-major over 12 columns: 27 is column 3, row 2.
        Frame(surface,
              {CellX(*m_ptrHoverCell % kPuzzleColumns), CellY(*m_ptrHoverCell / kPuzzleColumns),
               kCellSize, kCellSize},
              kHoverLine, surface.MapRgb(kHoverColor));
    }
    const auto draw = [&surface, keyed](MasterPuzzlePiece& piece) {
        if (!piece.Visible()) {
            return;
        }
        if (keyed) {
            piece.RefreshDirectXDD(surface, 0, 0);
        } else {
            piece.Refresh(surface, 0, 0);
        }
    };
    // The pieces are drawn from a copy of the list, leaving out the selected piece, which is drawn
    // last so it lies on top of the others.
    for (const auto& piece : std::vector(m_cPieces)) {
        if (piece != m_ptrSelected) {
            draw(*piece);
        }
    }
    if (m_ptrSelected) {
        draw(*m_ptrSelected);
    }
    const std::uint64_t now = CurrentPlatform().NowMs();
    // Expired sparkles are removed here, during drawing, so the list only shrinks when the board
    // is refreshed.
    std::erase_if(m_cSparkles,
                  [now](const Sparkle& sparkle) { return now - sparkle.startMs >= kSparkleMs; });
    for (const Sparkle& sparkle : m_cSparkles) {
        DrawSparkle(surface, sparkle.x, sparkle.y, now - sparkle.startMs);
    }
}

}  // namespace oppelby
