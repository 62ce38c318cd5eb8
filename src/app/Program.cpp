#include "app/Program.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/CommandLine.h"
#include "app/ObjectTypes.h"
#include "core/RandomService.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/TestingObject.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"

namespace oppelby {
namespace {

std::filesystem::path ProgramFolder(const std::string& programPath) {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        executable = std::filesystem::absolute(programPath, error);
    }
    return executable.parent_path();
}

std::shared_ptr<Platform> MakePlatform(bool headless) {
    if (headless) {
        return std::make_shared<HeadlessPlatform>();
    }
    std::string failure;
    std::shared_ptr<Platform> platform = SdlPlatform::Create(&failure);
    if (!platform) {
        std::fprintf(stderr, "The game could not start its display system: %s\n", failure.c_str());
    }
    return platform;
}

void OpenEventLog() {
    g_ptrEventLog = std::make_shared<TestingObject>();
    g_ptrEventLog->Initialize("general", "general.txt", kWarningSeverity);
}

}  // namespace

int RunProgram(const std::string& programPath, const std::vector<std::string>& arguments) {
    const std::string programName = std::filesystem::path(programPath).filename().string();
    CommandLineParse parse = ParseCommandLine(arguments);
    if (!parse.options) {
        std::fprintf(stderr, "%s: %s\n%s", programName.c_str(), parse.error.c_str(),
                     UsageText(programName).c_str());
        return 2;
    }
    const CommandLine& options = *parse.options;
    if (options.help) {
        std::printf("%s", UsageText(programName).c_str());
        return 0;
    }

    std::error_code error;
    std::filesystem::path root =
        options.root ? std::filesystem::absolute(*options.root, error) : ProgramFolder(programPath);
    if (error || !std::filesystem::is_directory(root, error)) {
        std::fprintf(stderr, "%s: the data folder %s does not exist\n", programName.c_str(),
                     root.string().c_str());
        return 2;
    }
    if (options.seed) {
        Random().FixSeed(*options.seed);
    }

    std::shared_ptr<Platform> platform = MakePlatform(options.headless);
    if (!platform) {
        return 1;
    }
    InstallPlatform(platform);
    SetDataRoot(root);
    RegisterAllObjectTypes();
    OpenEventLog();
    std::string audioError;
    if (!platform->OpenAudio(&audioError)) {
        ReportWarning("No sound device could be opened (" + audioError +
                      "); the game runs silent.");
    }

    // The game itself is driven by the platform's loop once there is a game to
    // run; until then the program ends as soon as it has started.
    platform->RequestQuit();
    platform->Run();

    g_ptrEventLog.reset();
    InstallPlatform(nullptr);
    return 0;
}

}  // namespace oppelby
