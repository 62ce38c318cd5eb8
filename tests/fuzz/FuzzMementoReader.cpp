// libFuzzer entry point for the saved-progress reader: any bytes read as
// mementos must neither crash nor hang, and what was read must save and read
// back to the same text.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/EngineScope.h"
#include "core/TextCompare.h"
#include "data/DataState.h"
#include "data/TestingObject.h"
#include "objects/GameObjectMemento.h"
#include "platform/TextStream.h"

namespace {

namespace fs = std::filesystem;
using oppelby::GameObjectMemento;
using oppelby::TextFileMode;
using oppelby::TextStream;

// The files of one run, in memory when the system offers it (the saved files
// are synced to disk on close, which would make the fuzzer crawl).
struct RunFolder {
    RunFolder() {
        std::error_code error;
        const fs::path base =
            fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        path = base / ("marrowick-fuzz-memento-" + std::to_string(::getpid()));
        fs::create_directories(path);
    }
    ~RunFolder() {
        std::error_code error;
        fs::remove_all(path, error);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    fs::path path;
};

const fs::path& Folder() {
    static const RunFolder folder;
    return folder.path;
}

// Reads the mementos as the saved progress does: each "begin" starts one.
std::vector<std::shared_ptr<GameObjectMemento>> ReadAll(const fs::path& path) {
    std::vector<std::shared_ptr<GameObjectMemento>> mementos;
    std::unique_ptr<TextStream> file = TextStream::Open(path, TextFileMode::Read, false);
    if (!file) {
        return mementos;
    }
    while (!file->AtEndOfStream()) {
        if (oppelby::EqualsIgnoreCase(file->ReadLine(), "begin")) {
            auto memento = std::make_shared<GameObjectMemento>();
            memento->LoadFromFile(*file, path.filename().string());
            mementos.push_back(memento);
        }
    }
    return mementos;
}

std::string SaveAll(const std::vector<std::shared_ptr<GameObjectMemento>>& mementos,
                    const fs::path& path) {
    std::unique_ptr<TextStream> file = TextStream::Open(path, TextFileMode::Write, true);
    if (!file) {
        std::abort();
    }
    for (const auto& memento : mementos) {
        memento->SaveToFile(*file);
    }
    file->Close();
    std::ifstream saved(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each input in a fresh engine scope, whose event log has no event class:
    // it takes the reports and writes nothing.
    const oppelby::EngineScope scope;
    oppelby::DataLayer().g_ptrEventLog = std::make_shared<oppelby::TestingObject>();
    const fs::path input = Folder() / "input.txt";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::string first = SaveAll(ReadAll(input), Folder() / "saved.txt");
    const std::string second = SaveAll(ReadAll(Folder() / "saved.txt"), Folder() / "again.txt");
    if (first != second) {
        std::abort();
    }
    return 0;
}
