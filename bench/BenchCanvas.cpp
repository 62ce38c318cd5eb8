// The canvas's two hot paths as the engine runs them: one keyed pen print
// stretched from 64 to 128 pixels square (beside the same stretch unkeyed),
// and the flood fill of the whole 512 x 512 canvas, blank and with a spiral
// maze. BenchCanvasLibraries.cpp measures the libraries on the same pictures.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "CanvasPictures.h"
#include "creative/CanvasFloodFill.h"
#include "platform/Surface.h"

namespace {

using namespace oppelby;
using namespace oppelby::bench;

// Copies packed rows of side pixels one row at a time, since Pitch may be wider than side × 4
// bytes. Every surface built here, the canvas included, gets the key pixel.
std::shared_ptr<Surface> SurfaceOf(const std::vector<std::uint32_t>& pixels, int side) {
    std::shared_ptr<Surface> surface = Surface::Create(side, side, PixelFormat::Xrgb8888);
    for (int y = 0; y < side; ++y) {
        std::memcpy(surface->Pixels() +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->Pitch()),
                    pixels.data() + static_cast<std::size_t>(y * side),
                    static_cast<std::size_t>(side) * 4);
    }
    surface->SetColorKey(kKeyPixel);
    return surface;
}

// The canvas is never cleared, so every pass writes the same kPrintSide-square area at (100, 100).
// ClobberMemory keeps those writes from being dropped.
void PenPrint(benchmark::State& state, bool keyed) {
    const std::shared_ptr<Surface> pen = SurfaceOf(PenPixels(), kPenSide);
    const std::shared_ptr<Surface> canvas = SurfaceOf(CanvasPixels(false), kCanvasSide);
    const PixelRect source{0, 0, kPenSide, kPenSide};
    const PixelRect target{100, 100, kPrintSide, kPrintSide};
    for (auto _ : state) {
        canvas->StretchBlit(*pen, source, target, keyed);
        benchmark::ClobberMemory();
    }
}

void BM_PenPrint_Engine_Keyed(benchmark::State& state) {
    PenPrint(state, true);
}
void BM_PenPrint_Engine_Unkeyed(benchmark::State& state) {
    PenPrint(state, false);
}
BENCHMARK(BM_PenPrint_Engine_Keyed);
BENCHMARK(BM_PenPrint_Engine_Unkeyed);

void FloodFill(benchmark::State& state, bool maze) {
    std::vector<std::uint32_t> pixels = CanvasPixels(maze);
    // Rows in the vector are packed, so the stride is exactly kCanvasSide × 4 bytes; the fill
    // paints this vector in place.
    const FillPixels area{reinterpret_cast<std::uint8_t*>(pixels.data()),
                          static_cast<std::size_t>(kCanvasSide) * 4, kCanvasSide, kCanvasSide};
    CanvasFloodFill fill;
    std::size_t round = 0;
    std::size_t painted = 0;
    for (auto _ : state) {
        // Alternating the two colours makes each pass repaint the area the last pass painted,
        // rather than fill it with the colour it already holds.
        const std::uint32_t colour = kFillColours[round++ % 2];
        // Bits 16 to 23, 8 to 15 and 0 to 7 of the colour go in as the three channel bytes, in
        // that order.
        painted =
            fill.Fill(area, kSeedX, kSeedY,
                      {static_cast<std::uint8_t>(colour >> 16),
                       static_cast<std::uint8_t>(colour >> 8), static_cast<std::uint8_t>(colour)});
        benchmark::ClobberMemory();
    }
    // The count from the last pass only.
    state.counters["pixels"] = static_cast<double>(painted);
}

void BM_FloodFill_Engine_Blank(benchmark::State& state) {
    FloodFill(state, false);
}
void BM_FloodFill_Engine_Maze(benchmark::State& state) {
    FloodFill(state, true);
}
BENCHMARK(BM_FloodFill_Engine_Blank)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloodFill_Engine_Maze)->Unit(benchmark::kMicrosecond);

}  // namespace
