// One mouse move over a screen of 100 visible objects: every object is hit
// tested, composes its action text and runs its state's script of a few
// branches, as each pointer movement does in play.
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

constexpr int kObjects = 100;

using oppelby::bench::WriteLines;

// A hall of 100 buttons side by side, 7 pixels apart so that several overlap
// under the pointer. Each shows one 32 by 32 frame with two regions and has
// three states sharing one script that branches on the action.
class MouseScreen {
public:
    // Each process writes under its own temporary folder, named with its process id. The hall
    // header, its data file, one folder per button and the children list all go there. The
    // children list comes last because it needs every folder's line.
    MouseScreen()
        : m_root(fs::temp_directory_path() /
                 ("marrowick-bench-mouse-" + std::to_string(getpid()))) {
        const fs::path hall = m_root / "Info" / "Hall";
        WriteLines(hall / "hallobj.txt",
                   {"hall", "hall1", "0", "0", "0", "0", "<CurrentDirectory>\\halldata.txt",
                    "<CurrentDirectory>\\children.txt", ""});
        WriteLines(hall / "halldata.txt", {"nothing", "nothing", "nothing", "nothing", "nothing"});
        std::vector<std::string> children;
        for (int i = 0; i < kObjects; ++i) {
            const std::string folder = "Thing" + std::to_string(i);
            WriteThing(hall / folder, "thing" + std::to_string(i));
            // Child i sits at xpos_ i*7, so child 3 is at 21. With 32-pixel frames starting 7
            // apart, x = 16 lies inside the frames of children 0, 1 and 2, which start at 0, 7 and
            // 14.
            children.push_back("<CurrentDirectory>\\" + folder + "\\thingobj.txt xpos_" +
                               std::to_string(i * 7));
        }
        WriteLines(hall / "children.txt", children);
    }
    // The error_code overload of remove_all reports failure instead of throwing, so a folder that
    // cannot be removed does not throw from the destructor.
    ~MouseScreen() {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    // Copying is deleted because each copy's destructor would remove the same folder.
    MouseScreen(const MouseScreen&) = delete;
    MouseScreen& operator=(const MouseScreen&) = delete;
    const fs::path& Root() const { return m_root; }

private:
    // Writes one button's header, data, states, animation, frame, region and script files, plus a
    // 32 by 32 picture, all named relative to its own folder.
    static void WriteThing(const fs::path& folder, const std::string& name) {
        WriteLines(folder / "thingobj.txt", {"button", name, "0", "0", "0", "0",
                                             "<CurrentDirectory>\\data.txt", "nothing", ""});
        WriteLines(folder / "data.txt",
                   {"<CurrentDirectory>\\states.txt", "<CurrentDirectory>\\anim.txt", "nothing",
                    "<CurrentDirectory>\\scripts.txt", "nothing"});
        std::vector<std::string> states;
        // The states file holds six lines per state: its name, "nothing", the animation "still",
        // the script "thingscript" and two dashes. Three states give 18 lines.
        for (const char* state : {"default", "hover", "open"}) {
            for (const char* line : {state, "nothing", "still", "thingscript", "-", "-"}) {
                states.emplace_back(line);
            }
        }
        WriteLines(folder / "states.txt", states);
        WriteLines(folder / "anim.txt",
                   {"<CurrentDirectory>\\sheet.bmp", "<CurrentDirectory>\\frames.txt", "still", "0",
                    "nonloop", "none", "f1", "statedone"});
        WriteLines(folder / "frames.txt", {"f1", "<CurrentDirectory>\\regions.txt", "stable",
                                           "stable", "0", "0", "32", "32", "-"});
        WriteLines(folder / "regions.txt",
                   {"top", "0", "0", "31", "15", "bottom", "0", "16", "31", "31"});
        WriteLines(folder / "scripts.txt",
                   {"thingscript", "<CurrentDirectory>\\thingscript.txt", "-"});
        // The benchmark's check relies on this branching: after a move at (16, 16), child 0 must
        // be in "hover" and child 99 in "default".
        WriteLines(folder / "thingscript.txt",
                   {"begin", "if action = handmouseclick*", "change open",
                    "elseif action = handmouseover*", "change hover", "else", "change default",
                    "endif", "end"});
        // A plain filled surface is enough, because only the picture's size and presence matter to
        // loading.
        std::shared_ptr<oppelby::Surface> sheet =
            oppelby::Surface::Create(32, 32, oppelby::PixelFormat::Xrgb8888);
        sheet->Fill(sheet->MapRgb({90, 120, 60}));
        sheet->SaveBitmap(folder / "sheet.bmp");
    }

    fs::path m_root;
};

void BM_MouseMoveOverHundredScriptedObjects(benchmark::State& state) {
    auto platform = std::make_shared<oppelby::HeadlessPlatform>();
    // The scope is declared before the screen, so the data files are removed before the scope
    // ends. The hall is released explicitly before either of them goes away.
    const oppelby::EngineScope scope(platform);
    MouseScreen screen;
    oppelby::SetDataRoot(screen.Root());
    oppelby::Settings().g_bAppActive = true;
    oppelby::GameObjectPtr hall =
        oppelby::CreateGameObject(oppelby::DataPath("\\Info\\Hall\\hallobj.txt"), nullptr, nullptr);
    // Loading is checked by count, so any child that fails to load skips the benchmark instead of
    // timing a smaller screen.
    if (!hall || hall->Children().Count() != kObjects) {
        state.SkipWithError("the screen did not load its hundred objects");
        return;
    }
    hall->TurnOn();
    // One untimed move checks that the scripts run. Child 99 starts at 693, far from x = 16, so it
    // must stay in "default".
    hall->UpdateGameObject(16, 16, "handmouseover");
    if (hall->Children().At(0).value->CurrentState() != "hover" ||
        hall->Children().At(99).value->CurrentState() != "default") {
        state.SkipWithError("the objects' scripts did not answer the move");
        return;
    }
    // Back and forth across the row, so objects keep entering and leaving the pointer.
    std::int16_t x = 0;
    // A step of 9 against the 7-pixel spacing makes successive positions fall at different offsets
    // within the frames.
    std::int16_t step = 9;
    for (auto _ : state) {
        hall->UpdateGameObject(x, 16, "handmouseover");
        x = static_cast<std::int16_t>(x + step);
        // The turn-around bound is 100 * 7 + 32 = 732. Rising from 0 by 9, x reaches 738 (82
        // steps) and reverses. Falling, it passes 0 to -9 and reverses again, so x stays well
        // inside int16_t.
        if (x < 0 || x > kObjects * 7 + 32) {
            step = static_cast<std::int16_t>(-step);
        }
    }
    // The hall is turned off and released while the engine scope and the data files still exist.
    hall->TurnOff();
    hall->Release(false);
}
BENCHMARK(BM_MouseMoveOverHundredScriptedObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
