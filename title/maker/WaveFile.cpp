/*
 * Writes a 44-byte RIFF/WAVE header for 16-bit mono PCM, then appends every sample.
 */
#include "WaveFile.h"

namespace oppelby::maker {
namespace {

// Appends the low count bytes of value, least significant first.
void Put(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
}

}  // namespace

std::string EncodeWave16Mono(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::string bytes = "RIFF";
    // Counts every byte after this field: 36 header bytes plus the data, so 100 samples give 236.
    Put(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);
    Put(bytes, 1, 2);  // PCM
    Put(bytes, 1, 2);  // mono
    Put(bytes, rate, 4);
    // Byte rate is the rate times 2 bytes per mono frame, and block align below is that same 2.
    Put(bytes, rate * 2, 4);
    Put(bytes, 2, 2);
    Put(bytes, 16, 2);
    bytes += "data";
    Put(bytes, dataBytes, 4);
    for (std::int16_t sample : samples) {
        // The cast keeps the two's-complement bits, so -1 is written as FF FF.
        Put(bytes, static_cast<std::uint16_t>(sample), 2);
    }
    return bytes;
}

}  // namespace oppelby::maker
