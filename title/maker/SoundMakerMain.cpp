// marrowick_soundmaker SOURCE.sound OUTPUT.wma: makes one sound of the title.
// Voices are spoken by espeak-ng, tones and tunes synthesised here; either is
// then encoded as WMA version 2 at 44100 Hz by ffmpeg, with its bit-exact
// flags so the same source always gives the same file. Mistakes in the source
// are printed as "file:line: message" and nothing is written.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "SoundSource.h"
#include "SoundSynth.h"
#include "WaveFile.h"
#include "platform/ChildProcess.h"
#include "platform/TextStream.h"
#include "platform/WholeFile.h"

namespace {

using namespace oppelby;

// The title's voice: friendly, slow and clear for small children.
const std::vector<std::string> kVoice = {"espeak-ng", "-v", "en-us+f3", "-s", "130", "-p", "55"};

bool Run(const std::vector<std::string>& arguments, std::string* error) {
    const std::optional<int> status = RunProcess(arguments, error);
    if (status && *status != 0) {
        *error = arguments[0] + " ended with status " + std::to_string(*status);
    }
    return status && *status == 0;
}

bool MakeWave(const maker::SoundRecipe& recipe, const std::filesystem::path& wave,
              std::string* error) {
    if (recipe.kind == maker::SoundKind::Voice) {
        std::vector<std::string> arguments = kVoice;
        arguments.insert(arguments.end(), {"-w", wave.string(), "--", recipe.text});
        return Run(arguments, error);
    }
    const std::vector<std::int16_t> samples =
        recipe.kind == maker::SoundKind::Tone
            ? maker::SynthesizeTone(recipe.frequency, recipe.seconds)
            : maker::SynthesizeNotes(recipe.beatsPerMinute, recipe.notes);
    return ReplaceWholeFile(wave, maker::EncodeWave16Mono(samples, maker::kSampleRate), error);
}

bool Encode(const std::filesystem::path& wave, const std::filesystem::path& output,
            std::string* error) {
    return Run({"ffmpeg",       "-nostdin",    "-hide_banner",  "-loglevel", "error",   "-y",
                "-i",           wave.string(), "-map_metadata", "-1",        "-fflags", "+bitexact",
                "-flags:a",     "+bitexact",   "-ar",           "44100",     "-ac",     "1",
                "-c:a",         "wmav2",       "-b:a",          "64k",       "-f",      "asf",
                output.string()},
               error);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: marrowick_soundmaker SOURCE.sound OUTPUT.wma\n";
        return 2;
    }
    const std::string source = argv[1];
    const std::filesystem::path output = argv[2];
    const auto lines = ReadTextLines(source);
    if (!lines) {
        std::cerr << source << ":1: cannot read the source\n";
        return 1;
    }
    const maker::SoundReading reading = maker::ReadSoundSource(*lines);
    if (!reading.recipe) {
        maker::PrintProblems(source, reading.problems);
        return 1;
    }
    std::error_code failure;
    std::filesystem::create_directories(output.parent_path(), failure);
    // Both steps write beside the output and the finished file is renamed into
    // place, so an interrupted build never leaves half a sound that looks new.
    const std::filesystem::path wave = output.string() + ".maker.wav";
    const std::filesystem::path encoded = output.string() + ".maker.part";
    std::string error;
    const bool made = MakeWave(*reading.recipe, wave, &error) && Encode(wave, encoded, &error);
    std::filesystem::remove(wave, failure);
    if (made) {
        std::filesystem::rename(encoded, output, failure);
        if (!failure) {
            return 0;
        }
        error = failure.message();
    }
    std::filesystem::remove(encoded, failure);
    maker::PrintProblems(source, {{reading.recipe->line, "cannot make the sound: " + error}});
    return 1;
}
