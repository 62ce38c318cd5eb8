/*
 * Records each frame's drawing as a list of steps and later draws on the back surface only the
 * rectangles where that list differs from the list the surface already shows. Record makes the
 * composer the surface's recorder, so RecordCopy and RecordFill append steps while draw runs.
 * HandBackPixels ends recording early by drawing everything at once. Compose, or the next Record,
 * turns the pending list into the shown list through Differences and DrawSteps and gathers the
 * redrawn areas in m_cChanged. The shown list is trusted only while the surface and its version
 * match those saved at the last composition.
 */
#include "render/FrameComposer.h"

#include <algorithm>
#include <utility>

namespace oppelby {
namespace {

// How far ahead the comparison looks for a step that has only moved in the
// list; an object that jumps further counts as gone here and new there.
constexpr std::size_t kLookAhead = 16;
// Beyond this many separate rectangles they are drawn as one.
constexpr std::size_t kMostRects = 64;

bool SameRect(const PixelRect& a, const PixelRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool IsEmpty(const PixelRect& rect) {
    return rect.width <= 0 || rect.height <= 0;
}

// Computed in 64 bits so that x + width cannot overflow int; no overlap gives a
// default-constructed rectangle.
PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const std::int64_t left = std::max(a.x, b.x);
    const std::int64_t top = std::max(a.y, b.y);
    const std::int64_t right = std::min(std::int64_t{a.x} + a.width, std::int64_t{b.x} + b.width);
    const std::int64_t bottom =
        std::min(std::int64_t{a.y} + a.height, std::int64_t{b.y} + b.height);
    if (right <= left || bottom <= top) {
        return {};
    }
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return !IsEmpty(Intersection(a, b));
}

PixelRect BoundingBox(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

// The parts of rect outside cut, as up to four rectangles.
void AddRemainder(const PixelRect& rect, const PixelRect& cut, std::vector<PixelRect>& into) {
    const PixelRect common = Intersection(rect, cut);
    if (IsEmpty(common)) {
        into.push_back(rect);
        return;
    }
    const int right = rect.x + rect.width;
    const int bottom = rect.y + rect.height;
    const int commonBottom = common.y + common.height;
    // Top and bottom strips span the full width, while the side strips cover only the rows of
    // common, so no pixel appears twice. Example: rect 0,0,10,10 cut by 2,2,4,4 gives 0,0,10,2,
    // then 0,6,10,4, then 0,2,2,4, then 6,2,4,4.
    if (common.y > rect.y) {
        into.push_back({rect.x, rect.y, rect.width, common.y - rect.y});
    }
    if (commonBottom < bottom) {
        into.push_back({rect.x, commonBottom, rect.width, bottom - commonBottom});
    }
    if (common.x > rect.x) {
        into.push_back({rect.x, common.y, common.x - rect.x, common.height});
    }
    if (common.x + common.width < right) {
        into.push_back(
            {common.x + common.width, common.y, right - common.x - common.width, common.height});
    }
}

// Adds what rect covers beyond the disjoint rectangles already there, so no
// pixel is drawn twice in one composition and none needlessly.
void AddDisjoint(std::vector<PixelRect>& rects, const PixelRect& rect) {
    if (IsEmpty(rect)) {
        return;
    }
    std::vector<PixelRect> pieces{rect};
    std::vector<PixelRect> remainder;
    // Each existing rectangle is cut out of all remaining pieces in turn; if nothing remains, rect
    // was already covered and the list is unchanged.
    for (const PixelRect& existing : rects) {
        remainder.clear();
        for (const PixelRect& piece : pieces) {
            AddRemainder(piece, existing, remainder);
        }
        pieces.swap(remainder);
        if (pieces.empty()) {
            return;
        }
    }
    rects.insert(rects.end(), pieces.begin(), pieces.end());
    // Past kMostRects the list collapses into its bounding box, which may include pixels no
    // rectangle covered, so more is drawn in fewer clipped passes.
    if (rects.size() > kMostRects) {
        PixelRect all = rects.front();
        for (const PixelRect& each : rects) {
            all = BoundingBox(all, each);
        }
        rects.assign(1, all);
    }
}

PixelRect WholeOf(const Surface& surface) {
    return {0, 0, surface.Width(), surface.Height()};
}

}  // namespace

bool FrameComposer::Step::SameAs(const Step& other) const {
    // bounds is left out because it follows from destRect and the surface size, and keepSource
    // because source already names the picture; sourceVersion makes a source that was drawn on
    // count as a different step.
    return kind == other.kind && useSourceKey == other.useSourceKey && pixel == other.pixel &&
           source == other.source && sourceVersion == other.sourceVersion &&
           SameRect(sourceRect, other.sourceRect) && SameRect(destRect, other.destRect);
}

void FrameComposer::Record(Surface& back, const std::function<void()>& draw) {
    m_ptrRecording = &back;
    m_cRecorded.clear();
    m_bHandedBack = false;
    back.SetRecorder(this);
    // The guard clears the recorder even if draw throws, so the surface does not keep a pointer to
    // this composer past the call.
    struct StopRecording {
        Surface& back;
        ~StopRecording() { back.SetRecorder(nullptr); }
    };
    {
        const StopRecording stop{back};
        draw();
    }
    m_ptrRecording = nullptr;
    // HandBackPixels already drew this frame directly and marked the whole surface changed, so
    // none of it becomes pending.
    if (m_bHandedBack) {
        m_cRecorded.clear();
        return;
    }
    // A frame that leaves some of the one before visible needs it on the surface first.
    if (m_bHasPending && !CoversEverything(back, m_cRecorded)) {
        ComposePending(back);
    }
    // When the new frame covers everything, the old pending frame is dropped undrawn; m_cShown is
    // left alone and still matches what the surface holds.
    m_cPending.swap(m_cRecorded);
    m_cRecorded.clear();
    m_bHasPending = true;
}

std::vector<PixelRect> FrameComposer::Compose(Surface& back) {
    if (m_bHasPending) {
        ComposePending(back);
    }
    // Hands the changed rectangles to the caller and leaves m_cChanged empty for the next round.
    return std::exchange(m_cChanged, {});
}

void FrameComposer::RecordCopy(const Surface& source, const PixelRect& sourceRect,
                               const PixelRect& destRect, bool useSourceKey, bool scaled) {
    Step step;
    step.kind = scaled ? Step::Kind::ScaledCopy : Step::Kind::Copy;
    step.useSourceKey = useSourceKey;
    step.source = &source;
    step.sourceVersion = source.Version();
    step.sourceRect = sourceRect;
    step.destRect = destRect;
    // Uses the surface set by Record, so this may only be called while recording.
    step.bounds = Intersection(destRect, WholeOf(*m_ptrRecording));
    // shared_from_this requires source to be owned by a std::shared_ptr.
    step.keepSource = source.shared_from_this();
    m_cRecorded.push_back(std::move(step));
}

void FrameComposer::RecordFill(const PixelRect& rect, std::uint32_t pixel) {
    Step step;
    step.kind = Step::Kind::Fill;
    step.pixel = pixel;
    step.destRect = rect;
    step.bounds = Intersection(rect, WholeOf(*m_ptrRecording));
    m_cRecorded.push_back(std::move(step));
}

void FrameComposer::HandBackPixels() {
    Surface& back = *m_ptrRecording;
    if (m_bHasPending) {
        ComposePending(back);
    }
    // The steps recorded so far are drawn whole, so the direct drawing that follows finds them in
    // place.
    DrawSteps(back, m_cRecorded, WholeOf(back));
    m_cChanged.assign(1, WholeOf(back));
    m_bHandedBack = true;
    // Direct drawing leaves the content unknown, so the next composition redraws the whole
    // surface.
    m_bShownKnown = false;
    m_cShown.clear();
}

void FrameComposer::ComposePending(Surface& back) {
    // Differences is used only when the shown list was composed on this same surface and its
    // version has not moved since; otherwise everything is redrawn.
    const bool known = m_bShownKnown && m_ptrShownOn == &back && m_nShownVersion == back.Version();
    const std::vector<PixelRect> areas =
        known ? Differences(m_cShown, m_cPending) : std::vector<PixelRect>{WholeOf(back)};
    // Each area is drawn by the whole pending list clipped to it; since steps only replace pixels,
    // this gives the same pixels there as drawing the frame whole.
    for (const PixelRect& area : areas) {
        DrawSteps(back, m_cPending, area);
        AddChanged(area);
    }
    m_cShown.swap(m_cPending);
    m_cPending.clear();
    m_bHasPending = false;
    m_bShownKnown = true;
    m_ptrShownOn = &back;
    // Read after drawing, so the saved version includes this composition's own drawing.
    m_nShownVersion = back.Version();
}

void FrameComposer::DrawSteps(Surface& back, const std::vector<Step>& steps,
                              const PixelRect& area) const {
    back.SetClip(area);
    for (const Step& step : steps) {
        // A step entirely outside the area would be clipped away anyway.
        if (!Overlap(step.bounds, area)) {
            continue;
        }
        switch (step.kind) {
            case Step::Kind::Copy:
                back.Blit(*step.source, step.sourceRect, step.destRect.x, step.destRect.y,
                          step.useSourceKey);
                break;
            case Step::Kind::ScaledCopy:
                back.StretchBlit(*step.source, step.sourceRect, step.destRect, step.useSourceKey);
                break;
            case Step::Kind::Fill:
                back.FillRect(step.destRect, step.pixel);
                break;
        }
    }
    back.SetClip(std::nullopt);
}

bool FrameComposer::CoversEverything(const Surface& back, const std::vector<Step>& steps) const {
    for (const Step& step : steps) {
        // Only an unscaled step whose clipped bounds equal the whole surface can hide all that
        // came before it.
        if (step.kind == Step::Kind::ScaledCopy || !SameRect(step.bounds, WholeOf(back))) {
            continue;
        }
        if (step.kind == Step::Kind::Fill) {
            return true;
        }
        const PixelRect& from = step.sourceRect;
        const Surface& source = *step.source;
        // A copy counts only if its source rectangle lies wholly inside the source and it either
        // ignores the key or that area is opaque; comparing x with Width - width keeps the sum
        // from overflowing.
        const bool inside = from.x >= 0 && from.y >= 0 && from.width > 0 && from.height > 0 &&
                            from.x <= source.Width() - from.width &&
                            from.y <= source.Height() - from.height;
        if (inside && (!step.useSourceKey || source.IsOpaque(from))) {
            return true;
        }
    }
    return false;
}

std::vector<PixelRect> FrameComposer::Differences(const std::vector<Step>& before,
                                                  const std::vector<Step>& after) const {
    std::vector<PixelRect> changed;
    // old walks through before alongside after; skipped or leftover steps of before count as
    // removed, unmatched steps of after as added, and their bounds are redrawn.
    std::size_t old = 0;
    for (const Step& step : after) {
        if (old < before.size() && step.SameAs(before[old])) {
            ++old;
            continue;
        }
        // Example: before A,B,C and after B,C. B is not before[0] but is found at 1, so A's bounds
        // change and old becomes 2; C then matches directly.
        std::size_t found = old + 1;
        const std::size_t end = std::min(before.size(), old + 1 + kLookAhead);
        while (found < end && !step.SameAs(before[found])) {
            ++found;
        }
        // A match more than kLookAhead steps ahead is not seen, so the step counts as new and the
        // steps of before it would have skipped stay available for later matches.
        if (found < end) {
            for (; old < found; ++old) {
                AddDisjoint(changed, before[old].bounds);
            }
            ++old;
        } else {
            AddDisjoint(changed, step.bounds);
        }
    }
    for (; old < before.size(); ++old) {
        AddDisjoint(changed, before[old].bounds);
    }
    return changed;
}

void FrameComposer::AddChanged(const PixelRect& rect) {
    AddDisjoint(m_cChanged, rect);
}

}  // namespace oppelby
