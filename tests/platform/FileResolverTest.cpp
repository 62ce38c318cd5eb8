/*
 * Tests FileResolver, which maps game paths (backslashes or slashes, any case, "." and "..") to
 * real paths under a data root. Reads find an existing entry whatever its case; writes reuse an
 * existing name or keep a new one as given. Folder listings are cached and trusted while a
 * folder's time is old; a recent time, NoteCreated, NoteDeleted or Invalidate brings them up to
 * date. An optional user folder lies over the root, and links are followed for reading only while
 * they stay inside the root.
 */
#include "platform/FileResolver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/TextCompare.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

struct Case {
    std::string relative;
    // The expected path is relative to the root.
    std::string expected;  // under the root; "" is the root itself
};

class FileResolverTest : public ::testing::Test {
protected:
    FileResolverTest() {
        m_root.WriteFile("Info/Hall/HallObj.txt", "hall");
        m_root.WriteFile("UserData.txt", "user");
        m_root.WriteFile("Saves/Save.txt", "");
        // Three names differing only in case, so the tests can see which spelling wins.
        m_root.WriteFile("Saves/SAVE.txt", "");
        m_root.WriteFile("Saves/save.TXT", "");
    }

    fs::path Real(const std::string& relative) const {
        // An empty relative path stands for the root itself.
        return relative.empty() ? m_root.Path() : m_root.Path() / relative;
    }

    // A folder whose time lies well back, so the resolver trusts that time
    // to show any later change.
    void SetBack(const std::string& folder) const { fs::last_write_time(Real(folder), m_oldTime); }

    // Declared before m_resolver, so the root exists when the resolver is built from its path;
    // members are built in declaration order.
    testing::TempDataRoot m_root;
    FileResolver m_resolver{m_root.Path()};
    // One hour back, far enough that the resolver trusts a folder carrying this time.
    fs::file_time_type m_oldTime = fs::file_time_type::clock::now() - std::chrono::hours(1);
};

TEST_F(FileResolverTest, ReadFindsEverySpellingOfAPath) {
    // A link inside the root to Info, which reads may pass through.
    fs::create_directory_symlink(Real("Info"), Real("Link"));
    const std::vector<Case> cases = {
        {"\\Info\\Hall\\hallobj.txt", "Info/Hall/HallObj.txt"},
        {"\\info\\HALL\\HallObj.TXT", "Info/Hall/HallObj.txt"},
        {"Info/hall/hallobj.txt", "Info/Hall/HallObj.txt"},
        {"\\\\info\\.\\hall//.\\hallobj.txt\\", "Info/Hall/HallObj.txt"},
        // ".." is taken on the text, so the folder it leaves need not exist.
        {"info\\Nowhere\\..\\hall\\hallobj.txt", "Info/Hall/HallObj.txt"},
        {"LINK\\hall\\hallobj.txt", "Link/Hall/HallObj.txt"},
        {"", ""},
        {"\\.\\", ""},
        {"info\\hall\\..\\..", ""},
        {"saves\\Save.txt", "Saves/Save.txt"},
        {"saves\\save.TXT", "Saves/save.TXT"},
        {"saves\\sAvE.tXt", "Saves/SAVE.txt"},
    };
    for (const Case& c : cases) {
        Resolution found = m_resolver.Resolve(c.relative, FileAccess::Read);
        EXPECT_TRUE(found.Ok()) << c.relative;
        EXPECT_EQ(found.path, Real(c.expected)) << c.relative;
    }
}

TEST_F(FileResolverTest, WriteReusesAnExistingNameAndKeepsANewOneAsGiven) {
    // An existing file keeps its disk spelling, while a new name keeps its given case inside the
    // folder's disk spelling.
    const std::vector<Case> cases = {
        {"\\userdata.txt", "UserData.txt"},
        {"\\info\\hall\\HALLOBJ.TXT", "Info/Hall/HallObj.txt"},
        {"\\info\\hall\\NewFile.Txt", "Info/Hall/NewFile.Txt"},
        {"saves\\sAvE.tXt", "Saves/SAVE.txt"},
        {"Fresh.txt", "Fresh.txt"},
    };
    for (const Case& c : cases) {
        Resolution found = m_resolver.Resolve(c.relative, FileAccess::Write);
        EXPECT_TRUE(found.Ok()) << c.relative;
        EXPECT_EQ(found.path, Real(c.expected)) << c.relative;
    }
}

TEST_F(FileResolverTest, RefusesPathsThatAreMissingOrLeaveTheRoot) {
    struct Refusal {
        std::string relative;
        FileAccess access;
        ResolveProblem problem;
    };
    // A missing folder stops even a write, and a file used as a folder counts as missing. Rising
    // above the root is refused even when a later part returns inside it.
    const std::vector<Refusal> cases = {
        {"Info\\Hall\\Nothing.txt", FileAccess::Read, ResolveProblem::Missing},
        {"Info\\Nowhere\\HallObj.txt", FileAccess::Read, ResolveProblem::Missing},
        {"Info\\Nowhere\\New.txt", FileAccess::Write, ResolveProblem::Missing},
        {"UserData.txt\\Inside.txt", FileAccess::Read, ResolveProblem::Missing},
        {"UserData.txt\\Inside.txt", FileAccess::Write, ResolveProblem::Missing},
        {"..", FileAccess::Read, ResolveProblem::OutsideRoot},
        {"\\..\\Info", FileAccess::Write, ResolveProblem::OutsideRoot},
        {"Info\\..\\..\\Info\\Hall\\HallObj.txt", FileAccess::Read, ResolveProblem::OutsideRoot},
        {"Info/Hall/../../../x", FileAccess::Write, ResolveProblem::OutsideRoot},
    };
    for (const Refusal& c : cases) {
        Resolution found = m_resolver.Resolve(c.relative, c.access);
        EXPECT_EQ(found.problem, c.problem) << c.relative;
        // A refusal carries no path.
        EXPECT_TRUE(found.path.empty()) << c.relative;
    }
}

TEST_F(FileResolverTest, FindsFilesAnotherProgramMadeAfterAMiss) {
    SetBack("Info/Hall");
    // This miss reads the folder listing while the folder's time is old.
    ASSERT_FALSE(m_resolver.Resolve("info\\hall\\late.txt", FileAccess::Read).Ok());
    m_root.WriteFile("Info/Hall/Late.txt", "");
    // Writing Late.txt moves the folder's time, so the next lookup reads the listing again and
    // finds it.
    EXPECT_EQ(m_resolver.Resolve("info\\hall\\late.txt", FileAccess::Read).path,
              Real("Info/Hall/Late.txt"));

    // A file made within the same clock tick as the scan leaves the folder
    // time as it was; a recent time alone must send a miss back to the disk.
    fs::file_time_type recent = fs::file_time_type::clock::now();
    // The time is set to now before the miss and put back to the same value after the write, so
    // only its recency can make the resolver look again.
    fs::last_write_time(Real("Info"), recent);
    ASSERT_FALSE(m_resolver.Resolve("info\\soon.txt", FileAccess::Read).Ok());
    m_root.WriteFile("Info/Soon.txt", "");
    fs::last_write_time(Real("Info"), recent);
    EXPECT_EQ(m_resolver.Resolve("info\\soon.txt", FileAccess::Read).path, Real("Info/Soon.txt"));
}

TEST_F(FileResolverTest, TrustsAnUnchangedFolderTimeUntilToldOtherwise) {
    SetBack("Info/Hall");
    ASSERT_FALSE(m_resolver.Resolve("info\\hall\\made.txt", FileAccess::Read).Ok());
    fs::path made = m_root.WriteFile("Info/Hall/Made.txt", "");
    // Setting the time back hides the new file, so the cached listing still answers Missing.
    SetBack("Info/Hall");
    EXPECT_EQ(m_resolver.Resolve("info\\hall\\made.txt", FileAccess::Read).problem,
              ResolveProblem::Missing);

    // NoteCreated adds the file to the cached listing, after which reads and writes find it in any
    // case.
    m_resolver.NoteCreated(made);
    EXPECT_EQ(m_resolver.Resolve("info\\hall\\MADE.TXT", FileAccess::Read).path, made);
    EXPECT_EQ(m_resolver.Resolve("info\\hall\\made.txt", FileAccess::Write).path, made);

    fs::path other = m_root.WriteFile("Info/Hall/Other.txt", "");
    SetBack("Info/Hall");
    // Invalidate drops the cached listings, so Other.txt is found despite the old folder time.
    m_resolver.Invalidate();
    EXPECT_EQ(m_resolver.Resolve("info\\hall\\other.txt", FileAccess::Read).path, other);
}

TEST_F(FileResolverTest, ForgetsADeletedFile) {
    // Resolving first puts UserData.txt into the cache.
    ASSERT_TRUE(m_resolver.Resolve("\\userdata.txt", FileAccess::Read).Ok());
    fs::remove(Real("UserData.txt"));
    m_resolver.NoteDeleted(Real("UserData.txt"));
    EXPECT_EQ(m_resolver.Resolve("\\userdata.txt", FileAccess::Read).problem,
              ResolveProblem::Missing);
    // With the old name forgotten, a write keeps the spelling it was given.
    EXPECT_EQ(m_resolver.Resolve("\\userdata.txt", FileAccess::Write).path, Real("userdata.txt"));
}

TEST_F(FileResolverTest, ForgetsTheContentsOfADeletedFolder) {
    ASSERT_TRUE(m_resolver.Resolve("info\\hall\\hallobj.txt", FileAccess::Read).Ok());
    fs::remove_all(Real("Info/Hall"));
    // Deleting a folder drops the cached listing of its contents, so the rebuilt Hall shows only
    // Again.txt.
    m_resolver.NoteDeleted(Real("Info/Hall"));
    fs::path again = m_root.WriteFile("Info/Hall/Again.txt", "");
    m_resolver.NoteCreated(Real("Info/Hall"));
    m_resolver.NoteCreated(again);

    EXPECT_EQ(m_resolver.Resolve("info\\hall\\hallobj.txt", FileAccess::Read).problem,
              ResolveProblem::Missing);
    EXPECT_EQ(m_resolver.Resolve("info\\hall\\again.txt", FileAccess::Read).path, again);
}

TEST_F(FileResolverTest, RootGivenWithATrailingSeparatorMeetsTheEnginesPaths) {
    // Paths noted later carry no trailing separator, yet they must still match this root.
    FileResolver resolver(m_root.Path().string() + "/");
    SetBack("");
    ASSERT_TRUE(resolver.Resolve("userdata.txt", FileAccess::Read).Ok());
    fs::path made = m_root.WriteFile("Made.txt", "");
    SetBack("");
    resolver.NoteCreated(made);
    EXPECT_EQ(resolver.Resolve("made.txt", FileAccess::Read).path, made);
}

// An installed game: the data root is shared, the player's own folder lies over it.
class UserFolderResolverTest : public FileResolverTest {
protected:
    // The user folder is only named here and not yet made.
    UserFolderResolverTest() { m_resolver.SetUserFolder(Mine()); }

    fs::path Mine(const std::string& relative = "") const {
        return relative.empty() ? m_user.Path() / "marrowick"
                                : m_user.Path() / "marrowick" / relative;
    }

    testing::TempDataRoot m_user;
};

TEST_F(UserFolderResolverTest, ReadsLookInTheUserFolderFirstAndWritesGoThereLaidOutLikeTheRoot) {
    // Before anything is written the user folder does not exist, and every read
    // finds the data root's file.
    EXPECT_EQ(m_resolver.Resolve("info\\hall\\hallobj.txt", FileAccess::Read).path,
              Real("Info/Hall/HallObj.txt"));
    // A read that falls back to the data root reports inUserFolder as false.
    EXPECT_FALSE(m_resolver.Resolve("info\\hall\\hallobj.txt", FileAccess::Read).inUserFolder);
    EXPECT_EQ(m_resolver.Resolve("", FileAccess::Read).path, Real(""));

    // Writes go to the user folder, spelled as the root spells its entries.
    const std::vector<Case> writes = {
        // The root's spelling, folders made as the root has them.
        {"\\INFO\\hall\\hallobj.txt", "Info/Hall/HallObj.txt"},
        {"\\info\\hall\\Painted.bmp", "Info/Hall/Painted.bmp"},
        {"\\userdata.txt", "UserData.txt"},
        {"\\GameMode.txt", "GameMode.txt"},
    };
    for (const Case& c : writes) {
        const Resolution found = m_resolver.Resolve(c.relative, FileAccess::Write);
        ASSERT_TRUE(found.Ok()) << c.relative;
        EXPECT_TRUE(found.inUserFolder) << c.relative;
        EXPECT_EQ(found.path, Mine(c.expected)) << c.relative;
    }
    // Folders are made as needed, and the user folder gets owner-only permissions.
    EXPECT_TRUE(fs::is_directory(Mine("Info/Hall")));
    EXPECT_EQ(fs::status(Mine()).permissions() & fs::perms::all, fs::perms::owner_all);
    // The data root is left untouched.
    EXPECT_FALSE(fs::exists(Real("GameMode.txt")));
    // Once the user folder exists, the empty path reads it rather than the root.
    EXPECT_EQ(m_resolver.Resolve("", FileAccess::Read).path, Mine());

    // Once the player has a copy, it is the one read, and written again in its own case.
    fs::create_directories(Mine("Saves"));
    const fs::path copy = Mine("Saves/save.txt");
    // The player's copy is named save.txt, while the root has Save.txt, SAVE.txt and save.TXT.
    std::ofstream(copy) << "mine";
    m_resolver.NoteCreated(copy);
    for (const char* spelling : {"saves\\SAVE.TXT", "Saves\\save.txt"}) {
        for (FileAccess access : {FileAccess::Read, FileAccess::Write}) {
            const Resolution found = m_resolver.Resolve(spelling, access);
            EXPECT_EQ(found.path, copy) << spelling;
            EXPECT_TRUE(found.inUserFolder) << spelling;
        }
    }
    // ResolveInDataRoot skips the user folder and finds the root's exact spelling.
    EXPECT_EQ(m_resolver.ResolveInDataRoot("saves\\save.TXT").path, Real("Saves/save.TXT"));
}

TEST_F(UserFolderResolverTest, RefusesWhatNeitherFolderHasAndAUserFolderThatCannotBeMade) {
    // A folder neither side has stops a write as Missing.
    EXPECT_EQ(m_resolver.Resolve("Nowhere\\New.txt", FileAccess::Write).problem,
              ResolveProblem::Missing);
    EXPECT_EQ(m_resolver.Resolve("..\\x.txt", FileAccess::Write).problem,
              ResolveProblem::OutsideRoot);

    // A file where a folder should be stops even a user who may write anywhere.
    const fs::path blocked = m_user.WriteFile("blocked", "a file");
    // A regular file stands where the user folder's parent should be, so the folder cannot be
    // made.
    m_resolver.SetUserFolder(blocked / "marrowick");
    const Resolution found = m_resolver.Resolve("\\userdata.txt", FileAccess::Write);
    EXPECT_EQ(found.problem, ResolveProblem::Unwritable);
    EXPECT_FALSE(found.failure.empty());
    // A read still falls back to the data root.
    EXPECT_EQ(m_resolver.Resolve("\\userdata.txt", FileAccess::Read).path, Real("UserData.txt"));
}

TEST_F(FileResolverTest, LinksAreReadOnlyInsideTheRootAndNeverWritten) {
    testing::TempDataRoot outside;
    outside.WriteFile("secret.txt", "mine");
    fs::create_directory_symlink(Real("Info"), Real("Inside"));
    // Out leaves the root.
    fs::create_directory_symlink(outside.Path(), Real("Out"));
    // linked.txt points outside the root, while alias.txt below points inside it.
    fs::create_symlink(outside.Path() / "secret.txt", Real("Saves/linked.txt"));
    fs::create_symlink(Real("UserData.txt"), Real("Saves/alias.txt"));

    // A link whose target stays inside the root can be read.
    EXPECT_TRUE(m_resolver.Resolve("inside\\hall\\hallobj.txt", FileAccess::Read).Ok());
    EXPECT_TRUE(m_resolver.Resolve("saves\\alias.txt", FileAccess::Read).Ok());
    for (const char* outward : {"out\\secret.txt", "saves\\linked.txt"}) {
        const Resolution read = m_resolver.Resolve(outward, FileAccess::Read);
        // Reading through a link that leaves the root is refused as Link.
        EXPECT_EQ(read.problem, ResolveProblem::Link) << outward;
    }
    for (const char* written :
         {"inside\\hall\\new.txt", "saves\\alias.txt", "out\\new.txt", "saves\\linked.txt"}) {
        // Any write through a link is refused, even one inside the root, and comes with a failure
        // text.
        const Resolution write = m_resolver.Resolve(written, FileAccess::Write);
        EXPECT_EQ(write.problem, ResolveProblem::Link) << written;
        EXPECT_FALSE(write.failure.empty()) << written;
    }
    const Resolution plain = m_resolver.Resolve("saves\\new.txt", FileAccess::Write);
    ASSERT_TRUE(plain.Ok());
    // A plain write reports the data root as the place it lies within.
    EXPECT_EQ(plain.within, m_root.Path());
}

}  // namespace
}  // namespace oppelby
