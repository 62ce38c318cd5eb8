// Rules of the source tree that the compiler cannot see.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = fs::path(MARROWICK_SOURCE_DIR) / "src";

// The folders of src/ from the bottom up, as README draws them; folders of one
// rank sit side by side. platform/sdl and platform/headless are platform.
const std::map<std::string, int> kRankOfFolder = {
    {"core", 0},   {"platform", 1}, {"data", 2},  {"render", 3}, {"audio", 3},
    {"script", 3}, {"objects", 4},  {"logic", 5}, {"games", 5},  {"creative", 5},
    {"tools", 6},  {"ui", 6},       {"app", 7}};

bool ContainsAny(const std::string& text, const std::vector<std::string_view>& needles) {
    for (std::string_view needle : needles) {
        if (text.find(needle) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> SourceFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir)) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".h" || extension == ".cpp") {
            files.push_back(entry.path());
        }
    }
    return files;
}

// "platform" for src/platform/sdl/Surface.cpp; empty for a file directly in src/.
std::string FolderOf(const fs::path& file) {
    const fs::path relative = file.lexically_relative(kSourceDir);
    return relative.has_parent_path() ? relative.begin()->string() : std::string();
}

// Each folder's libraries as its CMakeLists.txt links them.
std::map<std::string, std::set<std::string>> LinkedFolders() {
    static const std::regex link(R"(target_link_libraries\(\s*marrowick_(\w+)([^)]*)\))");
    static const std::regex library(R"(marrowick_(\w+))");
    std::map<std::string, std::set<std::string>> links;
    for (const auto& [folder, rank] : kRankOfFolder) {
        const std::string text = ReadAll(kSourceDir / folder / "CMakeLists.txt");
        for (std::sregex_iterator at(text.begin(), text.end(), link), end; at != end; ++at) {
            EXPECT_EQ((*at)[1], folder) << "a library of another name in src/" << folder;
            const std::string targets = (*at)[2];
            for (std::sregex_iterator name(targets.begin(), targets.end(), library); name != end;
                 ++name) {
                if (kRankOfFolder.contains((*name)[1])) {
                    links[folder].insert((*name)[1]);
                }
            }
        }
    }
    return links;
}

// SDL and FFmpeg belong to the SDL back-end's implementation files: no other
// file names them, and no header includes them.
TEST(Architecture, OnlyTheSdlBackEndUsesSdlOrFfmpeg) {
    const std::vector<std::string_view> includes = {
        "include <SDL", "include \"SDL", "include <libav", "include <libsw", "include <fontconfig"};
    const std::vector<std::string_view> typeNames = {
        "SDL_",    "TTF_",     "IMG_",       "AVFormatContext", "AVCodecContext",
        "AVFrame", "AVPacket", "SwrContext", "FcPattern",       "FcConfig"};
    const std::vector<fs::path> files = SourceFiles();
    for (const fs::path& file : files) {
        const std::string text = ReadAll(file);
        const std::string relative = file.lexically_relative(kSourceDir).generic_string();
        const bool inSdl = relative.starts_with("platform/sdl/");
        if (!inSdl || file.extension() == ".h") {
            EXPECT_FALSE(ContainsAny(text, includes)) << relative;
        }
        if (!inSdl) {
            EXPECT_FALSE(ContainsAny(text, typeNames)) << relative;
        }
    }
    EXPECT_GT(files.size(), 10u);
}

// A library links only folders below its own, so the build cannot loop.
TEST(Architecture, EachFolderLinksOnlyFoldersBelowIt) {
    for (const auto& entry : fs::directory_iterator(kSourceDir)) {
        if (entry.is_directory()) {
            EXPECT_TRUE(kRankOfFolder.contains(entry.path().filename().string()))
                << entry.path().filename() << " has no place in the order of folders";
        }
    }
    for (const auto& [folder, linked] : LinkedFolders()) {
        for (const std::string& below : linked) {
            EXPECT_LT(kRankOfFolder.at(below), kRankOfFolder.at(folder))
                << folder << " links " << below;
        }
    }
}

// A file includes only its own folder and the folders its library links,
// directly or through them. The linker misses an upward include of a class
// that lives wholly in a header; this does not.
TEST(Architecture, IncludesFollowTheLibraryLinks) {
    const std::map<std::string, std::set<std::string>> links = LinkedFolders();
    std::map<std::string, std::set<std::string>> reachable;
    // Lower ranks first, so every linked folder's own reach is complete.
    std::vector<std::pair<int, std::string>> byRank;
    for (const auto& [folder, rank] : kRankOfFolder) {
        byRank.emplace_back(rank, folder);
    }
    std::sort(byRank.begin(), byRank.end());
    for (const auto& [rank, folder] : byRank) {
        reachable[folder].insert(folder);
        if (const auto found = links.find(folder); found != links.end()) {
            for (const std::string& below : found->second) {
                reachable[folder].insert(reachable[below].begin(), reachable[below].end());
            }
        }
    }

    static const std::regex include(R"(#include\s+"(\w+)/)");
    int checked = 0;
    for (const fs::path& file : SourceFiles()) {
        const std::string folder = FolderOf(file);
        if (folder.empty()) {
            continue;
        }
        const std::string text = ReadAll(file);
        for (std::sregex_iterator at(text.begin(), text.end(), include), end; at != end; ++at) {
            ++checked;
            EXPECT_TRUE(reachable[folder].contains((*at)[1]))
                << file.lexically_relative(kSourceDir) << " includes a header of " << (*at)[1];
        }
    }
    EXPECT_GT(checked, 100);
}

// State has an owner: what the engine shares lives in its layer's state
// struct, installed by an engine scope. No header declares a variable for
// all to share, and no function keeps a singleton of its own, but for the
// two that belong to the whole process (the decoder library's log level is
// set once; temporary file names must differ across every scope).
TEST(Architecture, NoStateOutsideTheLayersStateStructs) {
    const std::regex externVariable(R"(^\s*extern\s+(?!"C"))");
    const std::regex localStatic(
        R"(^\s+static\s+(?!constexpr|const\b|inline|_assert|_cast)[\w:<>, ]+\s\w+\s*(\{.*\}|=.*)?;)");
    const std::vector<std::string_view> processWide = {"s_quiet", "s_nTemporaries"};
    const std::vector<fs::path> files = SourceFiles();
    for (const fs::path& file : files) {
        std::istringstream text(ReadAll(file));
        std::string line;
        for (int number = 1; std::getline(text, line); ++number) {
            EXPECT_FALSE(std::regex_search(line, externVariable)) << file << ":" << number;
            if (std::regex_search(line, localStatic)) {
                EXPECT_TRUE(ContainsAny(line, processWide))
                    << file << ":" << number << ": " << line;
            }
        }
    }
    EXPECT_GT(files.size(), 10u);
}

}  // namespace
