// The sound device: SDL's audio thread pulls the mixer's output through a
// callback, in the mixer's own format (SDL converts if the hardware differs).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/AudioMixer.h"

namespace oppelby {

class SdlAudioDevice {
public:
    // Nothing, with error set, when no device can be opened. The mixer must
    // outlive the device.
    static std::unique_ptr<SdlAudioDevice> Open(AudioMixer& mixer, std::string* error);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    struct Token {};
    SdlAudioDevice(Token, AudioMixer& mixer);

private:
    static void Fill(void* device, std::uint8_t* stream, int bytes);

    AudioMixer& m_mixer;
    std::uint32_t m_nDevice = 0;
};

}  // namespace oppelby
