/*
 * Reads a sound source into a SoundRecipe. ReadSoundSource strips comments and takes the first
 * non-blank line as the only command. It hands tone and notes lines to ReadTone and ReadNotes,
 * which check their numbers with Number; for notes, ReadNote and NoteFrequency parse each word.
 * Every helper appends to one problems list instead of stopping, and the recipe is handed back
 * only if that list ends up empty.
 */
#include "SoundSource.h"

#include <cmath>

#include "core/NumberRules.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"

namespace oppelby::maker {
namespace {

// Accepts a word only when all of it is a finite number: "440" passes, "440Hz" does not.
std::optional<double> Number(std::string_view word) {
    const ParsedNumber parsed = ParseLeadingNumber(word);
    if (!parsed.hasDigits || parsed.hasTrailingText || !std::isfinite(parsed.value)) {
        return std::nullopt;
    }
    return parsed.value;
}

// Formats a number for messages without trailing zeros. std::to_string gives "612.500000", which
// becomes "612.5"; "700.000000" loses its zeros and then its point to become "700".
std::string Describe(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// A note word: name or "R", then optionally "/N" or "*N".
std::optional<TuneNote> ReadNote(std::string_view word, std::string* problem) {
    std::string_view name = word;
    double beats = 1.0;
    // Splits at the first / or *. "C4/2" is C4 lasting half a beat and "E4*3" is E4 lasting three
    // beats; with no mark a note lasts one beat.
    const std::size_t mark = word.find_first_of("/*");
    if (mark != std::string_view::npos) {
        name = word.substr(0, mark);
        const std::optional<double> factor = Number(word.substr(mark + 1));
        // The factor must be a whole number from 1 to 16, so "C4/0", "C4/1.5" and "C4*17" are
        // refused.
        if (!factor || *factor <= 0.0 || *factor != std::floor(*factor) || *factor > 16.0) {
            *problem = '"' + std::string(word) + "\": after \"" + word[mark] +
                       "\" comes a whole number from 1 to 16";
            return std::nullopt;
        }
        beats = word[mark] == '/' ? 1.0 / *factor : *factor;
    }
    // A rest is "R" or "r" with frequency 0, which SynthesizeNotes turns into silence.
    if (EqualsIgnoreCase(name, "R")) {
        return TuneNote{0.0, beats};
    }
    const std::optional<double> frequency = NoteFrequency(name);
    if (!frequency) {
        *problem = '"' + std::string(word) +
                   "\" is not a note (C4, D#5, Bb3 ..., R for a rest, /2 or *2 after it)";
        return std::nullopt;
    }
    return TuneNote{*frequency, beats};
}

void ReadTone(const std::vector<std::string>& words, SoundRecipe& recipe,
              std::vector<SourceProblem>& problems) {
    const auto problem = [&](std::string message) {
        problems.push_back({recipe.line, std::move(message)});
    };
    if (words.size() != 3) {
        problem("\"tone\" is written \"tone FREQ SECONDS\"");
        return;
    }
    const std::optional<double> frequency = Number(words[1]);
    const std::optional<double> seconds = Number(words[2]);
    // Both numbers are checked and each bad one is reported, so one line can give two problems.
    if (!frequency || *frequency < 20.0 || *frequency > 20000.0) {
        problem("the frequency is 20 to 20000 Hz, not \"" + words[1] + "\"");
    }
    if (!seconds || *seconds < 0.05 || *seconds > 600.0) {
        problem("the length is 0.05 to 600 seconds, not \"" + words[2] + "\"");
    }
    // Bad values are stored as 0, but a recipe with problems is never handed back.
    recipe.frequency = frequency.value_or(0.0);
    recipe.seconds = seconds.value_or(0.0);
}

void ReadNotes(const std::vector<std::string>& words, SoundRecipe& recipe,
               std::vector<SourceProblem>& problems) {
    const auto problem = [&](std::string message) {
        problems.push_back({recipe.line, std::move(message)});
    };
    if (words.size() < 3) {
        problem("\"notes\" is written \"notes BPM NOTE...\"");
        return;
    }
    const std::optional<double> tempo = Number(words[1]);
    // A bad tempo ends the reading of the line, because the tune length below needs it.
    if (!tempo || *tempo < 20.0 || *tempo > 400.0) {
        problem("the tempo is 20 to 400 beats a minute, not \"" + words[1] + "\"");
        return;
    }
    recipe.beatsPerMinute = *tempo;
    double beats = 0.0;
    for (std::size_t i = 2; i < words.size(); ++i) {
        std::string message;
        const std::optional<TuneNote> note = ReadNote(words[i], &message);
        // A bad note is reported and skipped, so every bad note on the line gets its own message.
        if (!note) {
            problem(message);
            continue;
        }
        recipe.notes.push_back(*note);
        beats += note->beats;
    }
    // The length is beats times seconds per beat. At 120 beats a minute, 1300 beats last 1300 * 60
    // / 120 = 650 seconds and are refused.
    if (beats * 60.0 / *tempo > 600.0) {
        problem("the tune lasts " + Describe(beats * 60.0 / *tempo) +
                " seconds; a tune is at most 600");
    }
}

}  // namespace

// Works in semitones from C. For "Bb3", B (11) is lowered to 10 in octave 3, giving MIDI 12 * 4 +
// 10 = 58, so the frequency is 440 * 2^((58 - 69) / 12), about 233.08 Hz.
std::optional<double> NoteFrequency(std::string_view name) {
    constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    // A name shorter than two characters cannot hold a letter and an octave, and checking first
    // keeps name[1] in bounds.
    if (name.size() < 2) {
        return std::nullopt;
    }
    // Setting bit 0x20 turns an ASCII capital into lower case, so "a4" and "A4" are the same note.
    const char letter = static_cast<char>(name[0] | 0x20);
    if (letter < 'a' || letter > 'g') {
        return std::nullopt;
    }
    int semitone = kSemitones[letter - 'a'];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    // Exactly one digit from 0 to 8 must end the name, so "C10" and "C#" are refused.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') {
        return std::nullopt;
    }
    const int octave = name[at] - '0';
    // MIDI numbering: C4 is 60 and A4, 440 Hz, is 69.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

SoundReading ReadSoundSource(const std::vector<std::string>& lines) {
    SoundReading reading;
    std::optional<SoundRecipe> recipe;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        const std::string_view text = WithoutComment(lines[index]);
        const std::vector<std::string> words = SplitWords(text);
        if (words.empty()) {
            continue;
        }
        // Once the one line has been read, each further non-blank line is reported on its own line
        // and not read.
        if (recipe) {
            reading.problems.push_back(
                {number, "a sound source has one line; this is a second one"});
            continue;
        }
        recipe.emplace();
        recipe->line = number;
        if (EqualsIgnoreCase(words[0], "voice")) {
            recipe->kind = SoundKind::Voice;
            // The voice text starts at the first non-space after the first word, so its inner
            // spacing is kept as written.
            const std::size_t start =
                text.find_first_not_of(" \t", text.find(words[0]) + words[0].size());
            if (words.size() < 2 || start == std::string_view::npos) {
                reading.problems.push_back({number, "\"voice\" is written \"voice TEXT...\""});
            } else {
                recipe->text = std::string(TrimSpaces(text.substr(start)));
            }
        } else if (EqualsIgnoreCase(words[0], "tone")) {
            recipe->kind = SoundKind::Tone;
            ReadTone(words, *recipe, reading.problems);
        } else if (EqualsIgnoreCase(words[0], "notes")) {
            recipe->kind = SoundKind::Notes;
            ReadNotes(words, *recipe, reading.problems);
        } else {
            reading.problems.push_back(
                {number, "unknown kind \"" + words[0] + "\" (voice, tone, notes)"});
        }
    }
    if (!recipe && reading.problems.empty()) {
        reading.problems.push_back({1,
                                    "the source is empty: it needs \"voice\", \"tone\" or "
                                    "\"notes\""});
    }
    if (reading.problems.empty()) {
        reading.recipe = std::move(recipe);
    }
    return reading;
}

}  // namespace oppelby::maker
