/*
 * Exercises CreateGameObject, which reads a nine-line object header, picks a class by its type
 * keyword and hands the parsed lines to that object's LoadObject. The fixture registers
 * ProbeObject under "Probe" and ToolObject under "PROBE" to show that the first registration of a
 * keyword wins, and writes the hallobj.txt data file that headers reach through
 * <CurrentDirectory>. The tests then cover keyword matching, parsing and defaults, failures
 * reported through the log or a message box, the parent of children, the release of global objects
 * and the nesting limit.
 */
#include "objects/ObjectFactory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "creative/ButtonObject.h"
#include "creative/CanvasObject.h"
#include "creative/MenuObject.h"
#include "creative/PieMenuObject.h"
#include "creative/ScrollMenu.h"
#include "creative/ToolObject.h"
#include "data/ProcessSettings.h"
#include "games/BodyViewObject.h"
#include "games/PatientObject.h"
#include "games/PlanetObject.h"
#include "games/PlayAreaObject_Bkr.h"
#include "games/PlayAreaObject_Bob.h"
#include "games/PlayAreaObject_Shtr.h"
#include "games/PointSystemObject.h"
#include "games/PuzzleObject.h"
#include "games/QuestionObject.h"
#include "games/StarObject.h"
#include "games/SubgameObject.h"
#include "games/WormholeObject.h"
#include "games/shootingStar.h"
#include "logic/ScreenObject.h"
#include "objects/ObjectTables.h"
#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

// Five CRLF "nothing" lines; used as the data file of nearly every test object.
constexpr const char* kNothingData = "nothing\r\nnothing\r\nnothing\r\nnothing\r\nnothing\r\n";

// Keeps what the factory handed to its load.
class ProbeObject : public TypedGameObject {
public:
    // Keeps the arguments before the base load, so tests see exactly what the factory parsed while
    // the base still applies them.
    void LoadObject(const ObjectLoadArguments& arguments, std::int16_t& width,
                    std::int16_t& height) override {
        m_arguments = arguments;
        TypedGameObject::LoadObject(arguments, width, height);
    }
    ObjectLoadArguments m_arguments;
};

namespace fs = std::filesystem;

// Quicker than a stream for the many small files of a deep fixture.
void WriteBytes(const fs::path& path, std::string_view bytes) {
    // Binary mode keeps the callers' CRLF endings unchanged; ASSERT_NE works here because the
    // function returns void and simply returns on failure.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// Ends each line with CRLF as the headers do: {"a", "b"} gives "a\r\nb\r\n".
std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += std::string(line) + "\r\n";
    }
    return text;
}

class ObjectFactory : public testing::DataRootFixture {
protected:
    void SetUp() override {
        DataRootFixture::SetUp();
        // The two keywords differ only in case; the keyword test expects "probe" to make a
        // ProbeObject, so the second registration does not replace the first.
        RegisterObjectType<ProbeObject>("Probe");
        RegisterObjectType<ToolObject>("PROBE");
        OpenEventLog();
        // Written once per test; every header made by WriteHallHeader names this file as its data.
        m_root.WriteFile("Info/hall/hallobj.txt", kNothingData);
    }

    // A header in \Info\hall\ whose object loads hallobj.txt beside it.
    std::string WriteHallHeader(std::string_view name, std::string_view type,
                                std::string_view children = "nothing") {
        // Lines in order: type, name "obj", four numeric lines of 0, the data file, the children
        // line and an empty preferences line. The return value is the full path that Data builds.
        m_root.WriteFile("Info/hall/" + std::string(name),
                         Lines({type, "obj", "0", "0", "0", "0", "<CurrentDirectory>\\hallobj.txt",
                                children, ""}));
        return Data("\\Info\\hall\\" + std::string(name));
    }

    std::string Log() const { return m_root.ReadFile("general.txt"); }
};

// For each keyword the test expects the listed class, ObjectType spelled as written (HALL stays
// HALL), the name obj, and neither a message box nor a log line.
TEST_F(ObjectFactory, EachKeywordMakesItsClassAndStaysTheTypeAsWritten) {
    struct Case {
        const char* keyword;
        std::type_index type;
    };
    const Case cases[] = {
        {"hall", typeid(ScreenObject)},
        {"HALL", typeid(ScreenObject)},
        {"overlay", typeid(ScreenObject)},
        {"dialog", typeid(ButtonObject)},
        {"button", typeid(ButtonObject)},
        {"Invention", typeid(ButtonObject)},
        {"invention", typeid(ButtonObject)},
        {"key", typeid(ButtonObject)},
        {"canvasobject", typeid(CanvasObject)},
        {"scrollmenu", typeid(ScrollMenu)},
        {"ScrollSubMenu", typeid(ScrollMenu)},
        {"shootingStar", typeid(shootingStar)},
        {"SHOOTINGSTAR", typeid(shootingStar)},
        {"piemenu", typeid(PieMenuObject)},
        {"subgame", typeid(SubgameObject)},
        {"doctor", typeid(PatientObject)},
        {"patient", typeid(PatientObject)},
        {"menu", typeid(MenuObject)},
        {"playareablinker", typeid(PlayAreaObject_Bkr)},
        {"playareabobbler", typeid(PlayAreaObject_Bob)},
        {"playareashooter", typeid(PlayAreaObject_Shtr)},
        {"tool", typeid(ToolObject)},
        {"bodyview", typeid(BodyViewObject)},
        {"pointsystem", typeid(PointSystemObject)},
        {"puzzle", typeid(PuzzleObject)},
        {"planetobject", typeid(PlanetObject)},
        {"questionobject", typeid(QuestionObject)},
        {"starobject", typeid(StarObject)},
        {"wormholeobject", typeid(WormholeObject)},
        // A keyword registered a second time keeps its first class.
        {"probe", typeid(ProbeObject)},
    };
    // Each pass rewrites h.txt, so the header holds only the current keyword.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        GameObjectPtr object =
            CreateGameObject(WriteHallHeader("h.txt", c.keyword), nullptr, nullptr);
        ASSERT_NE(object, nullptr);
        const GameObject& created = *object;
        // typeid on the reference yields the object's dynamic class rather than GameObject.
        EXPECT_EQ(std::type_index(typeid(created)), c.type);
        EXPECT_EQ(object->ObjectType(), c.keyword);
        EXPECT_EQ(object->ObjectName(), "obj");
    }
    EXPECT_TRUE(m_ptrPlatform->ShownMessageBoxes().empty());
    EXPECT_EQ(Log(), "");
}

TEST_F(ObjectFactory, KeywordsWithoutAClassMakeNoObjectAndAreReported) {
    // The data's own keyword for no object stays one whoever registers it.
    RegisterObjectType<ToolObject>("playareasquare");
    int headers = 0;
    // A trailing space and the empty keyword fail as well, so keywords are matched as written,
    // apart from case; the counter gives each header a file of its own.
    for (const char* keyword : {"playareasquare", "PlayAreaSquare", "rocket", "hall ", ""}) {
        SCOPED_TRACE(keyword);
        const std::string header =
            WriteHallHeader("header" + std::to_string(++headers) + ".txt", keyword);
        EXPECT_EQ(CreateGameObject(header, nullptr, nullptr), nullptr);
        EXPECT_NE(
            Log().find(Reported(header) + ":1: Could not identify the object \"" + keyword + "\""),
            std::string::npos)
            << Log();
    }
    EXPECT_TRUE(m_ptrPlatform->ShownMessageBoxes().empty());
}

// The lines read: type PrObE, name lamp, depth 3.9, line four 12, width -1.5, height 32, the data
// file, the children file and preferences; a tenth line follows and is not read.
TEST_F(ObjectFactory, HandsTheHeaderToTheLoadWithPathsResolvedAgainstItsFolder) {
    auto surface = Surface::Create(2, 2, PixelFormat::Xrgb8888);
    auto parent = std::make_shared<ButtonObject>();
    m_root.WriteFile(
        "Info/hall/probe.txt",
        Lines({"PrObE", "lamp", "3.9", "12", "-1.5", "32", "<CurrentDirectory>\\hallobj.txt",
               "<CurrentDirectory>\\kids.txt", "state_on  xpos_5", "ignored"}));
    m_root.WriteFile("Info/hall/kids.txt", "");
    GameObjectPtr object = CreateGameObject(Data("\\Info\\hall\\probe.txt"), surface, parent);
    auto probe = std::dynamic_pointer_cast<ProbeObject>(object);
    ASSERT_NE(probe, nullptr);
    const ObjectLoadArguments& given = probe->m_arguments;
    EXPECT_EQ(given.objType, "PrObE");
    EXPECT_EQ(given.objName, "lamp");
    // The data file gets the full Data path, while Children keeps the root-relative form that the
    // header's folder gives.
    EXPECT_EQ(given.dataFileName, Data("\\Info\\hall\\hallobj.txt"));
    // 3.9 gives 3 and -1.5 gives -2, both the results of rounding down.
    EXPECT_EQ(given.depth, 3);
    EXPECT_EQ(given.width, -2);
    EXPECT_EQ(given.height, 32);
    EXPECT_EQ(given.Children, "\\Info\\hall\\kids.txt");
    // Preferences pass through verbatim, double space included.
    EXPECT_EQ(given.preferences, "state_on  xpos_5");
    EXPECT_EQ(given.Parent, parent);
    EXPECT_EQ(given.DrawingSurfaceNew, surface);
    // The data file in the header's folder was found and gave no frames.
    EXPECT_EQ(object->ObjectDirectory(), "\\Info\\hall\\");
    EXPECT_EQ(object->width(), 800);
    EXPECT_EQ(object->height(), 600);
    // The xpos_5 preference is applied after the load.
    EXPECT_EQ(object->xpos(), 5);
    EXPECT_TRUE(m_ptrPlatform->ShownMessageBoxes().empty());
    // The children file names no child, which a header would say with "nothing".
    EXPECT_EQ(Log(),
              "\\Info\\hall\\kids.txt: the children file is empty, so lamp has no children (a "
              "header names \"nothing\" for none)\r\n");
}

// The two headers differ only in line four, 0 against -77, and every parsed argument is expected
// to match.
TEST_F(ObjectFactory, LineFourIsReadButChangesNothing) {
    ObjectLoadArguments loaded[2];
    const char* lineFour[] = {"0", "-77"};
    for (int i = 0; i < 2; ++i) {
        m_root.WriteFile("Info/hall/probe.txt",
                         Lines({"probe", "lamp", "1", lineFour[i], "40", "30",
                                "<CurrentDirectory>\\hallobj.txt", "nothing", "xpos_9"}));
        auto probe = std::dynamic_pointer_cast<ProbeObject>(
            CreateGameObject(Data("\\Info\\hall\\probe.txt"), nullptr, nullptr));
        ASSERT_NE(probe, nullptr);
        loaded[i] = probe->m_arguments;
    }
    EXPECT_EQ(loaded[0].depth, loaded[1].depth);
    EXPECT_EQ(loaded[0].width, loaded[1].width);
    EXPECT_EQ(loaded[0].height, loaded[1].height);
    EXPECT_EQ(loaded[0].dataFileName, loaded[1].dataFileName);
    EXPECT_EQ(loaded[0].Children, loaded[1].Children);
    EXPECT_EQ(loaded[0].preferences, loaded[1].preferences);
}

// "deep" leaves the depth at 0 while "40px" still gives 40, and each failure is logged with its
// line number, 3 and 5.
TEST_F(ObjectFactory, NumbersThatDoNotParseAreReportedWithTheirLine) {
    m_root.WriteFile("Info/hall/probe.txt",
                     Lines({"probe", "lamp", "deep", "0", "40px", "30",
                            "<CurrentDirectory>\\hallobj.txt", "nothing", ""}));
    const std::string header = Data("\\Info\\hall\\probe.txt");
    auto probe = std::dynamic_pointer_cast<ProbeObject>(CreateGameObject(header, nullptr, nullptr));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->m_arguments.depth, 0);
    EXPECT_EQ(probe->m_arguments.width, 40);
    EXPECT_NE(Log().find(Reported(header) + ":3: "), std::string::npos) << Log();
    EXPECT_NE(Log().find(Reported(header) + ":5: "), std::string::npos) << Log();
}

TEST_F(ObjectFactory, AShortHeaderIsReportedOnceAndItsMissingLinesTakeDefaults) {
    m_root.WriteFile("Info/hall/short.txt", Lines({"probe", "lamp", "7"}));
    const std::string header = Data("\\Info\\hall\\short.txt");
    auto probe = std::dynamic_pointer_cast<ProbeObject>(CreateGameObject(header, nullptr, nullptr));
    ASSERT_NE(probe, nullptr);
    const ObjectLoadArguments& given = probe->m_arguments;
    EXPECT_EQ(given.objName, "lamp");
    EXPECT_EQ(given.depth, 7);
    EXPECT_EQ(given.width, 0);
    EXPECT_EQ(given.height, 0);
    // Even the default data file name goes through the same path resolution as a written one.
    EXPECT_EQ(given.dataFileName, Data("nothing"));
    EXPECT_EQ(given.Children, "nothing");
    EXPECT_EQ(given.preferences, "");
    const std::string log = Log();
    EXPECT_NE(log.find(Reported(header) + ":1: the file ends inside the object header of 9 lines"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find(Reported(header) + ":5:"), std::string::npos) << log;

    // An empty header has no type, so it makes no object.
    m_root.WriteFile("Info/hall/empty.txt", "");
    const std::string empty = Data("\\Info\\hall\\empty.txt");
    // An empty header is reported both as ending early and as an unidentified empty type.
    EXPECT_EQ(CreateGameObject(empty, nullptr, nullptr), nullptr);
    EXPECT_NE(Log().find(Reported(empty) + ":1: the file ends inside the object header"),
              std::string::npos)
        << Log();
    EXPECT_NE(Log().find(Reported(empty) + ":1: Could not identify the object \"\""),
              std::string::npos);
}

// A missing header shows one message box naming the full path and stops before any keyword lookup.
TEST_F(ObjectFactory, AMissingHeaderShowsTheFileMessageAndMakesNoObject) {
    const std::string header = Data("\\Info\\hall\\nothere.txt");
    EXPECT_EQ(CreateGameObject(header, nullptr, nullptr), nullptr);
    ASSERT_EQ(m_ptrPlatform->ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(m_ptrPlatform->ShownMessageBoxes()[0].text, "File " + header + " not found");
    EXPECT_EQ(Log().find("Could not identify"), std::string::npos) << Log();
}

TEST_F(ObjectFactory, AButtonsChildrenHaveTheButtonAsTheirParent) {
    // The children file lists lamp with an xpos_12 preference on the same line, and rocket, whose
    // type is not registered.
    m_root.WriteFile("Info/hall/kids.txt", Lines({"<CurrentDirectory>\\lamp.txt xpos_12",
                                                  "<CurrentDirectory>\\rocket.txt"}));
    m_root.WriteFile("Info/hall/lamp.txt",
                     Lines({"key", "lamp", "0", "0", "0", "0", "<CurrentDirectory>\\hallobj.txt",
                            "nothing", ""}));
    m_root.WriteFile("Info/hall/rocket.txt",
                     Lines({"rocket", "rocket", "0", "0", "0", "0",
                            "<CurrentDirectory>\\hallobj.txt", "nothing", ""}));
    auto surface = Surface::Create(2, 2, PixelFormat::Xrgb8888);
    GameObjectPtr button = CreateGameObject(
        WriteHallHeader("button.txt", "button", "<CurrentDirectory>\\kids.txt"), surface, nullptr);
    ASSERT_NE(std::dynamic_pointer_cast<ButtonObject>(button), nullptr);
    ASSERT_EQ(button->Children().Count(), 1u);  // the rocket makes no object
    GameObjectPtr lamp = button->Children().At(0).value;
    EXPECT_NE(std::dynamic_pointer_cast<ButtonObject>(lamp), nullptr);
    // Children are expected to point to the button as parent and to share its drawing surface.
    EXPECT_EQ(lamp->Parent(), button);
    EXPECT_EQ(lamp->DrawingSurface(), surface);
    EXPECT_EQ(lamp->xpos(), 12);
    // Turning the button on and off is expected to leave the child's parent as it was.
    button->TurnOn();
    EXPECT_EQ(lamp->Parent(), button);
    button->TurnOff();
    button->Release(true);
}

// A global typed tool survives Release(true) unless g_bReleasing is set, while a plain GameObject
// is released at once.
TEST_F(ObjectFactory, ATypedGlobalObjectIsReleasedForGoodOnlyAtShutdown) {
    GameObjectPtr cursor =
        CreateGameObject(WriteHallHeader("cursor.txt", "tool"), nullptr, nullptr);
    ASSERT_NE(cursor, nullptr);
    cursor->SetObjectName("cursor");
    auto plain = std::make_shared<GameObject>();
    plain->SetObjectName("pointer");
    Tables().g_cGlobalObjects.Add("cursor", cursor);
    Tables().g_cGlobalObjects.Add("pointer", plain);

    cursor->Release(true);
    EXPECT_FALSE(cursor->IsReleased());
    // The base record alone honours the final flag; the type drops it.
    plain->Release(true);
    EXPECT_TRUE(plain->IsReleased());

    // Set only around the call and cleared right after it.
    Settings().g_bReleasing = true;
    cursor->Release(true);
    Settings().g_bReleasing = false;
    EXPECT_TRUE(cursor->IsReleased());
}

// Children files chained 100,000 deep, and a global object whose own tree is
// deeper than the limit: each load stops at the limit with one report, and the
// stack never grows with the data.
TEST_F(ObjectFactory, NestingDeeperThanTheLimitIsReportedNotFollowed) {
    // Each level sits in folder level / 1000, so no directory holds more than 1000 headers and
    // 1000 children files.
    constexpr int kLevels = 100'000;
    constexpr int kPerFolder = 1000;
    const auto folderOf = [](int level) {
        return "\\Info\\deep\\" + std::to_string(level / kPerFolder) + "\\";
    };
    fs::create_directories(m_root.Path() / "Info" / "deep");
    WriteBytes(m_root.Path() / "Info" / "deep" / "data.txt", kNothingData);
    for (int level = 0; level < kLevels; ++level) {
        const std::string number = std::to_string(level);
        const fs::path folder =
            m_root.Path() / "Info" / "deep" / std::to_string(level / kPerFolder);
        if (level % kPerFolder == 0) {
            fs::create_directory(folder);
        }
        // Header oN is a probe named oN whose children file kN.txt lists the header of level N +
        // 1, so following the whole chain would go 100,000 objects deep.
        WriteBytes(folder / ("o" + number + ".txt"),
                   "probe\r\no" + number + "\r\n0\r\n0\r\n0\r\n0\r\n\\Info\\deep\\data.txt\r\n" +
                       folderOf(level) + "k" + number + ".txt\r\n\r\n");
        WriteBytes(folder / ("k" + number + ".txt"),
                   folderOf(level + 1) + "o" + std::to_string(level + 1) + ".txt\r\n");
    }
    GameObjectPtr top = CreateGameObject(Data("\\Info\\deep\\0\\o0.txt"), nullptr, nullptr);
    ASSERT_NE(top, nullptr);
    // The tree stops at exactly kMaxObjectNesting levels, and the report names the header of the
    // first level refused.
    EXPECT_EQ(TreeLevels(top), kMaxObjectNesting);
    EXPECT_NE(Log().find("o" + std::to_string(kMaxObjectNesting) + ".txt: objects nest deeper"),
              std::string::npos)
        << Log().substr(0, 2000);
    top->Release(true);

    GameObjectPtr global = std::make_shared<GameObject>();
    GameObjectPtr inner = global;
    // The global plus kMaxObjectNesting - 1 nested children makes kMaxObjectNesting levels; under
    // holder that becomes one more than the limit, so the child is expected to be refused.
    for (std::size_t level = 1; level < kMaxObjectNesting; ++level) {
        auto child = std::make_shared<GameObject>();
        child->SetObjectName("g" + std::to_string(level));
        inner->Children().Add(child->ObjectName(), child);
        inner = child;
    }
    Tables().g_cGlobalObjects.Add("tower", global);
    // A GlobalObject_ line in a children file refers to the global object registered under that
    // name.
    m_root.WriteFile("Info/hall/kids.txt", "GlobalObject_tower\r\n");
    GameObjectPtr holder = CreateGameObject(
        WriteHallHeader("holder.txt", "probe", "<CurrentDirectory>\\kids.txt"), nullptr, nullptr);
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->Children().Empty());
    EXPECT_NE(Log().find("kids.txt:1: the global object"), std::string::npos)
        << Log().substr(0, 2000);
    holder->Release(true);
}

}  // namespace
}  // namespace oppelby
