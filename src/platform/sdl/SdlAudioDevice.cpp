#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <span>

namespace oppelby {
namespace {

// About 23 ms at 44100 Hz: short enough that a click is heard with the press.
constexpr Uint16 kDeviceFrames = 1024;

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioMixer& mixer, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *error = SDL_GetError();
        return nullptr;
    }
    auto device = std::make_unique<SdlAudioDevice>(Token{}, mixer);
    SDL_AudioSpec wanted{};
    wanted.freq = kMixerRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kMixerChannels;
    wanted.samples = kDeviceFrames;
    wanted.callback = &SdlAudioDevice::Fill;
    wanted.userdata = device.get();
    device->m_nDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device->m_nDevice == 0) {
        *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(device->m_nDevice, 0);
    return device;
}

SdlAudioDevice::SdlAudioDevice(Token, AudioMixer& mixer) : m_mixer(mixer) {}

SdlAudioDevice::~SdlAudioDevice() {
    if (m_nDevice != 0) {
        SDL_CloseAudioDevice(m_nDevice);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Fill(void* device, std::uint8_t* stream, int bytes) {
    auto* self = static_cast<SdlAudioDevice*>(device);
    // SDL hands over a buffer of whole frames in the format asked for.
    std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                                static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    self->m_mixer.Mix(out);
}

}  // namespace oppelby
