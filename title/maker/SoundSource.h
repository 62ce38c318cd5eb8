// Reading a sound source (".sound"): one line whose first word is the kind,
//   voice TEXT...          spoken in the title's voice
//   tone FREQ SECONDS      a soft sine tone
//   notes BPM NOTE...      a little tune (C4, D#5, Bb3, R for a rest; NOTE/2
//                          half as long, NOTE*2 twice as long as a beat)
// turned into what to make or into the mistakes found, each with its line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "SourceProblem.h"

namespace oppelby::maker {

enum class SoundKind { Voice, Tone, Notes };

struct TuneNote {
    double frequency = 0.0;  // 0 for a rest
    double beats = 1.0;
};

struct SoundRecipe {
    SoundKind kind = SoundKind::Tone;
    int line = 0;
    std::string text;             // voice
    double frequency = 0.0;       // tone
    double seconds = 0.0;         // tone
    double beatsPerMinute = 0.0;  // notes
    std::vector<TuneNote> notes;  // notes
};

struct SoundReading {
    std::optional<SoundRecipe> recipe;  // only when there were no problems
    std::vector<SourceProblem> problems;
};

// Blank lines and "#" comments may stand around the one line.
SoundReading ReadSoundSource(const std::vector<std::string>& lines);

// The frequency of a note name such as "A4" (440 Hz), "C#5" or "Bb3"; nothing
// for anything else.
std::optional<double> NoteFrequency(std::string_view name);

}  // namespace oppelby::maker
