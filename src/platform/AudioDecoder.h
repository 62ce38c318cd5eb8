// Turns a sound file (".wma", ".wav" or anything else FFmpeg reads) into the
// mixer's PCM. A file decoded once is shared while any player still holds it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/PcmBuffer.h"

namespace oppelby {

// Nothing, with error (when given) set to a short description a person can
// read, when the file is missing, is no sound or is damaged past use. A file
// damaged part-way gives the sound up to the damage.
std::shared_ptr<const PcmBuffer> DecodeAudioFile(const std::filesystem::path& realPath,
                                                 std::string* error = nullptr);

}  // namespace oppelby
