/*
 * Wraps one player in the platform's audio mixer. Initialize takes a shared platform, creates a
 * player, resolves and decodes the file, and on success hands the sound to the mixer and sets
 * m_bHasControls. Play, stop, rate, volume and end checks act only while controls exist. Remove
 * tears the player down and clears every field. Load failures go to a message box and the warning
 * report. Traces name files relative to the data root.
 */
#include "audio/DShowObj.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/StringFunctions.h"
#include "core/TextCompare.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/ProcessSettings.h"
#include "platform/Platform.h"
#include "platform/SoundCache.h"
#include "platform/TraceLog.h"

namespace oppelby {
namespace {

constexpr double kSlowestRate = 0.1;
// The floor of the volume clamp, in the same units the mixer takes; 0 is the ceiling.
constexpr std::int32_t kSilence = -10000;

void ShowPlaybackError(std::string_view fileName, const std::string& description) {
    CurrentPlatform().ShowMessageBox(kEngineMessageCaption, description, MessageBoxButtons::Ok);
    ReportWarning(std::string(fileName) + ": " + description);
}

// The file as the data named it, without the data root, so that a trace does
// not depend on where the title lies.
void TraceSound(std::string_view what, std::string_view fileName) {
    if (TraceLogIsOpen()) {
        // For example, with the data root "C:\\Game", the file "C:\\Game\\Bell.wma" traces as
        // "\\Bell.wma" when SF_remove strips that prefix.
        TraceEvent("sound", std::string(what) + " " + SF_remove(fileName, Settings().g_strAppPath));
    }
}

}  // namespace

DShowObj::~DShowObj() {
    Remove();
}

AudioMixer& DShowObj::Mixer() const {
    return m_ptrPlatform->Audio();
}

void DShowObj::Remove() {
    if (m_ptrPlatform) {
        // The player is stopped before it is destroyed. A second Remove finds no platform and only
        // clears the fields again.
        Mixer().Stop(m_nPlayer);
        Mixer().DestroyPlayer(m_nPlayer);
    }
    m_ptrPlatform.reset();
    m_nPlayer = 0;
    m_bHasControls = false;
    m_strFileName.clear();
}

void DShowObj::Initialize(std::string_view fileName) {
    // The early return needs a live player as well as the same name, so after Remove the same file
    // is loaded again.
    if (m_ptrPlatform && EqualsIgnoreCase(fileName, m_strFileName)) {
        return;
    }
    Remove();
    m_ptrPlatform = SharedPlatform();
    // The player exists even when loading fails below, leaving it silent with m_bHasControls
    // false.
    m_nPlayer = Mixer().CreatePlayer();

    std::shared_ptr<const PcmBuffer> sound;
    Resolution resolution = ResolveDataPath(fileName, FileAccess::Read);
    if (!resolution.Ok()) {
        ShowPlaybackError(fileName, "Cannot find the sound file " + std::string(fileName) + ".");
    } else {
        std::string description;
        sound = LoadAudioFile(resolution.path, &description);
        if (!sound) {
            ShowPlaybackError(fileName, description + ": " + std::string(fileName));
        }
    }
    // Remembered even when it cannot be played, so asking again does not ask the child twice.
    m_strFileName = fileName;
    if (sound) {
        Mixer().SetSound(m_nPlayer, std::move(sound));
        m_bHasControls = true;
        // The rate is reset to 1.0 so that a new sound does not inherit the speed set for the
        // previous one.
        Mixer().SetRate(m_nPlayer, 1.0);
    }
}

void DShowObj::Play() {
    if (m_bHasControls) {
        TraceSound("play", m_strFileName);
        Mixer().Play(m_nPlayer);
    }
}

void DShowObj::Pause() {
    if (m_ptrPlatform) {
        if (m_bHasControls) {
            TraceSound("pause", m_strFileName);
        }
        // Pause reaches the mixer whenever a player exists, even without a sound; only the trace
        // needs controls.
        Mixer().Pause(m_nPlayer);
    }
}

void DShowObj::StopSound() {
    if (m_ptrPlatform && m_bHasControls) {
        TraceSound("stop", m_strFileName);
        Mixer().Stop(m_nPlayer);
    }
}

bool DShowObj::StillPlaying(std::int32_t msTimeout) {
    if (!m_bHasControls) {
        return false;
    }
    // A virtual clock does not move while we wait, so only a real one is waited on.
    if (msTimeout > 0 && !m_ptrPlatform->IsHeadless()) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(msTimeout);
        while (!Mixer().HasEnded(m_nPlayer) && std::chrono::steady_clock::now() < deadline) {
            // The loop polls every millisecond until the sound ends or the deadline passes.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return !Mixer().HasEnded(m_nPlayer);
}

void DShowObj::SetRate(double& newRate) {
    if (newRate <= 0.0) {
        // For example, -2 or 0 becomes 0.1 and is written back to the caller even when nothing is
        // loaded; rates above 1 are not capped here.
        newRate = kSlowestRate;
    }
    if (m_bHasControls) {
        Mixer().SetRate(m_nPlayer, newRate);
    }
}

void DShowObj::SetVolume(std::int32_t& newVolume) {
    // For example, 500 becomes 0 and -20000 becomes -10000.
    newVolume = std::clamp(newVolume, kSilence, 0);
    if (m_bHasControls) {
        Mixer().SetVolume(m_nPlayer, newVolume);
    }
}

}  // namespace oppelby
