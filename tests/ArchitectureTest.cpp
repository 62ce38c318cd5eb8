// Rules of the source tree that the compiler cannot see.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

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
    const std::regex include(R"(#\s*include\s*[<"](SDL|libav|libsw))");
    const std::regex typeName(R"(\b(SDL_[A-Za-z]+|AVFormatContext|AVCodecContext|SwrContext)\b)");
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
            EXPECT_FALSE(std::regex_search(text, include)) << file;
        }
        if (!inPlatform) {
            EXPECT_FALSE(std::regex_search(text, typeName)) << file;
        }
    }
    EXPECT_GT(checked, 10);
}

}  // namespace
