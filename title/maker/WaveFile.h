// The bytes of a RIFF wave file of 16-bit mono samples, the form the sound
// maker hands to the encoder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace oppelby::maker {

std::string EncodeWave16Mono(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace oppelby::maker
