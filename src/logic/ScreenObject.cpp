/*
 * Implements the hall and overlay screens. On load, the fifth line of a screen's data file may add
 * a global hot-spot object as a child. The screen named "tools" acts as the tool box: after every
 * turn-on, child change or scroll message it lays its tool children out in one row. Once there are
 * many children it shows a window of six tools, starting at m_nFirstTool, between two arrows.
 * HandleMessage tests rows in order against the whole message text. Those rows scroll the window,
 * remove tools, answer add-child queries, add global children, or pass tool and subgame messages
 * up to the parent.
 */
#include "logic/ScreenObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/NumberRules.h"
#include "core/RandomService.h"
#include "core/SplitMessage.h"
#include "core/StringFunctions.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/RecordReader.h"
#include "objects/ObjectTables.h"

namespace oppelby {
namespace {

// The line is counted from 1 and is also the line number given in reports.
constexpr int kHotSpotLine = 5;
// The tool box row: where the first tool sits, the step between tools, and how
// many fit between the scroll arrows.
constexpr int kToolRowY = 500;
constexpr int kFirstToolX = 60;
constexpr int kToolStep = 85;
constexpr int kToolsShown = 6;
// The first non-tool child sits at x 15 and each later one at 570 plus 50 times its index, so the
// second is at 620.
constexpr int kLeftArrowX = 15;
constexpr int kRightArrowX = 570;
constexpr int kArrowStep = 50;
// With this many children or more the tools no longer fit and the arrows appear.
constexpr std::size_t kScrollingChildren = 9;
// A query is answered "too many" only above this count, so exactly 11 children still gets a yes.
constexpr std::size_t kMostChildren = 11;

bool IsTool(const GameObject& object) {
    return EqualsIgnoreCase(object.ObjectType(), "tool");
}

void Place(GameObject& object, int x) {
    // x saturates to the int16 range, and every placed child shares the same row y.
    object.SetXpos(SaturateInt16(std::int64_t{x}));
    object.SetYpos(static_cast<std::int16_t>(kToolRowY));
    object.SetVisible(true);
}

}  // namespace

void ScreenObject::LoadObject(const ObjectLoadArguments& arguments, std::int16_t& width,
                              std::int16_t& height) {
    // The hot-spot goes into the children before the base load runs.
    AddRandomHotSpot(arguments.dataFileName);
    TypedGameObject::LoadObject(arguments, width, height);
    // The name test ignores case; every other screen returns from LayoutTools at once.
    m_bIsToolBox = EqualsIgnoreCase(ObjectName(), "tools");
}

void ScreenObject::AddRandomHotSpot(std::string_view dataFileName) {
    // A missing data file is the base load's to report.
    if (!FileExists(dataFileName)) {
        return;
    }
    RecordReader file{std::string(dataFileName)};
    std::optional<DataLine> read;
    // After the loop, read holds the fifth line. A file shorter than five lines adds nothing and
    // reports nothing.
    for (int number = 1; number <= kHotSpotLine; ++number) {
        read = file.NextLine();
        if (!read) {
            return;
        }
    }
    const std::string& line = read->text;
    if (!ContainsIgnoreCase(line, "randomhotspot")) {
        return;
    }
    // Word 0 is the keyword and words 1 and 2 are the two names, so at least three words are
    // needed.
    const std::vector<std::string> words = SplitMessage(TrimSpaces(line));
    // The draw is made so the random sequence stays as the title expects, but
    // the second name is the one every screen has always shown.
    [[maybe_unused]] const double draw = Random().Next();
    if (words.size() < 3) {
        ReportDataProblem(dataFileName, kHotSpotLine,
                          "\"" + line + "\" names fewer than two hot-spots; none is added");
        return;
    }
    GameObjectPtr hotSpot = FindGlobalObject(words[2]);
    if (!hotSpot) {
        ReportDataProblem(dataFileName, kHotSpotLine,
                          "no global hot-spot object is named \"" + words[2] + "\"");
        return;
    }
    // The hot-spot goes straight into the child list, not through AddChildObject, so no parent is
    // set and no layout runs here.
    Children().Add(hotSpot->ObjectName(), hotSpot);
}

void ScreenObject::TurnOn() {
    TypedGameObject::TurnOn();
    LayoutTools();
}

void ScreenObject::AddChildObject(const GameObjectPtr& newObject) {
    TypedGameObject::AddChildObject(newObject);
    LayoutTools();
}

void ScreenObject::RemoveChild(std::string_view Name) {
    TypedGameObject::RemoveChild(Name);
    LayoutTools();
}

void ScreenObject::LayoutTools() {
    if (!m_bIsToolBox) {
        return;
    }
    const std::vector<ObjectList::Entry> children = Children().Snapshot();
    // All children count here, arrows included. For example, 7 tools plus 2 arrows make 9 children
    // and turn scrolling on.
    const bool scrolling = children.size() >= kScrollingChildren;
    int tool = 0;
    int arrow = 0;
    for (const auto& entry : children) {
        GameObject& child = *entry.value;
        if (!IsTool(child)) {
            // Without scrolling the arrows have no use and are hidden.
            if (!scrolling) {
                child.SetVisible(false);
            } else {
                Place(child, arrow == 0 ? kLeftArrowX : kRightArrowX + kArrowStep * arrow);
                ++arrow;
            }
            continue;
        }
        // A tool's slot is its place in the window. With m_nFirstTool at 2, tool 4 takes slot 2 at
        // x 60 + 85 × 2 = 230, and tools 0 and 1 are hidden.
        const int slot = scrolling ? tool - m_nFirstTool : tool;
        // Without scrolling, each tool is placed in order with no limit of six, which fits because
        // there are at most eight children.
        if (!scrolling || (slot >= 0 && slot < kToolsShown)) {
            Place(child, kFirstToolX + kToolStep * slot);
        } else {
            child.SetVisible(false);
        }
        ++tool;
    }
}

void ScreenObject::HandleMessage(const Message& message, const GameObjectPtr& child,
                                 bool& verifyMode, bool& isValid) {
    // The rows look at the whole message, not only at its first word.
    const auto contains = [&message](std::string_view part) {
        // Matching anywhere in the text makes the order of the rows matter. An add-child or
        // remove-children message whose text contains "tool" is caught by the parent row first,
        // and "addchild?" must come before the plain "addchild" row.
        return ContainsIgnoreCase(message.Text(), part);
    };
    const auto is = [&message](std::string_view word) {
        // Only a one-word message matches, so "inctoolcounter" with any argument falls through to
        // the later rows.
        return message.WordCount() == 1 && EqualsIgnoreCase(message.Word(0), word);
    };
    const bool namedTools = EqualsIgnoreCase(ObjectName(), "tools");
    if (contains("addglobalobj")) {
        TypedGameObject::HandleMessage(message, child, verifyMode, isValid);
        if (m_bIsToolBox) {
            // The newest tools come into view.
            if (Children().Count() > 7) {
                // The count includes non-tool children. For example, 10 children set the first
                // shown tool to 2.
                m_nFirstTool = SaturateInt16(static_cast<std::int64_t>(Children().Count()) - 8);
            }
            LayoutTools();
        }
    } else if (is("inctoolcounter")) {
        // For example, with 10 children, each step moves the window one place until m_nFirstTool
        // reaches 5, after which 10 < 5 + 6 stops it.
        if (Children().Count() >= static_cast<std::size_t>(m_nFirstTool) + kToolsShown) {
            m_nFirstTool = SaturateInt16(std::int64_t{m_nFirstTool} + 1);
        }
        LayoutTools();
    } else if (is("dectoolcounter")) {
        if (m_nFirstTool > 0) {
            // The window never scrolls below the first tool.
            m_nFirstTool = static_cast<std::int16_t>(m_nFirstTool - 1);
        }
        LayoutTools();
    } else if ((contains("tool") && !contains("removeobj") && !contains("runscript") &&
                !contains("toobj")) ||
               contains("subgame")) {
        // These messages are passed to the parent and not handled on this screen.
        NotifyParent(message, verifyMode, isValid);
    } else if (contains("removeallchildren") && namedTools) {
        // Every tool except handtool is removed; children that are not tools stay.
        RemoveToolsExcept({"handtool"});
    } else if (contains("removechildren") && namedTools) {
        RemoveToolsExcept({"handtool", "medicalbooktool"});
    } else if (contains("addchild") && message.WordCount() < 2) {
        ReportWarning("The message \"" + message.Text() + "\" to " + ObjectName() +
                      " names no object; it is ignored");
    } else if (contains("addchild?") && namedTools) {
        AnswerAddChildQuery(message.Word(1), verifyMode, isValid);
    } else if (contains("addchild")) {
        AddGlobalChild(message);
    } else {
        TypedGameObject::HandleMessage(message, child, verifyMode, isValid);
    }
}

void ScreenObject::AddGlobalChild(const Message& message) {
    GameObjectPtr global = FindGlobalObject(message.Word(1));
    if (!global) {
        ReportWarning("The message \"" + message.Text() + "\" to " + ObjectName() +
                      ": no global object is named \"" + message.Word(1) + "\"");
        return;
    }
    // Going through AddChildObject lets an override run, and for this class that lays the tools
    // out again.
    global->SetParent(Derived());
    Derived()->AddChildObject(global);
}

void ScreenObject::RemoveToolsExcept(std::initializer_list<std::string_view> kept) {
    // A snapshot is walked because RemoveChild changes the child list during the loop.
    for (const auto& entry : Children().Snapshot()) {
        const GameObject& tool = *entry.value;
        if (!IsTool(tool)) {
            continue;
        }
        bool keep = false;
        for (std::string_view name : kept) {
            keep = keep || EqualsIgnoreCase(tool.ObjectName(), name);
        }
        if (!keep) {
            Derived()->RemoveChild(tool.ObjectName());
        }
    }
}

void ScreenObject::AnswerAddChildQuery(const std::string& toolName, bool& verifyMode,
                                       bool& isValid) {
    for (const auto& entry : Children()) {
        // Each child's name, with SF_remove applied for "tool" and then "cursor", is compared to
        // the queried name, ignoring case.
        const std::string root = SF_remove(SF_remove(entry.value->ObjectName(), "tool"), "cursor");
        if (EqualsIgnoreCase(root, toolName)) {
            NotifyParent("tool_alreadyhavetool", verifyMode, isValid);
            return;
        }
    }
    // This is checked only after the duplicate test, so a tool that is already owned gets "already
    // have" even when the box is full.
    if (Children().Count() > kMostChildren) {
        NotifyParent("tool_toomany", verifyMode, isValid);
        return;
    }
    // For example, a query for "hammer" that passes both tests answers "tool_yes_hammer".
    NotifyParent("tool_yes_" + toolName, verifyMode, isValid);
}

}  // namespace oppelby
