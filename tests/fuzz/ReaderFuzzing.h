// What every reader's fuzz target shares: a copy of the title's data in
// memory, one fresh engine scope per input on the headless platform, the
// input written over the files the reader takes, and a check that every
// report the reader makes stays one printable line of sane length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "objects/ObjectParent.h"
#include "platform/Surface.h"

namespace oppelby::fuzzing {

// What a reader is given besides its files: the 800 x 600 surface a screen
// draws on and the top of every tree it loads, which takes every message.
struct ReaderContext {
    std::shared_ptr<Surface> surface;
    std::shared_ptr<ObjectParent> top;
};

struct ReaderTarget {
    std::string_view name;
    // Root-relative data paths the input is written to, each whole.
    std::vector<std::string_view> files;
    void (*read)(const ReaderContext& context);
};

// The real path of a root-relative path in the copy of the title this process
// reads, found as the game finds it (in any letter case); its folder exists.
std::filesystem::path RealPath(std::string_view rootRelative);

// Runs one input through the target; aborts on a report that breaks the
// one-line form, so libFuzzer keeps the input.
void FuzzReader(const ReaderTarget& target, const std::uint8_t* data, std::size_t size);

}  // namespace oppelby::fuzzing
