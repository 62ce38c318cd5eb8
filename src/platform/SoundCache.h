// Decoded sounds by file, shared while any player holds one, so a sound that
// many objects play is decoded once. Kept by the engine scope.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/PcmBuffer.h"

namespace oppelby {

class SoundCache {
public:
    // A file is decoded again when its size or time of last change differ
    // from the decoded copy's.
    std::shared_ptr<const PcmBuffer> Load(const std::filesystem::path& realPath,
                                          std::string* error);
    // The files whose decoded sound some player still holds, and those sounds' bytes.
    std::vector<std::filesystem::path> HeldFiles();
    std::size_t HeldBytes();

private:
    struct Entry {
        std::uintmax_t bytes = 0;
        std::filesystem::file_time_type changed;
        std::weak_ptr<const PcmBuffer> sound;
    };

    void PruneNowAndThen();

    static constexpr std::size_t kFirstPrune = 64;

    // Only the lookups hold the lock: two threads loading one file at once
    // both decode it, which is rare and harmless, and a long decode never
    // blocks a load of another file.
    std::mutex m_mutex;
    std::map<std::filesystem::path::string_type, Entry> m_cEntries;
    std::size_t m_nPruneAt = kFirstPrune;
};

// DecodeAudioFile through the installed engine scope's cache.
std::shared_ptr<const PcmBuffer> LoadAudioFile(const std::filesystem::path& realPath,
                                               std::string* error = nullptr);

}  // namespace oppelby
