/*
 * Shares decoded sounds between players. Load compares a file's size and change time with the
 * cached entry and hands back the live buffer; otherwise it decodes the file and records the
 * result. Entries hold weak pointers, so the cache never keeps a sound alive. Once every player
 * drops a sound, its entry lingers expired until a periodic sweep removes it. One mutex guards the
 * map, taken only around lookups and updates.
 */
#include "platform/SoundCache.h"

#include <algorithm>
#include <system_error>

#include "platform/AudioDecoder.h"
#include "platform/PlatformState.h"

namespace oppelby {

namespace fs = std::filesystem;

std::shared_ptr<const PcmBuffer> SoundCache::Load(const fs::path& realPath, std::string* error) {
    std::error_code problem;
    const std::uintmax_t bytes = fs::file_size(realPath, problem);
    const fs::file_time_type changed =
        problem ? fs::file_time_type{} : fs::last_write_time(realPath, problem);
    // A file that cannot be examined is never cached, even when it decodes.
    if (problem) {
        // Decoding finds the words for what is wrong with the file.
        return DecodeAudioFile(realPath, error);
    }
    {
        std::lock_guard lock(m_mutex);
        auto found = m_cEntries.find(realPath.native());
        if (found != m_cEntries.end() && found->second.bytes == bytes &&
            found->second.changed == changed) {
            // An expired entry falls through, is decoded again and is then overwritten.
            if (std::shared_ptr<const PcmBuffer> sound = found->second.sound.lock()) {
                return sound;
            }
        }
    }
    std::shared_ptr<const PcmBuffer> sound = DecodeAudioFile(realPath, error);
    if (sound) {
        std::lock_guard lock(m_mutex);
        m_cEntries[realPath.native()] = Entry{bytes, changed, sound};
        PruneNowAndThen();
    }
    return sound;
}

std::vector<fs::path> SoundCache::HeldFiles() {
    std::lock_guard lock(m_mutex);
    std::vector<fs::path> files;
    for (const auto& [file, entry] : m_cEntries) {
        if (!entry.sound.expired()) {
            files.emplace_back(file);
        }
    }
    return files;
}

std::size_t SoundCache::HeldBytes() {
    std::lock_guard lock(m_mutex);
    std::size_t bytes = 0;
    for (const auto& [file, entry] : m_cEntries) {
        if (const std::shared_ptr<const PcmBuffer> sound = entry.sound.lock()) {
            // Two bytes per 16-bit sample.
            bytes += sound->samples.size() * sizeof(std::int16_t);
        }
    }
    return bytes;
}

// Sweeping only when the map has doubled since the last sweep keeps the cost
// per load constant however many files a game plays.
void SoundCache::PruneNowAndThen() {
    if (m_cEntries.size() < m_nPruneAt) {
        return;
    }
    std::erase_if(m_cEntries, [](const auto& entry) { return entry.second.sound.expired(); });
    // Example: at 64 entries with 10 still held, the next sweep waits for 64 again; with 50 held,
    // it waits for 100.
    m_nPruneAt = std::max<std::size_t>(kFirstPrune, m_cEntries.size() * 2);
}

std::shared_ptr<const PcmBuffer> LoadAudioFile(const fs::path& realPath, std::string* error) {
    return CurrentPlatformState().sounds.Load(realPath, error);
}

}  // namespace oppelby
