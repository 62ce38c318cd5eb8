// Loading a screen of 100 objects from its data files, and one animation tick
// over 100 animated objects.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchData.h"
#include "app/EngineScope.h"
#include "data/DataFiles.h"
#include "data/ProcessSettings.h"
#include "objects/GameObject.h"
#include "objects/ObjectFactory.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

namespace fs = std::filesystem;

// One hundred children. Both the count check after loading and the number of copied folders follow
// this value.
constexpr int kObjects = 100;

using oppelby::bench::WriteLines;

// A hall whose children file names 100 objects, each with two states, a
// looping four-frame animation at 50 ms and a picture sheet.
class ScreenTree {
public:
    // Writes the hall header and a single template folder, "Thing". The per-object folders and the
    // children list are written later by NameChildrenApart. The folder name differs from the mouse
    // benchmark's, so the two benchmarks do not share files.
    ScreenTree()
        : m_root(fs::temp_directory_path() /
                 ("marrowick-bench-objects-" + std::to_string(getpid()))) {
        const fs::path hall = m_root / "Info" / "Hall";
        WriteLines(hall / "hallobj.txt",
                   {"hall", "hall1", "0", "0", "0", "0", "<CurrentDirectory>\\halldata.txt",
                    "<CurrentDirectory>\\children.txt", ""});
        WriteLines(hall / "halldata.txt", {"nothing", "nothing", "nothing", "nothing", "nothing"});
        const fs::path thing = hall / "Thing";
        WriteLines(thing / "data.txt",
                   {"<CurrentDirectory>\\states.txt", "<CurrentDirectory>\\anim.txt", "nothing",
                    "nothing", "nothing"});
        // Two states of six lines each: "default" runs the animation "spin", and "open" runs none.
        WriteLines(thing / "states.txt", {"default", "nothing", "spin", "nothing", "-", "-", "open",
                                          "nothing", "nothing", "nothing", "-", "-"});
        // The animation "spin" steps every 50 ms, loops, and plays frames f1 to f4 in that order.
        WriteLines(thing / "anim.txt",
                   {"<CurrentDirectory>\\sheet.bmp", "<CurrentDirectory>\\frames.txt", "spin", "50",
                    "loop", "none", "f1 f2 f3 f4", "statedone"});
        std::vector<std::string> frames;
        // Each frame takes nine lines, and its x offset is (f - 1) * 32, so f3 starts at 64 and f4
        // at 96.
        for (int f = 1; f <= 4; ++f) {
            for (const std::string& line :
                 {'f' + std::to_string(f), std::string("nothing"), std::string("stable"),
                  std::string("stable"), std::to_string((f - 1) * 32), std::string("0"),
                  std::string("32"), std::string("32"), std::string("-")}) {
                frames.push_back(line);
            }
        }
        WriteLines(thing / "frames.txt", frames);
        // The sheet is 128 wide so that the four 32-pixel frames fit side by side. It is saved
        // unfilled.
        std::shared_ptr<oppelby::Surface> sheet =
            oppelby::Surface::Create(128, 32, oppelby::PixelFormat::Xrgb8888);
        sheet->SaveBitmap(thing / "sheet.bmp");
    }
    ~ScreenTree() {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    const fs::path& Root() const { return m_root; }

private:
    fs::path m_root;
};

// Each child is named by its header; a hundred objects need a hundred names.
void NameChildrenApart(const ScreenTree& tree) {
    const fs::path hall = tree.Root() / "Info" / "Hall";
    std::vector<std::string> children;
    for (int i = 0; i < kObjects; ++i) {
        const std::string folder = "Thing" + std::to_string(i);
        fs::create_directories(hall / folder);
        for (const char* file : {"data.txt", "states.txt", "anim.txt", "frames.txt", "sheet.bmp"}) {
            fs::copy_file(hall / "Thing" / file, hall / folder / file,
                          fs::copy_options::overwrite_existing);
        }
        WriteLines(hall / folder / "thingobj.txt",
                   {"button", "thing" + std::to_string(i), "0", "0", "0", "0",
                    "<CurrentDirectory>\\data.txt", "nothing", ""});
        children.push_back("<CurrentDirectory>\\" + folder + "\\thingobj.txt xpos_" +
                           std::to_string(i * 7));
    }
    WriteLines(hall / "children.txt", children);
}

// Members are built in declaration order, platform, then scope, then tree, before the constructor
// body points the data root at the tree. They are destroyed in reverse, so the files go first and
// the platform last.
struct BenchWorld {
    BenchWorld() {
        oppelby::SetDataRoot(tree.Root());
        oppelby::Settings().g_bAppActive = true;
        NameChildrenApart(tree);
    }
    // Each call loads a fresh hall from the files, and the caller must Release it.
    oppelby::GameObjectPtr LoadHall() {
        return oppelby::CreateGameObject(oppelby::DataPath("\\Info\\Hall\\hallobj.txt"), nullptr,
                                         nullptr);
    }
    std::shared_ptr<oppelby::HeadlessPlatform> platform =
        std::make_shared<oppelby::HeadlessPlatform>();
    oppelby::EngineScope scope{platform};
    ScreenTree tree;
};

void BM_LoadScreenOfHundredObjects(benchmark::State& state) {
    BenchWorld world;
    // Every iteration parses and loads all 100 objects, then releases them, so one iteration is
    // one full screen load.
    for (auto _ : state) {
        oppelby::GameObjectPtr hall = world.LoadHall();
        if (!hall || hall->Children().Count() != kObjects) {
            state.SkipWithError("the screen did not load its hundred objects");
            return;
        }
        hall->Release(false);
    }
}
BENCHMARK(BM_LoadScreenOfHundredObjects)->Unit(benchmark::kMillisecond);

void BM_AnimationTickOverHundredObjects(benchmark::State& state) {
    BenchWorld world;
    oppelby::GameObjectPtr hall = world.LoadHall();
    // The hall is turned on before the clock starts advancing in the timed loop.
    hall->TurnOn();
    for (auto _ : state) {
        // Every object's timer falls due once in 50 ms of virtual time.
        world.platform->AdvanceClock(50);
    }
    hall->TurnOff();
    hall->Release(false);
}
BENCHMARK(BM_AnimationTickOverHundredObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
