/*
 * Routes a sound state's calls to a player. An owned state (SetParent given an owner) reaches its
 * owner's player through a weak pointer, so an expired owner turns every call into nothing. It
 * re-initialises that player on every load or play, which DShowObj ignores when the same file is
 * already held. A state without an owner makes its own player in Initialize, only when the file
 * exists, and loads it once. m_bAvailable records whether the file existed.
 */
#include "audio/SoundState.h"

#include "core/StringFunctions.h"
#include "core/TextCompare.h"
#include "data/DataFiles.h"

namespace oppelby {

SoundState::~SoundState() {
    // Only an own player that was actually loaded is removed.
    if (!m_bHasOwner && m_bAvailable && m_bLoaded && m_ptrOwnPlayer) {
        m_ptrOwnPlayer->Remove();
    }
}

void SoundState::SetParent(const std::shared_ptr<SoundOwner>& parent) {
    m_ptrOwner = parent;
    // Passing null makes the state behave as one without an owner.
    m_bHasOwner = parent != nullptr;
}

std::shared_ptr<DShowObj> SoundState::Player() {
    if (m_bHasOwner) {
        std::shared_ptr<SoundOwner> owner = m_ptrOwner.lock();
        return owner ? owner->SoundPlayer() : nullptr;
    }
    return m_ptrOwnPlayer;
}

bool SoundState::IsPlaying() {
    if (!m_bAvailable) {
        return false;
    }
    std::shared_ptr<DShowObj> player = Player();
    // StillPlaying(0) checks once without waiting.
    return player && player->StillPlaying(0);
}

void SoundState::LoadSound() {
    if (m_bHasOwner) {
        // This is marked loaded even when the owner is gone and nothing was initialised.
        m_bLoaded = true;
        if (std::shared_ptr<DShowObj> player = Player()) {
            player->Initialize(Sound);
        }
    } else if (!m_bLoaded && m_bAvailable) {
        m_bLoaded = true;
        m_ptrOwnPlayer->Initialize(Sound);
    }
}

void SoundState::SetLoopState(std::string_view val) {
    DoWeLoop = EqualsIgnoreCase(val, "loop");
}

void SoundState::StopSound() {
    if (!m_bAvailable) {
        return;
    }
    if (std::shared_ptr<DShowObj> player = Player()) {
        player->StopSound();
    }
}

void SoundState::SetRate(double& val) {
    if (std::shared_ptr<DShowObj> player = Player()) {
        player->SetRate(val);
    }
}

void SoundState::Pause() {
    if (std::shared_ptr<DShowObj> player = Player()) {
        player->Pause();
    }
}

void SoundState::SetVolume(std::int32_t& val) {
    if (std::shared_ptr<DShowObj> player = Player()) {
        player->SetVolume(val);
    }
}

void SoundState::PlaySound() {
    if (!m_bAvailable) {
        return;
    }
    std::shared_ptr<DShowObj> player = Player();
    if (!player) {
        return;
    }
    if (m_bHasOwner) {
        // The player keeps a file it already holds, so a replay starts at once.
        m_bLoaded = true;
        player->Initialize(Sound);
    } else if (!m_bLoaded) {
        m_bLoaded = true;
        player->Initialize(Sound);
    }
    player->Play();
}

void SoundState::Initialize(std::string_view soundfile, bool isGlobal) {
    // A name ending in ".wav" is looked up and played as ".wma".
    Sound = SF_replace(soundfile, ".wav", ".wma");
    const bool exists = FileExists(Sound);
    if (m_bHasOwner) {
        // An owned state stops here without touching m_bLoaded, so SetParent must come before this
        // call.
        m_bAvailable = exists;
        return;
    }
    if (exists) {
        // A second Initialize with an existing file replaces the previous own player with a new
        // one.
        m_ptrOwnPlayer = std::make_shared<DShowObj>();
        m_bAvailable = true;
    } else {
        m_ptrOwnPlayer.reset();
        m_bAvailable = false;
    }
    if (isGlobal) {
        // Clearing m_bLoaded makes the next load or play initialise the new player.
        m_bLoaded = false;
    }
}

}  // namespace oppelby
