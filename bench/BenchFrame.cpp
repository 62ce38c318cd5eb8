// The draw pass beside its floors, in one program so the ratios hold on a
// busy machine: the busy frame of the test title (background, 60 keyed
// 120 x 200 sprites, tool box, cursors) drawn whole, with a screen's worth of
// it changed, and with only the pointer moved; the same list of copies done
// straight by our surfaces and by SDL2 with RLE-encoded sprites; the tree
// walk alone; and a plain memcpy of the frame (BM_CopyPlainFrame).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchGameWorld.h"
#include "app/GameSession.h"
#include "data/DataFiles.h"
#include "logic/GameLogicLayer.h"
#include "objects/ObjectFactory.h"
#include "platform/DrawRecorder.h"
#include "platform/Surface.h"

namespace {

namespace fs = std::filesystem;
using oppelby::PixelRect;
using oppelby::Surface;

// Sprites added to the hall; BusyGame lays them in a grid of 10 columns, so 60 fill six rows.
constexpr int kSprites = 60;
// Data path of the header each sprite object is created from.
constexpr const char* kSpriteHeader = "\\Info\\floor1hall1\\door1obj.txt";

// The copies and fills one frame makes, in order.
class BlitList final : public oppelby::DrawRecorder {
public:
    // One recorded copy; source shares ownership of the picture so the list can replay copies
    // after the frame.
    struct Copy {
        std::shared_ptr<const Surface> source;
        PixelRect from;
        PixelRect to;
        bool keyed = false;
        bool scaled = false;
    };
    void RecordCopy(const Surface& source, const PixelRect& sourceRect, const PixelRect& destRect,
                    bool useSourceKey, bool scaled) override {
        // shared_from_this needs the source to be owned by a shared_ptr. Holding it keeps the
        // picture alive while the list is replayed.
        copies.push_back({source.shared_from_this(), sourceRect, destRect, useSourceKey, scaled});
    }
    void RecordFill(const PixelRect& rect, std::uint32_t pixel) override {
        fills.emplace_back(rect, pixel);
    }
    // Only notes that the frame handed its pixels back; nothing is copied.
    void HandBackPixels() override { handedBack = true; }

    std::vector<Copy> copies;
    std::vector<std::pair<PixelRect, std::uint32_t>> fills;
    bool handedBack = false;
};

struct BusyGame {
    // world is declared before session, so its copied title folder exists when NewSession runs.
    BusyGame()
        : world(fs::path(MARROWICK_FIXTURES_DIR) / "title", "frame"), session(world.NewSession()) {
        // Any failure from here on leaves started false, and the destructor then skips the exit
        // calls.
        started = session->StartGame();
        if (!started) {
            return;
        }
        const std::shared_ptr<oppelby::GameLogicLayer>& layer = session->Layer();
        // The message is handled before CurrentScreen is read, so hall is whichever screen it
        // leaves current.
        layer->HandleMessage("cs_floor1hall1");
        const oppelby::GameObjectPtr hall = layer->CurrentScreen();
        for (int i = 0; i < kSprites; ++i) {
            oppelby::GameObjectPtr sprite =
                oppelby::CreateGameObject(oppelby::DataPath(kSpriteHeader), nullptr, hall);
            if (!sprite) {
                started = false;
                return;
            }
            sprite->SetObjectName("sprite" + std::to_string(i));
            // Columns are 75 pixels apart and rows 80 apart, so sprite 59 lands at (675, 400).
            sprite->SetXpos(static_cast<std::int16_t>((i % 10) * 75));
            sprite->SetYpos(static_cast<std::int16_t>((i / 10) * 80));
            hall->AddChildObject(sprite);
            sprites.push_back(sprite);
        }
        // One draw before any timing, so no benchmark times the first draw of the busy screen.
        layer->drawDD();
    }
    ~BusyGame() {
        if (started) {
            session->KeepSavedProgress();
            session->ExitGame();
        }
    }
    BusyGame(const BusyGame&) = delete;
    BusyGame& operator=(const BusyGame&) = delete;

    // The screens the frame draws, walked onto a recording surface.
    void Walk(Surface& target) {
        const std::shared_ptr<oppelby::GameLogicLayer>& layer = session->Layer();
        // Order matters: the current screen comes first, then tools, then cursors, each at offset
        // (0, 0), so later screens land over earlier ones.
        layer->CurrentScreen()->RefreshDirectXDD(target, 0, 0);
        if (layer->ToolsScreen()) {
            layer->ToolsScreen()->RefreshDirectXDD(target, 0, 0);
        }
        if (layer->CursorsScreen()) {
            layer->CursorsScreen()->RefreshDirectXDD(target, 0, 0);
        }
    }

    // Returns the frame's copies and fills in the order the walk made them. The list keeps the
    // source pictures alive for as long as it lives.
    BlitList Record() {
        BlitList list;
        const auto scratch = Surface::Create(800, 600, oppelby::PixelFormat::Xrgb8888);
        // The recorder is unset before the scratch surface is released, so the surface never holds
        // a pointer to the list past this call.
        scratch->SetRecorder(&list);
        Walk(*scratch);
        scratch->SetRecorder(nullptr);
        return list;
    }

    oppelby::bench::GameWorld world;
    std::unique_ptr<oppelby::GameSession> session;
    std::vector<oppelby::GameObjectPtr> sprites;
    bool started = false;
};

// The whole busy frame every time, as when the screen changes.
void BM_BusyFrameWhole(benchmark::State& state) {
    BusyGame game;
    if (!game.started) {
        state.SkipWithError("the game did not start");
        return;
    }
    Surface& back = *game.session->Layer()->BackSurface();
    for (auto _ : state) {
        // Touching the pixels tells the composer it no longer knows them.
        benchmark::DoNotOptimize(back.Pixels());
        game.session->Layer()->drawDD();
    }
}
BENCHMARK(BM_BusyFrameWhole)->Unit(benchmark::kMicrosecond);

// Ten sprites step back and forth: about a screen's worth of pixels changes.
void BM_BusyFrameScreenOfChanges(benchmark::State& state) {
    BusyGame game;
    if (!game.started) {
        state.SkipWithError("the game did not start");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        // i = 0, 6, …, 54 picks ten sprites. Even and odd steps move them 40 right and then 40
        // back, so they swing between two spots.
        for (int i = 0; i < kSprites; i += 6) {
            const oppelby::GameObjectPtr& sprite = game.sprites[static_cast<std::size_t>(i)];
            sprite->SetXpos(static_cast<std::int16_t>(sprite->xpos() + (step % 2 == 0 ? 40 : -40)));
        }
        ++step;
        game.session->Layer()->drawDD();
    }
}
BENCHMARK(BM_BusyFrameScreenOfChanges)->Unit(benchmark::kMicrosecond);

void BM_BusyFramePointerOnly(benchmark::State& state) {
    BusyGame game;
    // A game with no cursor is skipped too, since the loop moves it.
    if (!game.started || !game.session->Layer()->Cursor()) {
        state.SkipWithError("the game did not start");
        return;
    }
    const oppelby::GameObjectPtr cursor = game.session->Layer()->Cursor();
    int step = 0;
    for (auto _ : state) {
        // x runs from 100 to 699 and y from 100 to 499, both wrapping as step grows.
        cursor->SetXpos(static_cast<std::int16_t>(100 + step % 600));
        cursor->SetYpos(static_cast<std::int16_t>(100 + step % 400));
        ++step;
        game.session->Layer()->drawDD();
    }
}
BENCHMARK(BM_BusyFramePointerOnly)->Unit(benchmark::kMicrosecond);

// The draw pass's walk of the trees alone, every copy recorded and none done.
void BM_BusyFrameTreeWalk(benchmark::State& state) {
    BusyGame game;
    if (!game.started) {
        state.SkipWithError("the game did not start");
        return;
    }
    // One scratch surface serves all passes and only the list is new each time, so the timing
    // covers the walk and the recording alone.
    const auto scratch = Surface::Create(800, 600, oppelby::PixelFormat::Xrgb8888);
    for (auto _ : state) {
        BlitList list;
        scratch->SetRecorder(&list);
        game.Walk(*scratch);
        scratch->SetRecorder(nullptr);
        benchmark::DoNotOptimize(list.copies.data());
    }
}
BENCHMARK(BM_BusyFrameTreeWalk)->Unit(benchmark::kMicrosecond);

// The busy frame's copies done straight by our surfaces, without the walk.
void BM_BusyFrameBlitList(benchmark::State& state) {
    BusyGame game;
    if (!game.started) {
        state.SkipWithError("the game did not start");
        return;
    }
    // Recorded once outside the loop, so only the copies and fills are timed.
    const BlitList list = game.Record();
    const auto target = Surface::Create(800, 600, oppelby::PixelFormat::Xrgb8888);
    for (auto _ : state) {
        for (const BlitList::Copy& copy : list.copies) {
            // Scaled copies stretch from one rectangle to the other; plain ones place from's size
            // at to's corner.
            if (copy.scaled) {
                target->StretchBlit(*copy.source, copy.from, copy.to, copy.keyed);
            } else {
                target->Blit(*copy.source, copy.from, copy.to.x, copy.to.y, copy.keyed);
            }
        }
        // The list keeps fills apart from copies, so here they run after every copy.
        for (const auto& [rect, pixel] : list.fills) {
            target->FillRect(rect, pixel);
        }
        benchmark::ClobberMemory();
    }
    // Totals over the list: pixels adds each destination area, so a 120 x 200 copy adds 24000.
    double pixels = 0;
    double scaled = 0;
    for (const BlitList::Copy& copy : list.copies) {
        pixels += static_cast<double>(copy.to.width) * copy.to.height;
        scaled += copy.scaled ? 1 : 0;
    }
    state.counters["copies"] = static_cast<double>(list.copies.size());
    state.counters["scaled"] = scaled;
    state.counters["pixels"] = pixels;
}
BENCHMARK(BM_BusyFrameBlitList)->Unit(benchmark::kMicrosecond);

struct SdlSurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceFree>;

// Builds an SDL copy of one picture row by row, using each side's pitch. The key and the RLE
// setting apply only when keyed is asked for and the picture has a key.
SdlSurface ToSdl(const Surface& picture, bool keyed, bool rle) {
    SdlSurface copy(SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 32,
                                                   SDL_PIXELFORMAT_XRGB8888));
    for (int y = 0; y < picture.Height(); ++y) {
        std::memcpy(static_cast<std::uint8_t*>(copy->pixels) + y * copy->pitch,
                    picture.Pixels() + y * picture.Pitch(),
                    static_cast<std::size_t>(picture.Width()) * 4);
    }
    // No blending, so a blit copies pixels as our surfaces do.
    SDL_SetSurfaceBlendMode(copy.get(), SDL_BLENDMODE_NONE);
    if (keyed && picture.ColorKey()) {
        SDL_SetColorKey(copy.get(), SDL_TRUE, *picture.ColorKey());
        SDL_SetSurfaceRLE(copy.get(), rle ? 1 : 0);
    }
    return copy;
}

// The same list of copies done straight by SDL2, sprites RLE-encoded: the floor.
void BM_BusyFrameSdlRle(benchmark::State& state) {
    BusyGame game;
    if (!game.started) {
        state.SkipWithError("the game did not start");
        return;
    }
    const BlitList list = game.Record();
    // Keyed by picture and keyed flag, since one picture can be copied both ways and each way
    // needs its own SDL surface settings.
    std::map<std::pair<const Surface*, bool>, SdlSurface> pictures;
    for (const BlitList::Copy& copy : list.copies) {
        auto& picture = pictures[{copy.source.get(), copy.keyed}];
        if (!picture) {
            // range(0) is the Arg given at registration: 1 turns RLE on and 0 leaves it off.
            picture = ToSdl(*copy.source, copy.keyed, state.range(0) != 0);
        }
    }
    // Same size and format as the scratch surfaces the list was recorded on.
    SdlSurface target(SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_XRGB8888));
    for (auto _ : state) {
        for (const BlitList::Copy& copy : list.copies) {
            SDL_Surface* source = pictures[{copy.source.get(), copy.keyed}].get();
            SDL_Rect from{copy.from.x, copy.from.y, copy.from.width, copy.from.height};
            // Rebuilt for each copy because SDL may write the clipped area back into it.
            SDL_Rect to{copy.to.x, copy.to.y, copy.to.width, copy.to.height};
            if (copy.scaled) {
                SDL_BlitScaled(source, &from, target.get(), &to);
            } else {
                SDL_BlitSurface(source, &from, target.get(), &to);
            }
        }
        for (const auto& [rect, pixel] : list.fills) {
            SDL_Rect area{rect.x, rect.y, rect.width, rect.height};
            // pixel goes in as recorded, a value in the XRGB8888 format both targets use.
            SDL_FillRect(target.get(), &area, pixel);
        }
        benchmark::ClobberMemory();
    }
}
// With RLE off (0) for comparison.
BENCHMARK(BM_BusyFrameSdlRle)->Unit(benchmark::kMicrosecond)->Arg(1)->Arg(0);

}  // namespace
