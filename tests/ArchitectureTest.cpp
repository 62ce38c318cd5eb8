// Rules of the source tree that the compiler cannot see.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

}  // namespace
