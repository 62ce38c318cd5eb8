// Rules of the source tree that the compiler cannot see.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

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

// SDL and FFmpeg belong to the platform's implementation files: no header names
// them, and nothing outside src/platform includes them.
TEST(Architecture, OnlyPlatformSourcesUseSdlOrFfmpeg) {
    const fs::path source = fs::path(MARROWICK_SOURCE_DIR) / "src";
    const std::vector<std::string_view> includes = {"include <SDL", "include \"SDL",
                                                    "include <libav", "include <libsw"};
    const std::vector<std::string_view> typeNames = {"SDL_", "AVFormatContext", "AVCodecContext",
                                                     "SwrContext"};
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const fs::path& file = entry.path();
        const std::string extension = file.extension().string();
        if (extension != ".h" && extension != ".cpp") {
            continue;
        }
        ++checked;
        const std::string text = ReadAll(file);
        const bool inPlatform = file.string().find("/src/platform/") != std::string::npos;
        if (!inPlatform || extension == ".h") {
            EXPECT_FALSE(ContainsAny(text, includes)) << file;
        }
        if (!inPlatform) {
            EXPECT_FALSE(ContainsAny(text, typeNames)) << file;
        }
    }
    EXPECT_GT(checked, 10);
}

// State has an owner: what the engine shares lives in its layer's state
// struct, installed by an engine scope. No header declares a variable for
// all to share, and no function keeps a singleton of its own, but for the
// two that belong to the whole process (the decoder library's log level is
// set once; temporary file names must differ across every scope).
TEST(Architecture, NoStateOutsideTheLayersStateStructs) {
    const fs::path source = fs::path(MARROWICK_SOURCE_DIR) / "src";
    const std::regex externVariable(R"(^\s*extern\s+(?!"C"))");
    const std::regex localStatic(
        R"(^\s+static\s+(?!constexpr|const\b|inline|_assert|_cast)[\w:<>, ]+\s\w+\s*(\{.*\}|=.*)?;)");
    const std::vector<std::string_view> processWide = {"s_quiet", "s_nTemporaries"};
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const fs::path& file = entry.path();
        const std::string extension = file.extension().string();
        if (extension != ".h" && extension != ".cpp") {
            continue;
        }
        ++checked;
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
    EXPECT_GT(checked, 10);
}

}  // namespace
