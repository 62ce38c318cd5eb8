// Composes the game's frames on the back surface by drawing again only what
// changed. Each frame's drawing is recorded as a list of fills and copies and
// compared with the list whose result the surface holds; only the rectangles
// where the two differ are drawn again, by the whole new list clipped to
// them. Every recorded step only ever replaces pixels, so the surface ends up
// exactly as if every frame had been drawn whole over the one before. A frame
// may also wait until someone looks at it: a frame that covers the whole
// surface with an opaque picture before anything else needs nothing of the
// frames before it, so those are never composed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Surface.h"

namespace oppelby {

class FrameComposer final : public DrawRecorder {
public:
    FrameComposer() = default;
    FrameComposer(const FrameComposer&) = delete;
    FrameComposer& operator=(const FrameComposer&) = delete;
    ~FrameComposer() = default;

    // Runs draw once with back recording what it draws. Drawing that reaches
    // for the pixels directly is done on the spot, as is the rest of that frame.
    void Record(Surface& back, const std::function<void()>& draw);
    // Brings back up to the last recorded frame; gives the parts that changed
    // since the last call, disjoint.
    std::vector<PixelRect> Compose(Surface& back);
    bool HasPendingFrame() const { return m_bHasPending; }

    void RecordCopy(const Surface& source, const PixelRect& sourceRect, const PixelRect& destRect,
                    bool useSourceKey, bool scaled) override;
    void RecordFill(const PixelRect& rect, std::uint32_t pixel) override;
    void HandBackPixels() override;

    struct Step {
        enum class Kind : std::uint8_t { Copy, ScaledCopy, Fill };
        Kind kind = Kind::Fill;
        bool useSourceKey = false;
        std::uint32_t pixel = 0;
        const Surface* source = nullptr;
        std::uint64_t sourceVersion = 0;
        PixelRect sourceRect;
        PixelRect destRect;
        // The part of the back surface the step may change.
        PixelRect bounds;
        // Holds the source so no other picture takes its address while the
        // step is compared.
        std::shared_ptr<const Surface> keepSource;

        bool SameAs(const Step& other) const;
    };

private:
    void ComposePending(Surface& back);
    void DrawSteps(Surface& back, const std::vector<Step>& steps, const PixelRect& area) const;
    bool CoversEverything(const Surface& back, const std::vector<Step>& steps) const;
    std::vector<PixelRect> Differences(const std::vector<Step>& before,
                                       const std::vector<Step>& after) const;
    void AddChanged(const PixelRect& rect);

    Surface* m_ptrRecording = nullptr;
    std::vector<Step> m_cRecorded;
    bool m_bHandedBack = false;
    // The frame recorded but not yet on the surface.
    std::vector<Step> m_cPending;
    bool m_bHasPending = false;
    // The frame whose result the surface holds; unknown after direct drawing.
    std::vector<Step> m_cShown;
    bool m_bShownKnown = false;
    const Surface* m_ptrShownOn = nullptr;
    std::uint64_t m_nShownVersion = 0;
    std::vector<PixelRect> m_cChanged;
};

}  // namespace oppelby
