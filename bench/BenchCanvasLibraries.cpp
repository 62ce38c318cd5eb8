// The libraries on the pictures of BenchCanvas.cpp: SDL's own stretch,
// unkeyed and keyed, and (when OpenCV is installed) OpenCV's fixed-range
// 4-connected floodFill with the same tolerance, after checking that it
// fills exactly the pixels the engine's fill does. Only this measuring
// program calls the libraries directly.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "CanvasPictures.h"
#include "creative/CanvasFloodFill.h"

#ifdef MARROWICK_BENCH_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace {

using namespace oppelby::bench;

// Lets unique_ptr free SDL surfaces with SDL_FreeSurface when they go out of scope.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Uses the same row-by-row copy as the engine's surfaces, honouring SDL's own pitch. Blend mode
// none makes blits copy pixels instead of blending them.
SurfacePtr SdlSurfaceOf(const std::vector<std::uint32_t>& pixels, int side) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGB888));
    for (int y = 0; y < side; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch),
                    pixels.data() + static_cast<std::size_t>(y * side),
                    static_cast<std::size_t>(side) * 4);
    }
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    return surface;
}

void SdlPenPrint(benchmark::State& state, bool keyed) {
    const SurfacePtr pen = SdlSurfaceOf(PenPixels(), kPenSide);
    const SurfacePtr canvas = SdlSurfaceOf(CanvasPixels(false), kCanvasSide);
    // Only the pen carries a key, so keyed and unkeyed runs differ in the source alone.
    SDL_SetColorKey(pen.get(), keyed ? SDL_TRUE : SDL_FALSE, kKeyPixel);
    SDL_Rect source{0, 0, kPenSide, kPenSide};
    for (auto _ : state) {
        // Rebuilt each pass because SDL writes the clipped rectangle back into the destination
        // rectangle it is given.
        SDL_Rect target{100, 100, kPrintSide, kPrintSide};
        SDL_BlitScaled(pen.get(), &source, canvas.get(), &target);
        benchmark::ClobberMemory();
    }
}

void BM_PenPrint_Sdl_Keyed(benchmark::State& state) {
    SdlPenPrint(state, true);
}
void BM_PenPrint_Sdl_Unkeyed(benchmark::State& state) {
    SdlPenPrint(state, false);
}
BENCHMARK(BM_PenPrint_Sdl_Keyed);
BENCHMARK(BM_PenPrint_Sdl_Unkeyed);

#ifdef MARROWICK_BENCH_OPENCV

// Repacks each 32-bit pixel as three bytes in OpenCV's blue, green, red order: the low byte
// becomes channel 0 and bits 16 to 23 become channel 2.
cv::Mat BgrOf(const std::vector<std::uint32_t>& pixels) {
    cv::Mat picture(kCanvasSide, kCanvasSide, CV_8UC3);
    for (int y = 0; y < kCanvasSide; ++y) {
        for (int x = 0; x < kCanvasSide; ++x) {
            const std::uint32_t pixel = pixels[static_cast<std::size_t>(y * kCanvasSide + x)];
            picture.at<cv::Vec3b>(y, x) =
                cv::Vec3b(static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 8),
                          static_cast<std::uint8_t>(pixel >> 16));
        }
    }
    return picture;
}

// Connectivity 4 is in the low bits. Fixed range compares each pixel with the seed rather than
// with its neighbour, which is the behaviour SameArea checks against the engine.
constexpr int kFlags = 4 | cv::FLOODFILL_FIXED_RANGE;
// One tolerance on every channel, used below as both the lower and the upper difference.
const cv::Scalar kTolerance(oppelby::kFillTolerance, oppelby::kFillTolerance,
                            oppelby::kFillTolerance);

cv::Scalar BgrScalar(std::uint32_t pixel) {
    return {static_cast<double>(pixel & 0xFF), static_cast<double>(pixel >> 8 & 0xFF),
            static_cast<double>(pixel >> 16 & 0xFF)};
}

// Whether OpenCV's fill and the engine's paint the same pixels of the picture.
bool SameArea(const std::vector<std::uint32_t>& original) {
    // Works on a copy, because the engine's fill paints the pixels it is given.
    std::vector<std::uint32_t> pixels = original;
    oppelby::CanvasFloodFill engine;
    engine.Fill({reinterpret_cast<std::uint8_t*>(pixels.data()),
                 static_cast<std::size_t>(kCanvasSide) * 4, kCanvasSide, kCanvasSide},
                kSeedX, kSeedY, {255, 0, 0});
    cv::Mat picture = BgrOf(original);
    // OpenCV needs a mask two pixels wider and taller than the image, so picture pixel (x, y) sits
    // at mask (y + 1, x + 1) in the comparison below.
    cv::Mat mask = cv::Mat::zeros(kCanvasSide + 2, kCanvasSide + 2, CV_8UC1);
    cv::floodFill(picture, mask, cv::Point(kSeedX, kSeedY), BgrScalar(kFillColours[0]), nullptr,
                  kTolerance, kTolerance, kFlags);
    for (int y = 0; y < kCanvasSide; ++y) {
        for (int x = 0; x < kCanvasSide; ++x) {
            // Any one pixel filled by one side and not the other ends the check with false.
            if (engine.Filled(x, y) != (mask.at<std::uint8_t>(y + 1, x + 1) != 0)) {
                return false;
            }
        }
    }
    return true;
}

void OpenCvFloodFill(benchmark::State& state, bool maze) {
    const std::vector<std::uint32_t> original = CanvasPixels(maze);
    // Checked once before timing, so the timings only count when both fills do the same work.
    if (!SameArea(original)) {
        state.SkipWithError("OpenCV and the engine fill different pixels");
        return;
    }
    // Filled in place across passes; alternating colours keep each pass repainting the same
    // region.
    cv::Mat picture = BgrOf(original);
    std::size_t round = 0;
    int painted = 0;
    for (auto _ : state) {
        painted =
            cv::floodFill(picture, cv::Point(kSeedX, kSeedY), BgrScalar(kFillColours[round++ % 2]),
                          nullptr, kTolerance, kTolerance, kFlags);
        benchmark::ClobberMemory();
    }
    // floodFill's return: the number of pixels repainted in the last pass.
    state.counters["pixels"] = painted;
}

void BM_FloodFill_OpenCv_Blank(benchmark::State& state) {
    OpenCvFloodFill(state, false);
}
void BM_FloodFill_OpenCv_Maze(benchmark::State& state) {
    OpenCvFloodFill(state, true);
}
BENCHMARK(BM_FloodFill_OpenCv_Blank)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloodFill_OpenCv_Maze)->Unit(benchmark::kMicrosecond);

#endif

}  // namespace
