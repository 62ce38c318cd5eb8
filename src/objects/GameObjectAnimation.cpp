#include <cstdint>
#include <string>

#include "core/NumberRules.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/ProcessSettings.h"
#include "objects/GameObject.h"
#include "objects/ObjectTables.h"
#include "platform/Platform.h"

namespace oppelby {

void AnimationTimerProc(TimerId id) {
    if (!Settings().g_bAppActive) {
        return;
    }
    // The list is keyed by the timer id, so the object owning it is found
    // directly; held here, since its step may drop it from the list.
    const GameObjectPtr object = Tables().g_colAnimatedObjects.FindOrNull(std::to_string(id));
    if (object && object->TimerID() == id) {
        object->UpdateAnimationState();
    }
}

void GameObject::RunAnimationState(std::string_view name) {
    if (EqualsIgnoreCase(name, "unchanged")) {
        return;
    }
    if (IsNothing(name)) {
        KillAnimationTimer();
        return;
    }
    if (EqualsIgnoreCase(name, m_strCurrAnimationState)) {
        return;
    }
    KillAnimationTimer();
    if (EqualsIgnoreCase(name, "terminate") || m_bNoPicture) {
        return;
    }
    m_strCurrAnimationState = std::string(name);
    const std::shared_ptr<AnimationState>* found = m_ptrAnimationStates.Find(name);
    if (found == nullptr || !*found) {
        // Reported when the object was loaded. The step ends it at once, so a
        // run state still returns.
        UpdateAnimationState();
        return;
    }
    const std::shared_ptr<AnimationState> state = *found;
    state->Reset();
    if (state->GetNumFrames() < 2) {
        m_nTimerID = 0;
        SetCurrentFrames(state->GetCurrAnimationPos());
    } else {
        const TimerId id = CurrentPlatform().SetTimer(state->StepIntervalMs(), AnimationTimerProc);
        SetTimerID(id);
        const std::string key = std::to_string(id);
        // Ids start again with a new platform (as in tests); the running timer wins.
        Tables().g_colAnimatedObjects.Remove(key);
        Tables().g_colAnimatedObjects.Add(key, Derived());
    }
    UpdateAnimationState();
}

void GameObject::KillAnimationTimer() {
    if (m_nTimerID == 0) {
        return;
    }
    // The list may hold the last reference to this object.
    const GameObjectPtr keepAlive = weak_from_this().lock();
    const TimerId id = m_nTimerID;
    m_nTimerID = 0;
    CurrentPlatform().KillTimer(id);
    Tables().g_colAnimatedObjects.Remove(std::to_string(id));
}

void GameObject::UpdateAnimationState() {
    // Ending the animation may drop the last other reference to this object.
    const GameObjectPtr keepAlive = weak_from_this().lock();
    const std::shared_ptr<AnimationState> state =
        m_ptrAnimationStates.FindOrNull(m_strCurrAnimationState);
    bool ended = true;
    if (state) {
        const std::vector<std::string> names = state->GetCurrAnimationPos();
        SetCurrentFrames(names);
        const std::shared_ptr<AnimationFrame> leader =
            names.empty() ? nullptr : m_ptrFrames.FindOrNull(names.front());
        // A first track whose frame is missing leaves the object where it is.
        if (leader) {
            const AnimationFrame& frame = *leader;
            m_nCurrentTextureXCoord = frame.textureX;
            m_nCurrentTextureYCoord = frame.textureY;
            SetXpos(SaturateInt16(std::int64_t{ResolveFrameCoordinate(frame.ScreenX, xpos())}));
            SetYpos(SaturateInt16(std::int64_t{ResolveFrameCoordinate(frame.ScreenY, ypos())}));
            const bool ownSize = frame.FrameSetWidth == 0 && frame.FrameSetHeight == 0;
            SetWidth(SaturateInt16(std::int64_t{ownSize ? frame.width : frame.FrameSetWidth}));
            SetHeight(SaturateInt16(std::int64_t{ownSize ? frame.height : frame.FrameSetHeight}));
        }
        state->UpdateAnimationPos();
        ended = state->IsLoopDone();
    }
    if (!ended && !m_strLastSoundState.empty()) {
        // A sound the object does not have never plays, and must not cut every animation short.
        const std::shared_ptr<SoundState>* sound = m_ptrSoundStates.Find(m_strLastSoundState);
        ended = sound != nullptr && *sound && !(*sound)->IsPlaying();
    }
    if (ended) {
        KillAnimationTimer();
        OnStateDone();
    }
}

void GameObject::SetCurrentFrames(const std::vector<std::string>& frameNames) {
    m_ptrCurrentFrames.clear();
    for (const std::string& name : frameNames) {
        const std::shared_ptr<AnimationFrame>* frame = m_ptrFrames.Find(name);
        if (frame != nullptr && *frame) {
            m_ptrCurrentFrames.push_back(*frame);
        }
    }
}

void GameObject::AddAnimationState(std::shared_ptr<AnimationState> state, std::string_view key) {
    m_ptrAnimationStates.Add(key, std::move(state));
}

}  // namespace oppelby
