/*
 * Reads a scroll menu's placement options from the fifth line of its data file and lays its
 * children out as a strip. LoadObject reads the options, and TurnOn fills in the default item
 * count and lays the strip out. The two scroll messages move the first shown item and lay the
 * strip out again. LayOut walks the children in order: non-tool children are controls placed at
 * the strip's ends, and tool children are items. Of the items, the first m_nFirstItem are hidden,
 * the next NumItems are shown at a fixed pitch, and the rest are hidden.
 */
#include "creative/ScrollMenu.h"

#include <optional>
#include <vector>

#include "core/NumberRules.h"
#include "core/SplitMessage.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataReport.h"
#include "data/RecordReader.h"

namespace oppelby {
namespace {

// The options line follows the state, animation, sound and script file lines.
constexpr std::size_t kOptionsLine = 4;

// Reads a whole number, rounding halves to even. On any problem it reports the word and its value,
// and still returns whatever value the reading holds.
std::int16_t OptionNumber(const std::string& word, const std::string& value, std::string_view file,
                          int lineNumber) {
    const Int16Reading reading = ReadInt16(value, Rounding::HalfEven);
    if (reading.problem != NumberProblem::None) {
        ReportDataProblem(file, lineNumber,
                          "the scroll menu option \"" + word + "\": \"" + value + "\" is " +
                              DescribeNumberProblem(reading.problem));
    }
    return reading.value;
}

}  // namespace

ScrollMenuOptions ReadScrollMenuOptions(std::string_view line, std::string_view file,
                                        int lineNumber) {
    ScrollMenuOptions options;
    for (const std::string& word : SplitWords(line)) {
        const std::vector<std::string> parts = SplitMessage(word);
        // A word with no second part gets an empty value.
        const std::string value = parts.size() > 1 ? parts[1] : std::string();
        // Names are found anywhere in the word, ignoring case, and the first test that matches
        // wins; "NUMITEMS_4" sets m_nNumItems to 4.
        if (ContainsIgnoreCase(word, "startx")) {
            options.m_nStartX = OptionNumber(word, value, file, lineNumber);
        } else if (ContainsIgnoreCase(word, "starty")) {
            options.m_nStartY = OptionNumber(word, value, file, lineNumber);
        } else if (ContainsIgnoreCase(word, "horizontal")) {
            // Any value other than "on" in some case, including an empty value, turns horizontal
            // off.
            options.m_bHorizontal = EqualsIgnoreCase(value, "on");
        } else if (ContainsIgnoreCase(word, "NumItems")) {
            options.m_nNumItems = OptionNumber(word, value, file, lineNumber);
        } else if (!IsNothing(word)) {
            ReportDataProblem(file, lineNumber,
                              "\"" + word +
                                  "\" is no scroll menu option (startx, starty, horizontal, "
                                  "NumItems); it is ignored");
        }
    }
    return options;
}

void ScrollMenu::LoadObject(const ObjectLoadArguments& arguments, std::int16_t& width,
                            std::int16_t& height) {
    TypedGameObject::LoadObject(arguments, width, height);
    RecordReader file{arguments.dataFileName};
    if (!file.IsOpen()) {
        return;
    }
    // Only the line at index 4, the fifth one the reader yields, is read. A file with fewer lines
    // leaves every option at its default.
    for (std::size_t index = 0;; ++index) {
        const std::optional<DataLine> line = file.NextLine();
        if (!line) {
            break;
        }
        if (index == kOptionsLine) {
            m_options = ReadScrollMenuOptions(line->text, file.Path(), line->number);
            break;
        }
    }
    // A negative count is stored as 0, which TurnOn later replaces with kDefaultItems, so the
    // reported 3 holds.
    if (m_options.m_nNumItems < 0) {
        ReportDataProblem(file.Path(), 5,
                          "a scroll menu cannot show fewer than no items; it shows 3");
        m_options.m_nNumItems = 0;
    }
}

void ScrollMenu::TurnOn() {
    TypedGameObject::TurnOn();
    // Zero, whether read from the file or set after a negative count, means the default of three
    // items.
    if (m_options.m_nNumItems == 0) {
        m_options.m_nNumItems = kDefaultItems;
    }
    LayOut();
}

void ScrollMenu::HandleMessage(const Message& message, const GameObjectPtr& child, bool& verifyMode,
                               bool& isValid) {
    if (ContainsIgnoreCase(message.Text(), "scrollforward")) {
        // The limit counts the controls as well as the items.
        if (Children().Count() >= static_cast<std::size_t>(m_nFirstItem) +
                                      static_cast<std::size_t>(m_options.m_nNumItems)) {
            // Widened before adding so the step cannot overflow; it saturates at the int16
            // maximum.
            m_nFirstItem = SaturateInt16(std::int64_t{m_nFirstItem} + 1);
        }
        LayOut();
    } else if (ContainsIgnoreCase(message.Text(), "scrollbackward")) {
        // m_nFirstItem never goes below zero.
        if (m_nFirstItem > 0) {
            --m_nFirstItem;
        }
        LayOut();
    } else {
        TypedGameObject::HandleMessage(message, child, verifyMode, isValid);
    }
}

void ScrollMenu::LayOut() {
    const bool horizontal = m_options.m_bHorizontal;
    // The start along the strip's direction is widened to 64 bits so the sums below cannot
    // overflow before they saturate. The across coordinate is the same for every child.
    const std::int64_t along = horizontal ? m_options.m_nStartX : m_options.m_nStartY;
    const std::int16_t across = horizontal ? m_options.m_nStartY : m_options.m_nStartX;
    const std::int64_t items = m_options.m_nNumItems;
    int skipped = 0;
    int shown = 0;
    int controls = 0;
    const auto place = [&](GameObject& child, std::int64_t position) {
        const std::int16_t value = SaturateInt16(position);
        child.SetXpos(horizontal ? value : across);
        child.SetYpos(horizontal ? across : value);
        child.SetVisible(true);
    };
    for (const auto& entry : Children().Snapshot()) {
        GameObject& child = *entry.value;
        if (!EqualsIgnoreCase(child.ObjectType(), "tool")) {
            // The first control sits at the strip's start and each later one lies past the item
            // area. With along 100 and 3 items, the second control is at 100 + 255 + 85 + 25 = 465
            // and the third at 490.
            place(child, controls == 0 ? along
                                       : along + kItemPitch * items + kItemPitch +
                                             std::int64_t{kControlPitch} * controls);
            ++controls;
        } else if (skipped < m_nFirstItem) {
            ++skipped;
            child.SetVisible(false);
        } else if (shown < items) {
            // Items start kFirstItemOffset past the start: with along 100, three items sit at 196,
            // 281 and 366.
            place(child, along + kFirstItemOffset + std::int64_t{kItemPitch} * shown);
            ++shown;
        } else {
            child.SetVisible(false);
        }
    }
}

}  // namespace oppelby
