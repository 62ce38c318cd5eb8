/*
 * Times FileResolver lookups of backslash paths whose case differs from the files on disk, against
 * a temporary tree. One lookup reaches an existing file; the other names a file that does not
 * exist in folders that do. Tree() builds the tree once per process and both benchmarks share it.
 * Each benchmark makes its own resolver and checks the expected outcome with one untimed call
 * before its timed loop.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "platform/FileResolver.h"

namespace {

namespace fs = std::filesystem;

// On disk this file is Info/Hall/Objects/HallObj07.txt, so every component differs in case from
// the path given.
constexpr std::string_view kDeepPath = "\\INFO\\hall\\OBJECTS\\hallobj07.TXT";
// Every folder on this path exists under another case; only the last name has no match.
constexpr std::string_view kMissingPath = "\\info\\Hall\\objects\\nosuchfile.txt";

// A data tree of 20 folders with 10 files each, named in mixed case the way
// the data files name them, removed again when the program ends.
class DataTree {
public:
    // Seven AddFolder calls per top folder give 20 distinct folders in all. Each top folder, such
    // as Info, receives three sets of ten files (HallObj, AtticObj, TopObj); every other folder
    // receives one.
    DataTree()
        : m_root(fs::temp_directory_path() / ("marrowick-bench-" + std::to_string(::getpid()))) {
        const char* tops[] = {"Info", "Rooms", "Pictures", "Sounds"};
        const char* rooms[] = {"Hall", "Attic"};
        for (const char* top : tops) {
            for (const char* room : rooms) {
                AddFolder(fs::path(top), room);
                AddFolder(fs::path(top) / room, room);
                AddFolder(fs::path(top) / room / "Objects", room);
            }
            AddFolder(fs::path(top), "Top");
        }
        // An installed tree has not changed for a while; with fresh folder
        // times every miss would rescan, which is not what a game sees.
        auto settled = fs::file_time_type::clock::now() - std::chrono::hours(1);
        // This runs after every file is written, because writing a file updates its folder's time.
        for (const fs::path& folder : fs::recursive_directory_iterator(m_root)) {
            if (fs::is_directory(folder)) {
                fs::last_write_time(folder, settled);
            }
        }
    }
    ~DataTree() {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    DataTree(const DataTree&) = delete;
    DataTree& operator=(const DataTree&) = delete;

    const fs::path& Root() const { return m_root; }

private:
    // The number is two digits from i / 10 and i % 10, so 7 becomes "07" and 10 becomes "10".
    // ReadMe.TXT goes into the folder of every other call, starting with the first. Calls are
    // counted, not distinct folders.
    void AddFolder(const fs::path& relative, const std::string& stem) {
        fs::path folder = m_root / relative;
        fs::create_directories(folder);
        if (m_nFolders++ % 2 == 0) {
            std::ofstream(folder / "ReadMe.TXT") << "x";
        }
        for (int i = 1; i <= 10; ++i) {
            const std::string number = std::to_string(i / 10) + std::to_string(i % 10);
            std::ofstream(folder / (stem + "Obj" + number + ".txt")) << "x";
        }
    }

    fs::path m_root;
    int m_nFolders = 0;
};

// The function-local static builds the tree on first use and removes it when the program exits.
const DataTree& Tree() {
    static DataTree tree;
    return tree;
}

void BM_ResolveWarmHit(benchmark::State& state) {
    oppelby::FileResolver resolver(Tree().Root());
    // This untimed call both checks the path and makes the timed calls repeat a lookup already
    // done once.
    if (!resolver.Resolve(kDeepPath, oppelby::FileAccess::Read).Ok()) {
        state.SkipWithError("the deep path did not resolve");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(resolver.Resolve(kDeepPath, oppelby::FileAccess::Read));
    }
}
BENCHMARK(BM_ResolveWarmHit);

void BM_ResolveMissingFile(benchmark::State& state) {
    oppelby::FileResolver resolver(Tree().Root());
    // Only the Missing outcome counts here; any other problem also skips the benchmark.
    if (resolver.Resolve(kMissingPath, oppelby::FileAccess::Read).problem !=
        oppelby::ResolveProblem::Missing) {
        state.SkipWithError("the missing path was found");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(resolver.Resolve(kMissingPath, oppelby::FileAccess::Read));
    }
}
BENCHMARK(BM_ResolveMissingFile);

}  // namespace
