// The title's synthesised sounds as 16-bit mono samples at 44100 Hz: a soft
// sine tone, and tunes played on a small bell-like instrument. The same
// recipe always gives the same samples.
#pragma once

#include <cstdint>
#include <vector>

#include "SoundSource.h"

namespace oppelby::maker {

inline constexpr int kSampleRate = 44100;

std::vector<std::int16_t> SynthesizeTone(double frequency, double seconds);
std::vector<std::int16_t> SynthesizeNotes(double beatsPerMinute,
                                          const std::vector<TuneNote>& notes);

}  // namespace oppelby::maker
