#include "ReaderFuzzing.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "app/EngineScope.h"
#include "core/RandomService.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/ProcessSettings.h"
#include "objects/GlobalReferences.h"
#include "objects/ObjectTables.h"
#include "render/GraphicsMode.h"
#include "render/GraphicsState.h"

namespace oppelby::fuzzing {
namespace {

namespace fs = std::filesystem;

// The title's data, copied once per process into memory when the system
// offers it: readers open many files, and the inputs are written over some.
class TitleCopy {
public:
    TitleCopy() {
        std::error_code error;
        const fs::path base =
            fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        m_path = base / ("marrowick-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(m_path, error);
        fs::create_directories(m_path);
        fs::copy(MARROWICK_FUZZ_TITLE_DATA, m_path, fs::copy_options::recursive);
    }
    ~TitleCopy() {
        std::error_code error;
        fs::remove_all(m_path, error);
    }
    TitleCopy(const TitleCopy&) = delete;
    TitleCopy& operator=(const TitleCopy&) = delete;

    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

const fs::path& Root() {
    static const TitleCopy copy;
    return copy.Path();
}

// One screen surface for the whole process: making 800 x 600 pixels anew for
// every input took most of the time of the quicker readers.
const std::shared_ptr<Surface>& ScreenSurface() {
    static const std::shared_ptr<Surface> surface =
        Surface::Create(800, 600, PixelFormat::Xrgb8888);
    return surface;
}

class SilentTop : public ObjectParent {
public:
    bool IsGameLogicLayer() const override { return true; }
    void HandleMessage(const Message&, const GameObjectPtr&, bool&, bool&) override {}
};

// A report that would break the event log's one-line "file:line: message".
void CheckReport(std::string_view, int line, std::string_view message) {
    bool broken = line < 0 || message.size() > kMaxReportLength + 64;
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        broken = broken || byte < 0x20 || byte == 0x7f;
    }
    if (broken) {
        std::fprintf(stderr, "a report breaks the one-line form: line %d, %zu bytes\n", line,
                     message.size());
        std::abort();
    }
}

void WriteInput(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

fs::path RealPath(std::string_view rootRelative) {
    const Resolution real = ResolveDataPath(DataPath(rootRelative), FileAccess::Write);
    if (!real.Ok()) {
        std::fprintf(stderr, "the fuzz target's file %.*s cannot be written\n",
                     static_cast<int>(rootRelative.size()), rootRelative.data());
        std::abort();
    }
    return real.path;
}

void FuzzReader(const ReaderTarget& target, const std::uint8_t* data, std::size_t size) {
    const EngineScope scope;
    SetDataRoot(Root());
    for (const std::string_view file : target.files) {
        WriteInput(RealPath(file), data, size);
    }
    Settings().g_nTitleId = kMarrowickTitleId;
    // The full-screen back-end, as the data check reads: pictures keyed.
    Settings().g_bUseDirectX = true;
    SetBackSurfaceDepth(32);
    Random().FixSeed(7);
    SetDataProblemSink(CheckReport);
    const ReaderContext context{ScreenSurface(), std::make_shared<SilentTop>()};
    target.read(context);
    ReleaseGlobalReferences();
    Tables().g_colAnimatedObjects.Clear();
    SetDataProblemSink({});
}

}  // namespace oppelby::fuzzing
