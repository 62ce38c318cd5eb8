/*
 * Reads and drives a real X display for window tests. CaptureDisplay copies the root window into a
 * Surface pixel by pixel, and PlaceWindow finds a window by its title, then moves and resizes it.
 * Letterboxed and LetterboxBars say where an 800 x 600 game area and its black bars should appear,
 * and MismatchedSamples compares a capture with such points. RunDisplaySteps runs each step's
 * action and check from a timer in the platform's loop. Each X function opens its own connection
 * and closes it before returning.
 */
#include "support/RealDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/PngWriter.h"

namespace oppelby::testing {
namespace {

// How long a step keeps capturing after its action before a failing check stands, and how often
// the timer fires: 2000 / 50 gives roughly 40 captures per step.
constexpr std::uint64_t kSettleMs = 2000;
constexpr std::uint32_t kCaptureEveryMs = 50;

// One channel of an X pixel, widened to 8 bits whatever its mask.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const auto value = static_cast<std::uint32_t>((pixel & mask) >> shift);
    // Scales to 8 bits by shifting. For a 5-bit mask 0xF800 (shift 11), a full value of 31 shifts
    // left by 3 to 248; a 10-bit channel drops its low 2 bits.
    return static_cast<std::uint8_t>(bits >= 8 ? value >> (bits - 8) : value << (8 - bits));
}

// Depth-first search from window through its children for the first window whose name equals title
// exactly. Returns 0 when none matches or a query fails; names and child lists are freed with
// XFree.
Window FindWindow(Display* display, Window window, std::string_view title) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        const bool found = title == name;
        XFree(name);
        if (found) {
            return window;
        }
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    // Stops at the first match, so of two windows with one title, the one met first in query order
    // wins.
    for (unsigned i = 0; i < count && found == 0; ++i) {
        found = FindWindow(display, children[i], title);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

}  // namespace

std::shared_ptr<Surface> CaptureDisplay() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return nullptr;
    }
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen);
    const int height = DisplayHeight(display, screen);
    // ZPixmap with AllPlanes reads whole pixel values, which Channel then splits using the image's
    // own masks.
    XImage* image =
        XGetImage(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(width),
                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
    std::shared_ptr<Surface> capture;
    if (image != nullptr) {
        capture = Surface::Create(width, height, PixelFormat::Xrgb8888);
        // The loop runs only when Create gave a surface. The image is destroyed either way, and an
        // empty pointer is returned when no surface was made.
        for (int y = 0; capture && y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                capture->SetPixel(x, y,
                                  capture->MapRgb({Channel(pixel, image->red_mask),
                                                   Channel(pixel, image->green_mask),
                                                   Channel(pixel, image->blue_mask)}));
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return capture;
}

bool PlaceWindow(std::string_view title, const PixelRect& where) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    const Window window = FindWindow(display, DefaultRootWindow(display), title);
    if (window != 0) {
        // A window that may not be resized says so in its size hints; a
        // window manager with the final word ignores them.
        XSizeHints* hints = XAllocSizeHints();
        // Clearing the flags withdraws any size limits the window had set, so its own hints do not
        // hold back the resize below.
        hints->flags = 0;
        XSetWMNormalHints(display, window, hints);
        XFree(hints);
        XMoveResizeWindow(display, window, where.x, where.y, static_cast<unsigned>(where.width),
                          static_cast<unsigned>(where.height));
        // XSync waits until the server has handled the move and resize, before the connection
        // closes.
        XSync(display, False);
    }
    XCloseDisplay(display);
    return window != 0;
}

ScreenSample Letterboxed(int x, int y, RgbColor color, const PixelRect& area) {
    // The scale is the smaller of the two ratios. For an area of 1000 x 600 at the origin, scale
    // is 1, left is 100 and top is 0. Pixel (0,0) is sampled at its centre, 100.5, truncated to
    // screen x 100.
    const double scale = std::min(area.width / 800.0, area.height / 600.0);
    const double left = area.x + (area.width - 800.0 * scale) / 2;
    const double top = area.y + (area.height - 600.0 * scale) / 2;
    return {static_cast<int>(left + (x + 0.5) * scale), static_cast<int>(top + (y + 0.5) * scale),
            color};
}

std::vector<ScreenSample> LetterboxBars(const PixelRect& area) {
    // The screen position of game pixel (0,0) gives each bar's size: left for the side bars, top
    // for the top and bottom bars. Bars under 4 pixels get no samples; each sample sits mid-bar,
    // at the centre of the other axis.
    const ScreenSample corner = Letterboxed(0, 0, {}, area);
    const int left = corner.x - area.x;
    const int top = corner.y - area.y;
    std::vector<ScreenSample> bars;
    if (left >= 4) {
        bars.push_back({area.x + left / 2, area.y + area.height / 2, {0, 0, 0}});
        bars.push_back({area.x + area.width - 1 - left / 2, area.y + area.height / 2, {0, 0, 0}});
    }
    if (top >= 4) {
        bars.push_back({area.x + area.width / 2, area.y + top / 2, {0, 0, 0}});
        bars.push_back({area.x + area.width / 2, area.y + area.height - 1 - top / 2, {0, 0, 0}});
    }
    return bars;
}

std::string MismatchedSamples(const Surface& capture, const std::vector<ScreenSample>& samples,
                              int slack) {
    std::ostringstream wrong;
    for (const ScreenSample& sample : samples) {
        // slack applies to each channel alone; one channel off by more fails the sample, which
        // adds its position, the colour seen and the colour wanted.
        const RgbColor got = capture.GetRgb(capture.GetPixel(sample.x, sample.y));
        const bool close = std::abs(got.red - sample.color.red) <= slack &&
                           std::abs(got.green - sample.color.green) <= slack &&
                           std::abs(got.blue - sample.color.blue) <= slack;
        if (!close) {
            wrong << "at " << sample.x << "," << sample.y << " " << int{got.red} << "/"
                  << int{got.green} << "/" << int{got.blue} << " instead of "
                  << int{sample.color.red} << "/" << int{sample.color.green} << "/"
                  << int{sample.color.blue} << "; ";
        }
    }
    return wrong.str();
}

// Returns one complaint per step, empty for steps that passed, and returns an empty list at once
// when there are no steps.
std::vector<std::string> RunDisplaySteps(Platform& platform, std::vector<DisplayStep> steps) {
    std::vector<std::string> complaints(steps.size());
    if (steps.empty()) {
        return complaints;
    }
    std::size_t current = 0;
    bool acted = false;
    std::uint64_t deadline = 0;
    std::shared_ptr<Surface> capture;
    // current, acted and deadline carry state between ticks. One tick runs the action and sets the
    // deadline; later ticks capture and check until the step ends and the next one begins.
    platform.SetTimer(kCaptureEveryMs, [&](TimerId timer) {
        DisplayStep& step = steps[current];
        if (!acted) {
            if (step.action) {
                step.action();
            }
            acted = true;
            deadline = platform.NowMs() + kSettleMs;
            return;
        }
        capture = CaptureDisplay();
        complaints[current] = capture ? step.check(*capture) : "the display cannot be read";
        // A failing check is retried on the next tick until the deadline passes; the last
        // complaint is the one kept.
        if (!complaints[current].empty() && platform.NowMs() < deadline) {
            return;
        }
        // Only a failed step with a readable capture is saved, named after the step, in the build
        // folder.
        if (!complaints[current].empty() && capture) {
            SavePng(*capture, std::filesystem::path(MARROWICK_BUILD_DIR) / (step.name + ".png"));
        }
        acted = false;
        // After the last step the timer is killed and the loop is asked to quit.
        if (++current == steps.size()) {
            platform.KillTimer(timer);
            platform.RequestQuit();
        }
    });
    platform.Run();
    return complaints;
}

}  // namespace oppelby::testing
