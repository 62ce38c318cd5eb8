// The data checker on the fixture title: clean as it stands, each small
// damage reported where the author can find it, nothing written into the
// data folder, and no data at all that makes it crash.
#include "tools/DataCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "app/CommandLine.h"
#include "app/DataCheckRun.h"
#include "app/EngineScope.h"
#include "data/DataReport.h"
#include "data/ProcessSettings.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "render/GraphicsMode.h"
#include "render/GraphicsState.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

using testing::TempDataRoot;
namespace fs = std::filesystem;

// Splits on '\n' only. A last line without a newline is still kept, a trailing newline adds no
// empty line, and empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The formatted report always ends with the summary line, so dropping the last line leaves only
// the problem lines. The clean run expects "The data check found no problems.\n", so a clean run
// yields an empty list here.
std::vector<std::string> ProblemLines(const DataCheckResult& result) {
    std::vector<std::string> lines = Lines(FormatDataCheckReport(result));
    lines.pop_back();  // the summary
    return lines;
}

// Every file under the root with its bytes.
std::map<std::string, std::string> Snapshot(const TempDataRoot& root) {
    // Keys are paths relative to the root, so two snapshots compare equal exactly when the same
    // files hold the same bytes, whatever order the directory walk visits them in.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root.Path())) {
        if (entry.is_regular_file()) {
            const std::string relative = fs::relative(entry.path(), root.Path()).string();
            files[relative] = root.ReadFile(relative);
        }
    }
    return files;
}

// A status of -1 means the pipe could not be opened or the program did not exit normally. The real
// exit codes compared in these tests are 0 and 1.
struct ProgramRun {
    int status = -1;
    std::string output;
};

ProgramRun RunProgram(const std::string& arguments) {
    ProgramRun run;
    // "2>&1" sends standard error into the pipe as well, so the expected output covers everything
    // the program prints.
    const std::string command = std::string(MARROWICK_EXECUTABLE) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    // Reads in 4096-byte chunks until fread returns 0, at end of output or on an error, so output
    // of any length is collected whole.
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        run.output.append(buffer, got);
    }
    const int status = pclose(pipe);
    // WEXITSTATUS is taken only when WIFEXITED holds. A program killed by a signal therefore gives
    // -1 instead of a number that could be mistaken for an exit code.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A copy of the fixture title, with the small edits the damages make.
class TitleCopy {
public:
    // Each copy gets its own temporary root holding the whole fixture title, so one damage never
    // reaches another case or the fixture itself.
    TitleCopy() { m_root.CopyFixtureTree("title"); }

    const fs::path& Path() const { return m_root.Path(); }
    const TempDataRoot& Root() const { return m_root; }

    // Replaces the first occurrence of a text in a file.
    void Replace(const std::string& file, const std::string& from, const std::string& to) const {
        std::string bytes = m_root.ReadFile(file);
        const std::size_t at = bytes.find(from);
        // On failure ASSERT_NE returns from this void method before the write, so the file is left
        // as it was and the message names the missing text and the file.
        ASSERT_NE(at, std::string::npos) << from << " in " << file;
        // std::string::replace changes the bytes in place and returns them, so the edited text is
        // written in one step.
        m_root.WriteFile(file, bytes.replace(at, from.size(), to));
    }
    void Append(const std::string& file, const std::string& text) const {
        m_root.WriteFile(file, m_root.ReadFile(file) + text);
    }
    void Write(const std::string& file, const std::string& bytes) const {
        m_root.WriteFile(file, bytes);
    }
    // fs::remove returns false when nothing was removed, so deleting a file the title lacks fails
    // the test instead of passing unnoticed.
    void Delete(const std::string& file) const { ASSERT_TRUE(fs::remove(m_root.Path() / file)); }

private:
    TempDataRoot m_root;
};

// The checks run inside a test's own engine scope, as a check started from a
// running game would.
class DataCheckTest : public ::testing::Test {
protected:
    // Each test constructs its own engine scope, and the data check runs inside it.
    EngineScope m_scope;
};

// Beyond a clean result, the run must leave the data root byte for byte as it was. It must also
// restore every piece of process state it touched: the application path, the current platform, the
// problem sink, the DirectX flag and the back surface format.
TEST_F(DataCheckTest, TheFixtureTitleIsCleanAndStaysUntouched) {
    const TitleCopy title;
    const auto before = Snapshot(title.Root());
    // Non-default values are set before the check, so the expectations below can tell a restore of
    // these values from a reset to defaults.
    Settings().g_bUseDirectX = false;
    SetBackSurfaceDepth(16);
    const std::string rootBefore = Settings().g_strAppPath;
    Platform* platformBefore = &CurrentPlatform();

    const DataCheckResult result = RunDataCheck(title.Path());

    EXPECT_THAT(ProblemLines(result), ::testing::IsEmpty());
    EXPECT_EQ(result.ExitStatus(), 0);
    EXPECT_EQ(FormatDataCheckReport(result), "The data check found no problems.\n");
    EXPECT_EQ(Snapshot(title.Root()), before);
    EXPECT_EQ(Settings().g_strAppPath, rootBefore);
    EXPECT_EQ(&CurrentPlatform(), platformBefore);
    // The check must take down its problem sink; otherwise later engine code would still send its
    // problems there.
    EXPECT_FALSE(DataProblemsGoToSink());
    EXPECT_FALSE(Settings().g_bUseDirectX);
    EXPECT_EQ(Graphics().g_backSurfaceFormat, PixelFormat::Rgb565);
}

// Runs the real executable twice on one copy. The clean run exits 0 and prints only the summary.
// After the play button picture is deleted, the run exits 1 and prints exactly one problem line
// followed by the summary in the singular, "1 problem".
TEST(DataCheckProgram, ChecksTheTitleWithoutWritingAnything) {
    const TitleCopy title;
    const auto before = Snapshot(title.Root());
    const ProgramRun clean = RunProgram("--check-data --root " + title.Path().string());
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.output, "The data check found no problems.\n");
    EXPECT_EQ(Snapshot(title.Root()), before);

    title.Delete("Info/introscreen/playbutton.bmp");
    const ProgramRun broken = RunProgram("--check-data --root " + title.Path().string());
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.output,
              "\\Info\\introscreen\\introscreenobj.txt:0: The picture "
              "\\Info\\introscreen\\playbutton.bmp does not exist\n"
              "The data check found 1 problem.\n");
}

// "--check-data" sets checkData, and leaving it out leaves checkData false. Combined with
// "--headless" and any of walk, trace, replay or record, parsing yields no options at all.
TEST(DataCheckCommandLine, TakesOnlyTheDataRoot) {
    CommandLineParse parse = ParseCommandLine({"--check-data", "--root", "/data"});
    ASSERT_TRUE(parse.options);
    EXPECT_TRUE(parse.options->checkData);
    EXPECT_FALSE(ParseCommandLine({"--root", "/data"}).options->checkData);
    for (const char* other : {"--walk", "--trace", "--replay", "--record"}) {
        EXPECT_FALSE(ParseCommandLine({"--check-data", "--headless", other, "x"}).options) << other;
    }
}

// An object of the type on the tool room, whose data file's fifth line is given.
void AddToToolRoom(const TitleCopy& title, const std::string& type, const std::string& name,
                   const std::string& fifthLine) {
    // The object file holds the type, the name, the four numbers 0, 0, 100 and 100, the data file
    // path, "nothing" for children and a blank line. Lines end in CRLF like the title's own files,
    // and the object is then appended to the tool room's children list.
    title.Write("Info/floor1empty1/" + name + "obj.txt",
                type + "\r\n" + name + "\r\n0\r\n0\r\n100\r\n100\r\n<CurrentDirectory>\\" + name +
                    "data.txt\r\nnothing\r\n\r\n");
    title.Write("Info/floor1empty1/" + name + "data.txt",
                "nothing\r\nnothing\r\nnothing\r\nnothing\r\n" + fifthLine + "\r\n");
    title.Append("Info/floor1empty1/children.txt", "<CurrentDirectory>\\" + name + "obj.txt\r\n");
}

// One damage case: a label for the failure trace, an edit applied to a fresh title copy, and the
// start of one report line that must appear.
struct Damage {
    const char* what;
    std::function<void(const TitleCopy&)> apply;
    const char* expected;  // the start of one line of the report
};

// Every case must turn a clean title into a failing check (exit status 1) with at least one
// problem line that starts with the case's expected text. Contains lets other problem lines appear
// alongside it.
TEST_F(DataCheckTest, EachDamageIsReportedWhereItIs) {
    const std::string playbutton = "Info/introscreen/playbutton";
    const std::string click = playbutton + "click.txt";
    const std::string frames = playbutton + "frames.txt";
    const std::string scripts = "Info/GlobalReferences/scripts/";
    const Damage damages[] = {
        {"a picture deleted", [&](const TitleCopy& t) { t.Delete(playbutton + ".bmp"); },
         "\\Info\\introscreen\\introscreenobj.txt:0: The picture "
         "\\Info\\introscreen\\playbutton.bmp does not exist"},
        {"a loading percentage that is none",
         [](const TitleCopy& t) { t.Write("Info/TimeToLoad.txt", "10\r\nhalf\r\n"); },
         "\\Info\\TimeToLoad.txt:2: \"half\" is not a whole number from 0 to 100"},
        {"a loading percentage that runs back",
         [](const TitleCopy& t) { t.Write("Info/TimeToLoad.txt", "10\r\n40\r\n30\r\n"); },
         "\\Info\\TimeToLoad.txt:3: 30 is less than the line before; the bar would run back"},
        {"a picture that is no bitmap",
         [&](const TitleCopy& t) { t.Write(playbutton + ".bmp", "GIF89a"); },
         "\\Info\\introscreen\\playbutton.bmp:0: the picture is not a Windows bitmap"},
        {"a state naming a missing animation state",
         [](const TitleCopy& t) {
             // Replace changes only the first "stand\r\n" in the file, so only the state that
             // names it is damaged.
             t.Replace("Info/GlobalReferences/Doctor/doctorstates.txt", "stand\r\n", "sit\r\n");
         },
         "\\Info\\GlobalReferences\\Doctor\\doctorstates.txt:0: the state \"default\" of doctor "
         "names the animation state \"sit\", which it does not have"},
        {"a state naming a missing script",
         [](const TitleCopy& t) {
             t.Replace("Info/Common/clickstates.txt", "click\r\n", "clack\r\n");
         },
         "\\Info\\Common\\clickstates.txt:0: the state \"default\" of playbutton names the script "
         "\"clack\", which it does not have"},
        {"a frame outside its sheet",
         [&](const TitleCopy& t) { t.Replace(frames, "virtual", "nothing"); },
         "\\Info\\introscreen\\playbuttonframes.txt:1: the frame \"solid\" (200 x 100 at 0, 0) "
         "reaches outside its picture of 1 x 1 pixels"},
        {"stable+0 on an X line",
         [&](const TitleCopy& t) { t.Replace(frames, "stable", "stable+0"); },
         "\\Info\\introscreen\\introscreenobj.txt:0: Error: Cannot have the line 'stable+0'"},
        {"cs_ to a screen that does not exist",
         [&](const TitleCopy& t) { t.Replace(click, "cs_floor1hall1", "cs_floor9hall9"); },
         "\\Info\\introscreen\\playbuttonclick.txt:4: \"cs_floor9hall9\" changes to the screen "
         "\"floor9hall9\", which the screens file does not name"},
        {"toscreen_ to a screen that does not exist",
         [&](const TitleCopy& t) {
             t.Replace(click, "cs_floor1hall1", "toscreen_hall9_showobj_x");
         },
         "\\Info\\introscreen\\playbuttonclick.txt:4: \"toscreen_hall9_showobj_x\" is sent to the "
         "screen \"hall9\", which the screens file does not name"},
        {"a pointer that is no global object",
         [&](const TitleCopy& t) { t.Replace(click, "cs_floor1hall1", "cursor_magnifier"); },
         "\\Info\\introscreen\\playbuttonclick.txt:4: \"cursor_magnifier\" asks for the global "
         "object \"magnifiercursor\""},
        {"a tool added to the tool box as a plain child",
         [&](const TitleCopy& t) {
             t.Replace(click, "cs_floor1hall1", "toscreen_tools_addchild_handtool");
         },
         "\\Info\\introscreen\\playbuttonclick.txt:4: \"toscreen_tools_addchild_handtool\" is "
         "passed up by every screen, as \"handtool\" holds \"tool\"; a tool joins the tool box "
         "with addglobalobj"},
        {"a doctor's state that does not exist",
         [&](const TitleCopy& t) {
             t.Replace(click, "cs_floor1hall1", "toobj_doctor_runstate_dance");
         },
         "\\Info\\introscreen\\playbuttonclick.txt:4: \"toobj_doctor_runstate_dance\" names the "
         "state \"dance\", which the doctor does not have"},
        {"a change to a state the object lacks",
         [&](const TitleCopy& t) { t.Replace(click, "mtp cs_floor1hall1", "change open"); },
         "\\Info\\introscreen\\playbuttonclick.txt:4: \"change open\" names the state \"open\", "
         "which playbutton does not have"},
        {"a script block never closed",
         [&](const TitleCopy& t) { t.Replace(click, "endif\r\nend\r\n", "endif\r\n"); },
         "\\Info\\introscreen\\playbuttonclick.txt:1: the script ends before the block begun here "
         "is closed by \"end\""},
        {"a bad number",
         [](const TitleCopy& t) {
             // The first "800" in the object file is on its fifth line. 80000 lies outside the
             // signed 16-bit range that the report quotes.
             t.Replace("Info/introscreen/introscreenobj.txt", "800", "80000");
         },
         "\\Info\\introscreen\\introscreenobj.txt:5: \"80000\" is beyond -32768..32767"},
        {"a duplicate child name",
         [](const TitleCopy& t) {
             // Appending the play button's object file again gives the children list a second line
             // that yields the name "playbutton" a second time.
             t.Append("Info/introscreen/children.txt", "<CurrentDirectory>\\playbuttonobj.txt\r\n");
         },
         "\\Info\\introscreen\\children.txt:2: a second child is named \"playbutton\""},
        {"a children file naming its own screen",
         [](const TitleCopy& t) {
             t.Append("Info/introscreen/children.txt",
                      "\\Info\\introscreen\\introscreenobj.txt\r\n");
         },
         "\\Info\\introscreen\\introscreenobj.txt:0: a children file names this object inside "
         "itself"},
        {"a missing global object",
         [](const TitleCopy& t) {
             t.Replace("Info/floor1hall1/children.txt", "GlobalObject_doctor",
                       "GlobalObject_doktor");
         },
         "\\Info\\floor1hall1\\children.txt:5: no global object is named by "
         "\"GlobalObject_doktor\""},
        {"a missing global picture",
         [](const TitleCopy& t) {
             t.Replace("Info/Common/whiteanim.txt", "globalpicture_whitebutton",
                       "globalpicture_blackbutton");
         },
         "\\Info\\floor1door1\\floor1door1obj.txt:0: No global picture is named blackbutton"},
        {"a missing global sound",
         [](const TitleCopy& t) {
             t.Replace("Info/elevator/elevatorsounds.txt", "elevatorhum", "elevatorhumm");
         },
         "\\Info\\elevator\\elevatorsounds.txt:1: no global sound is named \"elevatorhumm\""},
        {"a missing global script",
         [](const TitleCopy& t) {
             t.Replace("Info/GlobalReferences/Tools/toolscripts.txt", "toolpick", "toolpeck");
         },
         "\\Info\\GlobalReferences\\Tools\\toolscripts.txt:1: there is no global script "
         "\"toolpeck\""},
        {"a missing file", [](const TitleCopy& t) { t.Delete("Info/introscreen/screendata.txt"); },
         "\\Info\\introscreen\\introscreenobj.txt:0: File \\Info\\introscreen\\screendata.txt not "
         "found"},
        {"a cut-off file",
         [](const TitleCopy& t) {
             t.Write("Info/introscreen/screendata.txt", "\\Info\\Common\\plainstates.txt\r\n");
         },
         "\\Info\\introscreen\\screendata.txt:1: the file ends inside the object data file's five "
         "lines"},
        {"an empty state file",
         [](const TitleCopy& t) { t.Write("Info/Common/plainstates.txt", ""); },
         "\\Info\\Common\\plainstates.txt:0: the state file is empty, so introscreen has no "
         "states; write \"nothing\" for an object without states"},
        {"an empty script file", [&](const TitleCopy& t) { t.Write(click, "\r\n"); },
         "\\Info\\introscreen\\playbuttonclick.txt:0: the script file is empty, so the script "
         "does nothing"},
        {"an action line of no verb",
         [&](const TitleCopy& t) { t.Replace(click, "mtp cs_floor1hall1", "go cs_floor1hall1"); },
         "\\Info\\introscreen\\playbuttonclick.txt:4: \"go\" is no action (mtp, change, "
         "runstate, runsound or showtype); the line does nothing"},
        {"an empty stamp list",
         [](const TitleCopy& t) {
             t.Write("Info/GlobalReferences/Buttons/Stamps/StampData.txt", "\r\n");
         },
         "\\Info\\GlobalReferences\\Buttons\\Stamps\\StampData.txt:0: the file is empty, so it "
         "adds no pens or stamps"},
        {"a header the screens file names twice",
         [](const TitleCopy& t) {
             t.Append("Info/screens.txt", "\\Info\\introscreen\\introscreenobj.txt\r\n");
         },
         "\\Info\\screens.txt:11: a second screen is named \"introscreen\""},
        {"a missing object sound",
         [](const TitleCopy& t) {
             t.Delete("Info/GlobalReferences/Doctor/sounds/helpelevator.wma");
         },
         "\\Info\\GlobalReferences\\Doctor\\doctorsounds.txt:14: the sound file "
         "\\Info\\GlobalReferences\\Doctor\\sounds\\helpelevator.wma does not exist"},
        {"a sound that is not audio",
         [](const TitleCopy& t) {
             t.Write("Info/GlobalReferences/Doctor/sounds/toomany.wma", "not a sound");
         },
         "\\Info\\GlobalReferences\\Doctor\\sounds\\toomany.wma:0: the sound cannot be played: "},
        {"a global sound that is not audio",
         [](const TitleCopy& t) {
             // 64 bytes of 'x', long enough that the check must try to decode the file as sound.
             // The expected text ends at the colon, so the decoder's own message is left open.
             t.Write("Info/GlobalReferences/Sounds/fanfare.wma", std::string(64, 'x'));
         },
         "\\Info\\GlobalReferences\\Sounds\\fanfare.wma:0: the sound cannot be played: "},
        {"a missing safemode version",
         [&](const TitleCopy& t) {
             t.Delete(scripts + "CatHatBobblerpatientillnessstatesafemode.txt");
         },
         "\\Info\\GlobalReferences\\scripts\\CatHatBobblerpatientillnessstatesafemode.txt:0: the "
         "file does not exist: start-up has no version for \"Easy\" to copy over "
         "\\Info\\GlobalReferences\\scripts\\CatHatBobblerpatientillnessstate.txt"},
        {"a malformed illness script version",
         [&](const TitleCopy& t) {
             t.Write(scripts + "DogCollarShooterpatientillnessstatenormalmode.txt",
                     "begin\r\nchange normal\r\n");
         },
         "\\Info\\GlobalReferences\\scripts\\DogCollarShooterpatientillnessstatenormalmode.txt:1: "
         "the script ends before the block"},
        {"a frame height of -1",
         [](const TitleCopy& t) {
             t.Replace("Info/floor1door1/backbuttonframes.txt", "100\r\n80\r\n", "100\r\n-1\r\n");
         },
         "\\Info\\floor1door1\\backbuttonframes.txt:8: the frame \"solid\" is 100 x -1 pixels"},
        {"a script with lines ended by CR alone",
         [](const TitleCopy& t) {
             t.Write("Info/floor1door1/backbuttonclick.txt",
                     "begin\rif action = not*\relseif action = *mouseclick\rmtp screenprevious\r"
                     "endif\rend\r");
         },
         "\\Info\\floor1door1\\backbuttonclick.txt:1: a line ends in a carriage return alone"},
        {"text before the verb of an action line",
         [](const TitleCopy& t) {
             t.Replace("Info/floor1door1/backbuttonclick.txt", "mtp screenprevious",
                       "x mtp screenprevious");
         },
         "\\Info\\floor1door1\\backbuttonclick.txt:4: \"x\" stands before \"mtp\""},
        {"a data file whose lines are swapped so the object has no states",
         [](const TitleCopy& t) {
             t.Write(
                 "Info/floor1door1/whitebuttondata.txt",
                 "nothing\r\n\\Info\\Common\\whiteanim.txt\r\n\\Info\\Common\\clickstates.txt\r\n"
                 "\\Info\\Common\\clickscripts.txt\r\nnothing\r\n");
         },
         "\\Info\\floor1door1\\whitebuttondata.txt:1: the object backbutton has scripts but no "
         "state file"},
        {"an empty children file",
         [](const TitleCopy& t) { t.Write("Info/floor1door1/children.txt", ""); },
         "\\Info\\floor1door1\\children.txt:0: the children file is empty"},
        {"a painting that is no bitmap",
         [](const TitleCopy& t) { t.Write("Info/GlobalReferences/Canvas/room.bmp", "hello"); },
         "\\Info\\GlobalReferences\\Canvas\\room.bmp:0: the painting cannot be used, it is not "
         "a bitmap"},
        {"a pen picture of no pixels",
         [](const TitleCopy& t) {
             // Builds 54 bytes that begin with "BM" and are zero everywhere except the three bytes
             // set below. The expected line stops after "the bitmap ", so the rest of the message
             // is not fixed.
             std::string header = "BM";
             header += std::string(52, '\0');
             header[14] = 40;
             header[26] = 1;
             header[28] = 24;
             t.Write("Info/GlobalReferences/Buttons/Pens/redpen.bmp", header);
         },
         "\\Info\\GlobalReferences\\Buttons\\Pens\\PenData.txt:1: the bitmap "},
        {"a scroll menu option that is no number",
         [](const TitleCopy& t) { AddToToolRoom(t, "scrollmenu", "menu", "startx_ten"); },
         "\\Info\\floor1empty1\\menudata.txt:5: the scroll menu option \"startx_ten\": "},
        {"a scroll menu option of no known name",
         [](const TitleCopy& t) { AddToToolRoom(t, "scrollmenu", "menu", "NumItem_4"); },
         "\\Info\\floor1empty1\\menudata.txt:5: \"NumItem_4\" is no scroll menu option"},
        {"a painting room without the pens' pointers",
         [](const TitleCopy& t) { AddToToolRoom(t, "canvasobject", "room", "nothing"); },
         "\\Info\\globalgameobjects.txt:0: no global object is named \"redcursor\", the "
         "pointer the canvas shows for the pen \"red\""},
    };
    // SCOPED_TRACE puts the case's label on any failure inside the loop, because the expected text
    // alone does not always show which edit caused it.
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // A fresh copy for each case, so the damages never add up and each report comes from its
        // own edit alone.
        const TitleCopy title;
        damage.apply(title);
        const DataCheckResult result = RunDataCheck(title.Path());
        EXPECT_EQ(result.ExitStatus(), 1);
        EXPECT_THAT(ProblemLines(result),
                    ::testing::Contains(::testing::StartsWith(damage.expected)));
    }
}

// Start-up writes them from their versions; an object may name one already.
TEST_F(DataCheckTest, ThePlainIllnessScriptsNeedNotExistYet) {
    // After "globalscript_toolpick" and its "-", the edit adds two more "-" lines, "illness" and a
    // reference to CatHatBobblerpatientillnessstate.txt, a plain script the title does not hold.
    // The check must still report nothing.
    const TitleCopy title;
    title.Replace("Info/GlobalReferences/Tools/toolscripts.txt", "globalscript_toolpick\r\n-",
                  "globalscript_toolpick\r\n-\r\n-\r\nillness\r\n"
                  "<GlobalDirectory>\\scripts\\CatHatBobblerpatientillnessstate.txt");
    EXPECT_THAT(ProblemLines(RunDataCheck(title.Path())), ::testing::IsEmpty());
}

// A shooter screen added to the fixture title, whose cell list, formation
// file and play button are wanting: the play area reads them only when it is
// turned on, the checker at once.
TEST_F(DataCheckTest, APlayAreasFilesAndObjectsAreChecked) {
    // Builds a subgame screen "shootergame" whose one child is a playareashooter object named
    // "playarea". Neither of the two has a "Play1" child.
    const TitleCopy title;
    // Writes an object file header with the type, the name, four zeros for position and size, the
    // object's own data file and the given children entry, with CRLF line endings.
    const auto header = [](const char* type, const char* name, const char* children) {
        return std::string(type) + "\r\n" + name + "\r\n0\r\n0\r\n0\r\n0\r\n<CurrentDirectory>\\" +
               name + "data.txt\r\n" + children + "\r\n\r\n";
    };
    // Naming the new object file in the screens list is what makes the checker visit the shooter
    // screen at all.
    title.Append("Info/screens.txt", "\\Info\\shootergame\\shootergameobj.txt\r\n");
    title.Write("Info/shootergame/shootergameobj.txt",
                header("subgame", "shootergame", "<CurrentDirectory>\\children.txt"));
    title.Write("Info/shootergame/shootergamedata.txt",
                "nothing\r\nnothing\r\nnothing\r\nnothing\r\nnothing\r\n");
    title.Write("Info/shootergame/children.txt", "<CurrentDirectory>\\playareaobj.txt\r\n");
    title.Write("Info/shootergame/playareaobj.txt",
                header("playareashooter", "playarea", "nothing"));
    title.Write("Info/shootergame/playareadata.txt",
                "nothing\r\nnothing\r\nnothing\r\nnothing\r\nnothing\r\n"
                "<CurrentDirectory>\\cells.txt\r\n");
    // The fourth line of the cell file names the cell list. The list names ship, enemy and shot,
    // none of which is written, and the expected report names ship.txt as missing.
    title.Write("Info/shootergame/cells.txt",
                "-\r\n-\r\n-\r\n<CurrentDirectory>\\celllist.txt\r\n-\r\n-\r\n");
    title.Write("Info/shootergame/celllist.txt",
                "<CurrentDirectory>\\ship.txt\r\n<CurrentDirectory>\\enemy.txt\r\n"
                "<CurrentDirectory>\\shot.txt\r\n");
    // The first line holds the point 900 50, past the 800-pixel width, and ends in "*". The second
    // line carries on with "200 60" and has no line end, which gives the "* 200" report.
    title.Write("Info/shooterdata.txt", "100 50 900 50 *\r\n200 60");

    const std::vector<std::string> problems = ProblemLines(RunDataCheck(title.Path()));
    // The shooterdata expectations spell the folder in lower case, and HasSubstr compares case by
    // case, so these strings must match the report's spelling exactly.
    for (const char* expected :
         {"\\Info\\shootergame\\ship.txt:0: the cell data file of the play area playarea does "
          "not exist",
          "\\info\\shooterdata.txt:1: the point 900 50 lies outside the 800 x 600 field",
          "\\info\\shooterdata.txt:1: \"* 200\" runs over a line break",
          "shootergameobj.txt:0: The play area playarea shows the object \"Play1\" of "
          "shootergame, which has none of that name"}) {
        // Each expected text only has to occur in some problem line; order and any further
        // problems do not matter.
        EXPECT_THAT(problems, ::testing::Contains(::testing::HasSubstr(expected)));
    }
}

}  // namespace
}  // namespace oppelby
