// The game as a distribution installs it: the title's data shared, read-only,
// under share/marrowick, and each player's settings, progress and log in their
// own XDG data folder. Played headless from input scripts on the test title.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "support/ReplayedGame.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

using ::testing::HasSubstr;

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    // Reads the old value before setting the new one. A variable that was unset leaves m_old
    // empty, so the destructor unsets it rather than setting it to an empty string. Only the
    // pointer to the name is stored, so the name must outlive the object; every caller here passes
    // a string literal.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        Set(value);
    }
    // Restores the value seen at construction, so HOME and XDG_DATA_HOME return to the test
    // runner's values when PlayAs returns.
    ~ScopedVariable() { Set(m_old); }
    // Copying is deleted because two copies would each restore the old value, one after the other
    // had already done it.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // An empty optional unsets the variable; otherwise setenv overwrites any current value, since
    // its third argument is non-zero.
    void Set(const std::optional<std::string>& value) const {
        if (value) {
            ::setenv(m_name, value->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

    const char* m_name;
    std::optional<std::string> m_old;
};

// Presses and releases at (400, 450), then at (140, 340), the point later sampled in hall.png. It
// then sends Escape and clicks at (320, 350) to leave.
const std::vector<std::string> kTakeTheBookAndLeave = {
    "wait 200", "down 400 450", "up 400 450", "wait 200",     "down 140 340", "up 140 340",
    "wait 200", "key esc",      "wait 100",   "down 320 350", "up 320 350"};
// Makes the same first click, then takes a screenshot named hall.png before leaving the same way,
// so the hall is looked at without being changed.
const std::vector<std::string> kLookAtTheHallAndLeave = {"wait 200", "down 400 450",  "up 400 450",
                                                         "wait 200", "shot hall.png", "key esc",
                                                         "wait 100", "down 320 350",  "up 320 350"};
// The RGB triple expected at (140, 340) of hall.png, in the std::array<int, 3> form that PixelOf
// returns.
constexpr std::array<int, 3> kHallWithoutTheBook = {60, 160, 80};

// Builds an install under the temporary machine root at usr/share/marrowick and makes it read-only
// for the test. At the end it checks that every file and folder in it is as it was before.
class InstalledGameTest : public ::testing::Test {
protected:
    // The title is copied before the write bits are removed, and the snapshot is taken only after
    // both steps, so TearDown compares against exactly what the game was given.
    void SetUp() override {
        fs::create_directories(m_data);
        fs::copy(fs::path(MARROWICK_FIXTURES_DIR) / "title", m_data, fs::copy_options::recursive);
        SetWritable(false);
        m_before = Snapshot();
    }
    // Gives owner and group write access back first, then compares, so any changed, added or
    // removed entry under m_data fails the test.
    void TearDown() override {
        SetWritable(true);
        EXPECT_EQ(Snapshot(), m_before) << "the installed data was changed";
    }

    // Adds or removes only the owner and group write bits and leaves the rest of each mode alone.
    // recursive_directory_iterator does not yield its starting folder, so m_data itself is changed
    // after the loop.
    void SetWritable(bool writable) const {
        const fs::perms write = fs::perms::owner_write | fs::perms::group_write;
        const auto options = writable ? fs::perm_options::add : fs::perm_options::remove;
        for (const auto& entry : fs::recursive_directory_iterator(m_data)) {
            fs::permissions(entry.path(), write, options);
        }
        fs::permissions(m_data, write, options);
    }

    // Keys each entry by its path below m_data and maps it to the file's content, or to "<folder>"
    // for anything that is not a regular file. ReadFile takes paths relative to the machine root,
    // hence the second relative().
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(m_data)) {
            const std::string relative = fs::relative(entry.path(), m_data).string();
            files[relative] =
                entry.is_regular_file()
                    ? m_machine.ReadFile(fs::relative(entry.path(), m_machine.Path()).string())
                    : "<folder>";
        }
        return files;
    }

    // Plays as the player whose XDG data folder is given; "HOME" and
    // XDG_DATA_HOME are set as a desktop session sets them.
    int PlayAs(const std::string& name, const std::optional<std::string>& xdgDataHome,
               const std::vector<std::string>& lines) {
        // Each player gets a HOME of their own under home/<name>. With XDG_DATA_HOME unset, the
        // tests expect the player's folder under home/<name>/.local/share.
        const ScopedVariable home("HOME", (m_machine.Path() / "home" / name).string());
        const ScopedVariable xdg("XDG_DATA_HOME", xdgDataHome);
        // A fresh ReplayedGame replaces the previous one on each play, so m_game, and PixelOf
        // through it, refer to the most recent play; its screenshots go under play/<name>.
        m_game = std::make_unique<testing::ReplayedGame>(m_data, m_machine.Path() / "play" / name);
        return m_game->Play(name, lines);
    }

    // Reads from the default location under the player's HOME. Tests that pass an XDG folder point
    // it at that same place, home/<name>/.local/share.
    std::string PlayersFile(const std::string& name, const std::string& relative) const {
        return m_machine.ReadFile("home/" + name + "/.local/share/marrowick/" + relative);
    }

    testing::TempDataRoot m_machine;
    // Declared after m_machine, so m_machine is already built when this initializer calls Path().
    fs::path m_data = m_machine.Path() / "usr" / "share" / "marrowick";
    std::map<std::string, std::string> m_before;
    std::unique_ptr<testing::ReplayedGame> m_game;
};

// Ann plays with XDG_DATA_HOME set to her own .local/share and Ben with it unset. They must end up
// in separate folders, and neither play may write into m_data.
TEST_F(InstalledGameTest, EachPlayerKeepsAGameOfTheirOwnAndTheDataIsNeverWritten) {
    const std::string annData = (m_machine.Path() / "home" / "ann" / ".local" / "share").string();
    ASSERT_EQ(PlayAs("ann", annData, kTakeTheBookAndLeave), 0);
    EXPECT_THAT(PlayersFile("ann", "userdata.txt"), HasSubstr("floor1hall1"));
    EXPECT_EQ(PlayersFile("ann", "GameRunning.txt"), "Off\r\n");
    EXPECT_EQ(PlayersFile("ann", "GameMode.txt"), "Normal\r\n");
    EXPECT_THAT(PlayersFile("ann", "HelpSys.txt"), HasSubstr("True\r\n"));
    EXPECT_EQ(PlayersFile("ann", "general.txt"), "");
    const fs::path annFolder = m_machine.Path() / "home/ann/.local/share/marrowick";
    // Masking with perms::all drops type and special bits, so the player's folder must be exactly
    // owner read, write and execute, with nothing for group or others.
    EXPECT_EQ(fs::status(annFolder).permissions() & fs::perms::all, fs::perms::owner_all);

    // Ann comes back to the hall as she left it.
    ASSERT_EQ(PlayAs("ann", annData, kLookAtTheHallAndLeave), 0);
    EXPECT_EQ(m_game->PixelOf("hall.png", 140, 340), kHallWithoutTheBook);

    // Ben, on the same machine, without XDG_DATA_HOME, finds the book where it lies.
    const std::string annsProgress = PlayersFile("ann", "userdata.txt");
    ASSERT_EQ(PlayAs("ben", std::nullopt, kLookAtTheHallAndLeave), 0);
    EXPECT_NE(m_game->PixelOf("hall.png", 140, 340), kHallWithoutTheBook);
    EXPECT_THAT(PlayersFile("ben", "userdata.txt"), HasSubstr("floor1hall1"));
    EXPECT_EQ(PlayersFile("ann", "userdata.txt"), annsProgress);
}

TEST_F(InstalledGameTest, ADamagedCopyInThePlayersFolderIsReportedOnceAndKept) {
    const std::string annData = (m_machine.Path() / "home" / "ann" / ".local" / "share").string();
    // Repeated lines the game must reject as saved progress.
    const std::string damaged = "begin\r\nbegin\r\nhall\r\n";
    m_machine.WriteFile("home/ann/.local/share/marrowick/userdata.txt", damaged);

    ASSERT_EQ(PlayAs("ann", annData, kLookAtTheHallAndLeave), 0);
    // The game still reaches floor1hall1 and exits after rejecting the copy.
    EXPECT_TRUE(m_game->InOrder({"screen introscreen", "screen floor1hall1", "exit"}));
    const std::string log = PlayersFile("ann", "general.txt");
    const std::string copy =
        (m_machine.Path() / "home/ann/.local/share/marrowick/userdata.txt").string();
    const std::string report = copy + ": the saved progress is damaged";
    EXPECT_THAT(log, HasSubstr(report)) << "the report names the player's own copy";
    // Once the report is found, the first and last matches starting at the same position means it
    // was written exactly once.
    EXPECT_EQ(log.find(report), log.rfind(report)) << log;
    // The rejected copy is kept unchanged under the .bad suffix, while userdata.txt is written
    // afresh.
    EXPECT_EQ(PlayersFile("ann", "userdata.txt.bad"), damaged);
    EXPECT_THAT(PlayersFile("ann", "userdata.txt"), HasSubstr("floor1hall1"));
}

// A disk that fills up while the game saves, as the file-size limit makes it
// for every user: writing beyond it fails.
class FullDisk {
public:
    // Saves the current limits and ignores SIGXFSZ, so a write past the limit fails with an error
    // instead of ending the process. Only the soft limit is lowered; the hard limit stays as it
    // was.
    explicit FullDisk(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit before the handler, so no write between the two steps can raise SIGXFSZ
    // while the default action is back in place.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_old{};
    void (*m_oldSignal)(int) = nullptr;
};

TEST_F(InstalledGameTest, AFullDiskWhileSavingKeepsThePreviousProgress) {
    const std::string annData = (m_machine.Path() / "home" / "ann" / ".local" / "share").string();
    ASSERT_EQ(PlayAs("ann", annData, kTakeTheBookAndLeave), 0);
    const std::string saved = PlayersFile("ann", "userdata.txt");
    // The saved progress must exceed the 64-byte limit below, so saving it again cannot succeed.
    ASSERT_GT(saved.size(), 64u);
    {
        // The script is on disk from the first play: writing it again fails too.
        const FullDisk full(64);
        // Even with saves failing, the play must still end with status 0.
        EXPECT_EQ(PlayAs("ann", annData, kTakeTheBookAndLeave), 0);
    }
    EXPECT_THAT(PlayersFile("ann", "general.txt"), HasSubstr("Could not save the progress"));
    // The progress from the first play is still there whole after the failed save.
    EXPECT_EQ(PlayersFile("ann", "userdata.txt"), saved);
    ASSERT_EQ(PlayAs("ann", annData, kLookAtTheHallAndLeave), 0);
    // The book stays gone in the next play, which shows the kept progress is the one loaded.
    EXPECT_EQ(m_game->PixelOf("hall.png", 140, 340), kHallWithoutTheBook);
}

TEST_F(InstalledGameTest, APlayersFolderThatCannotBeMadeIsReportedOnceAndTheGamePlaysOn) {
    // A file where the folder should be stops even a user who may write anywhere.
    const fs::path blocked = m_machine.WriteFile("home/cy/.local/share", "not a folder");
    ::testing::internal::CaptureStderr();
    // XDG_DATA_HOME points at a regular file, so no marrowick folder can be made beneath it; the
    // report is looked for on stderr.
    const int status = PlayAs("cy", blocked.string(), kTakeTheBookAndLeave);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0);
    // The book is still picked up and the game exits, so play carries on without the folder.
    EXPECT_TRUE(m_game->InOrder({"screen floor1hall1", "msg tool_yes_medicalbook", "exit"}));
    const std::string report =
        "The player's files cannot be saved in " + (blocked / "marrowick").string();
    EXPECT_THAT(errors, HasSubstr(report));
    EXPECT_EQ(errors.find(report), errors.rfind(report)) << errors;
}

}  // namespace
}  // namespace oppelby
