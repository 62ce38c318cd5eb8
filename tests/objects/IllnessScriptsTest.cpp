/*
 * Checks PutIllnessScriptsInPlace. For each stem in kIllnessScriptStems it copies either the
 * safemode or the normalmode version of a script over the plain stem.txt in the scripts folder.
 * SetUp writes both versions of every script with text naming the stem and the difficulty, so a
 * plain file's content shows which version reached it. The tests cover an existing file in another
 * letter case, a plain file that is a symbolic link and a missing version. Each reads the reports
 * from the event log that OpenEventLog opens.
 */
#include "objects/IllnessScripts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

constexpr const char* kFolder = "Info/GlobalReferences/scripts/";

class IllnessScripts : public testing::DataRootFixture {
protected:
    void SetUp() override {
        DataRootFixture::SetUp();
        OpenEventLog();
        for (std::string_view stem : kIllnessScriptStems) {
            m_root.WriteFile(Plain(stem, "safemode.txt"), Version(stem, "easy"));
            m_root.WriteFile(Plain(stem, "normalmode.txt"), Version(stem, "hard"));
        }
    }

    // Builds a script path relative to the data root; the default suffix gives the plain script,
    // and the other suffixes give its versions.
    static std::string Plain(std::string_view stem, std::string_view suffix = ".txt") {
        return kFolder + std::string(stem) + std::string(suffix);
    }
    // Text unique to each stem and difficulty, e.g. "if action = easy\r\nmtp " plus the stem, so
    // each copied file can be traced to its source.
    static std::string Version(std::string_view stem, std::string_view difficulty) {
        return "if action = " + std::string(difficulty) + "\r\nmtp " + std::string(stem) + "\r\n";
    }
    std::size_t FilesInFolder() const {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator(m_root.Path() / kFolder)) {
            ++count;
        }
        return count;
    }
};

TEST_F(IllnessScripts, EachStartCopiesTheVersionOfItsDifficulty) {
    // A hand-edited plain script, written in another letter case, is the one replaced.
    const std::string edited = kFolder + std::string("CATHATBOBBLERPATIENTILLNESSSTATE.TXT");
    m_root.WriteFile(edited, "edited by hand\r\n");

    // true picks the safemode versions, which SetUp filled with easy; false below picks
    // normalmode, filled with hard.
    PutIllnessScriptsInPlace(true);
    for (std::string_view stem : kIllnessScriptStems) {
        if (stem != "CatHatBobblerpatientillnessstate") {
            EXPECT_EQ(m_root.ReadFile(Plain(stem)), Version(stem, "easy")) << stem;
        }
    }
    EXPECT_EQ(m_root.ReadFile(edited), Version("CatHatBobblerpatientillnessstate", "easy"));

    PutIllnessScriptsInPlace(false);
    for (std::string_view stem : kIllnessScriptStems) {
        if (stem != "CatHatBobblerpatientillnessstate") {
            EXPECT_EQ(m_root.ReadFile(Plain(stem)), Version(stem, "hard")) << stem;
        }
    }
    EXPECT_EQ(m_root.ReadFile(edited), Version("CatHatBobblerpatientillnessstate", "hard"));
    // Three files per stem, two versions and one plain, shows the upper-case file was overwritten
    // under its own name and no second plain file was made.
    EXPECT_EQ(FilesInFolder(), 3 * kIllnessScriptStems.size());
    // A run in which every copy succeeds writes nothing about the scripts to the log and shows no
    // message box.
    EXPECT_EQ(m_root.ReadFile("general.txt").find("illnessstate"), std::string::npos);
    EXPECT_TRUE(m_ptrPlatform->ShownMessageBoxes().empty());
}

// The link is left in place and the file outside the data root keeps its content. The refusal is
// logged and the remaining scripts are still copied.
TEST_F(IllnessScripts, AScriptThatIsALinkIsNotWrittenThrough) {
    testing::TempDataRoot outside;
    const std::filesystem::path victim = outside.WriteFile("victim.txt", "keep");
    const std::string_view stem = kIllnessScriptStems.front();
    std::filesystem::create_symlink(victim, m_root.Path() / Plain(stem));

    PutIllnessScriptsInPlace(true);
    EXPECT_EQ(outside.ReadFile("victim.txt"), "keep");
    EXPECT_TRUE(std::filesystem::is_symlink(m_root.Path() / Plain(stem)));
    const std::string log = m_root.ReadFile("general.txt");
    EXPECT_NE(log.find("is a link"), std::string::npos) << log;
    // The other scripts are put in place all the same.
    EXPECT_EQ(m_root.ReadFile(Plain(kIllnessScriptStems.back())),
              Version(kIllnessScriptStems.back(), "easy"));
}

// Only the script whose normalmode version was removed is left untouched, while another stem is
// still copied. The missing file goes to the log, not to a message box.
TEST_F(IllnessScripts, AMissingVersionIsReportedAndItsScriptLeftAsItIs) {
    const std::string_view stem = "PandaShortsShooterpatientillnessstate";
    const std::string_view next = "PandaHatBlinkerpatientsecondtolastillnessstate";
    std::filesystem::remove(m_root.Path() / Plain(stem, "normalmode.txt"));
    m_root.WriteFile(Plain(stem), "old\r\n");

    PutIllnessScriptsInPlace(false);
    EXPECT_EQ(m_root.ReadFile(Plain(stem)), "old\r\n");
    EXPECT_EQ(m_root.ReadFile(Plain(next)), Version(next, "hard"));
    const std::string log = m_root.ReadFile("general.txt");
    EXPECT_NE(log.find(std::string(stem) + "normalmode.txt: the file does not exist"),
              std::string::npos)
        << log;
    EXPECT_TRUE(m_ptrPlatform->ShownMessageBoxes().empty());
}

}  // namespace
}  // namespace oppelby
