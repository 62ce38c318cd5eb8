#include "app/Program.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/CommandLine.h"
#include "app/DataCheckRun.h"
#include "app/GameSession.h"
#include "app/MainWindow.h"
#include "app/SettingsFiles.h"
#include "app/StartWindows.h"
#include "core/RandomService.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/DataState.h"
#include "data/ProcessSettings.h"
#include "platform/InstanceLock.h"
#include "platform/Platform.h"
#include "platform/RaiseChannel.h"
#include "platform/TraceLog.h"
#include "platform/headless/HeadlessGameWindow.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"
#include "tools/AuthorMode.h"
#include "tools/ReplayDriver.h"
#include "tools/ReplayRecorder.h"
#include "tools/ScreenWalk.h"

namespace oppelby {
namespace {

// Held while a game plays on the folder.
constexpr std::string_view kLockFile = "\\Marrowick.lock";
constexpr std::uint32_t kRaiseCheckMs = 250;

// The program's own folder when the title lies beside it (the portable
// folder); else the title's data where the install put it.
std::filesystem::path DefaultDataRoot(const std::string& programPath) {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        executable = std::filesystem::absolute(programPath, error);
    }
    const std::filesystem::path folder = executable.parent_path();
    const std::filesystem::path installed =
        (folder / MARROWICK_INSTALLED_DATA_FROM_PROGRAM).lexically_normal();
    if (!std::filesystem::is_directory(folder / "Info", error) &&
        std::filesystem::is_directory(installed / "Info", error)) {
        return installed;
    }
    return folder;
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

// Play without the windows before it, for the screen walk, a script that
// names no window and a headless run without one: the settings as the
// prompt reads them, then the play button with the age already asked.
void PlayDirectly() {
    ReadStartSettings();
    SaveOptions();
    if (Settings().g_bSafeMode) {
        Settings().g_strDifficulty = "Easy";
    }
    Settings().g_bUseDirectX = true;
    Settings().g_bFullScreen = true;
}

int Replay(const ReplayScript& script, const std::shared_ptr<Platform>& platform,
           const GameSession& session) {
    auto& headless = static_cast<HeadlessPlatform&>(*platform);
    ReplayDriver driver(headless);
    driver.SetClosingWindows({std::string(kGameWindowName), std::string(StartPrompt::kName)});
    // The layer exists only once play has started (a script may begin at the prompt).
    driver.SetMessageSink([&session](const std::string& text) {
        if (session.Layer()) {
            session.Layer()->HandleMessage(Message(text));
        }
    });
    const ReplayResult result = driver.Run(script);
    for (const std::string& problem : result.problems) {
        std::fprintf(stderr, "%s\n", problem.c_str());
    }
    return result.problems.empty() ? 0 : 1;
}

// One game per data folder. A second start brings the running game forward,
// or says so where it cannot, and writes nothing; a folder where no lock can
// be made (read-only, say) is played without one. The running game listens
// for later starts.
struct DataFolderHold {
    std::unique_ptr<InstanceLock> lock;
    std::unique_ptr<RaiseChannel> raise;
};

// The exit status of a second start, or nothing when this start may play.
std::optional<int> TakeDataFolder(DataFolderHold& hold) {
    InstanceLock::Outcome outcome = InstanceLock::Outcome::Failed;
    std::string error;
    const Resolution where = ResolveDataPath(DataPath(kLockFile), FileAccess::Write);
    if (where.Ok()) {
        hold.lock = InstanceLock::Acquire(where.path, &outcome, &error);
    }
    if (outcome == InstanceLock::Outcome::TakenByAnother) {
        if (RaiseChannel::AskToRaise(where.path)) {
            TraceEvent("raise", "");
            return 0;
        }
        CurrentPlatform().ShowMessageBox(
            kEngineMessageCaption,
            "Another version of " + std::string(kEngineMessageCaption) + " is already running",
            MessageBoxButtons::Ok);
        return 1;
    }
    if (!hold.lock) {
        std::fprintf(stderr,
                     "The game folder cannot be locked (%s); a second game is not kept out.\n",
                     error.c_str());
    } else {
        hold.raise = RaiseChannel::Listen(where.path);
    }
    return std::nullopt;
}

// On a desktop, a second start's ask brings forward what the family sees.
// Gives the timer that listens, 0 for none.
TimerId ListenForLaterStarts(Platform& platform, RaiseChannel* raise, GameSession& session,
                             const std::unique_ptr<StartWindows>& windows) {
    if (platform.IsHeadless() || raise == nullptr) {
        return 0;
    }
    return platform.SetTimer(kRaiseCheckMs, [raise, &session, &windows](TimerId) {
        if (!raise->TakeRequest()) {
            return;
        }
        if (windows && !windows->GameStarted()) {
            windows->BringForward();
        } else if (session.Window()) {
            session.Window()->Raise();
        }
    });
}

// The author's mode plays with a seed it can write into its bug reports.
std::unique_ptr<AuthorMode> MakeAuthorMode(const CommandLine& options,
                                           const std::filesystem::path& root, Platform& platform,
                                           GameSession& session) {
    const std::uint64_t seed = options.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    Random().FixSeed(seed);
    auto author = std::make_unique<AuthorMode>(
        platform.CreateFileWatcher(), [root] { return RunDataCheck(root).problems; }, seed);
    AuthorMode* held = author.get();
    session.SetInputObserver([held](const ReplayCommand& command) { held->OnInput(command); });
    return author;
}

// An author plays in a window, beside the editor.
void BeginAuthorMode(AuthorMode& author, GameSession& session) {
    Settings().g_bFullScreen = false;
    if (session.Window() && session.Window()->IsFullScreen()) {
        session.Window()->ToggleFullScreen();
    }
    std::string error;
    if (!author.Begin(session.Layer(), &error)) {
        std::fprintf(stderr, "Changed files are not loaded again: %s\n", error.c_str());
    }
}

int Walk(const CommandLine& options, GameSession& session) {
    session.KeepSavedProgress();
    const ScreenWalkResult result = WalkScreens(*session.Layer(), *options.out);
    for (const std::string& problem : result.problems) {
        std::fprintf(stderr, "%s\n", problem.c_str());
    }
    return result.problems.empty() ? 0 : 1;
}

// Reads the title on a headless platform of its own; no event log, nothing written.
int CheckData(const std::filesystem::path& root) {
    const DataCheckResult result = RunDataCheck(root);
    std::fputs(FormatDataCheckReport(result).c_str(), stdout);
    return result.ExitStatus();
}

int PlayGame(const CommandLine& options, const std::filesystem::path& root,
             const std::shared_ptr<Platform>& platform) {
    // A script with mistakes is refused before the game has started.
    ReplayScript script;
    if (options.replay) {
        script = ReadReplayScript(*options.replay);
        for (const std::string& problem : script.problems) {
            std::fprintf(stderr, "%s\n", problem.c_str());
        }
        if (!script.problems.empty()) {
            return 2;
        }
    }
    GameSession session(platform, root, MakeMainWindowFactory(platform));
    if (options.seed) {
        Random().FixSeed(*options.seed);
    }
    if (options.trace) {
        std::string error;
        if (!OpenTraceLog(*options.trace, &error)) {
            std::fprintf(stderr, "The trace %s cannot be written: %s\n", options.trace->c_str(),
                         error.c_str());
            return 2;
        }
    }
    // Before anything is written to the folder.
    DataFolderHold hold;
    if (const std::optional<int> second = TakeDataFolder(hold)) {
        return *second;
    }
    OpenEventLog();
    std::string audioError;
    if (!platform->OpenAudio(&audioError)) {
        ReportWarning("No sound device could be opened (" + audioError +
                      "); the game runs silent.");
    }
    // The author's mode starts in the game: the prompt is the parent's.
    const bool direct = options.walk || options.author ||
                        (options.replay ? !script.AddressesWindows() : platform->IsHeadless());
    std::unique_ptr<ReplayRecorder> recorder;
    if (options.record) {
        std::string error;
        recorder = ReplayRecorder::Create(*options.record, "marrowick --record", platform->NowMs(),
                                          &error);
        if (!recorder) {
            std::fprintf(stderr, "The recording %s cannot be written: %s\n",
                         options.record->c_str(), error.c_str());
            return 2;
        }
        ReplayRecorder* writer = recorder.get();
        session.SetInputObserver([writer, platform](const ReplayCommand& command) {
            writer->Record(platform->NowMs(), command);
        });
    }
    std::unique_ptr<AuthorMode> author;
    std::unique_ptr<StartWindows> windows;
    if (direct) {
        PlayDirectly();
        if (options.author) {
            author = MakeAuthorMode(options, root, *platform, session);
        }
        if (!session.StartGame()) {
            return 1;
        }
        if (author) {
            BeginAuthorMode(*author, session);
        }
    } else {
        windows = std::make_unique<StartWindows>(session, *platform);
        if (!windows->Open()) {
            std::fprintf(stderr, "The start prompt could not be shown.\n");
            return 1;
        }
    }
    const TimerId listening = ListenForLaterStarts(*platform, hold.raise.get(), session, windows);
    int status = 0;
    if (options.walk) {
        status = Walk(options, session);
    } else if (options.replay) {
        status = Replay(script, platform, session);
    } else if (!platform->IsHeadless()) {
        platform->Run();
    }
    if (listening != 0) {
        platform->KillTimer(listening);
    }
    // Without a script the headless game has no player: it starts and ends.
    if (windows) {
        windows->Finish();
        if (windows->StartFailed()) {
            status = 1;
        }
    }
    author.reset();
    session.ExitGame();
    if (recorder) {
        recorder->Close();
    }
    return status;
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
    if (options.version) {
        std::printf("%s", VersionText(programName).c_str());
        return 0;
    }

    std::error_code error;
    std::filesystem::path root = options.root ? std::filesystem::absolute(*options.root, error)
                                              : DefaultDataRoot(programPath);
    if (error || !std::filesystem::is_directory(root, error)) {
        std::fprintf(stderr, "%s: the data folder %s does not exist\n", programName.c_str(),
                     root.string().c_str());
        return 2;
    }
    if (options.checkData) {
        return CheckData(root);
    }

    std::shared_ptr<Platform> platform = MakePlatform(options.headless);
    if (!platform) {
        return 1;
    }
    return PlayGame(options, root, platform);
}

}  // namespace oppelby
