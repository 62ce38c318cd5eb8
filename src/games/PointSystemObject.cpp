/*
 * Keeps named point totals that scripts change through messages: "addclass", "addpoints" and
 * "removepoints" are handled here, and any other message goes on to TypedGameObject.
 */
#include "games/PointSystemObject.h"

#include "core/NumberRules.h"
#include "core/TextCompare.h"

namespace oppelby {

void PointSystemObject::HandleMessage(const Message& message, const GameObjectPtr& child,
                                      bool& verifyMode, bool& isValid) {
    const std::string& verb = message.Word(0);
    if (EqualsIgnoreCase(verb, "addclass")) {
        // A class that already exists keeps its points; a new one starts at 0.
        if (message.WordCount() > 1 && !m_cPointItems.Contains(message.Word(1))) {
            m_cPointItems.Add(message.Word(1),
                              std::make_shared<PointItem>(PointItem{message.Word(1), 0}));
        }
    } else if (EqualsIgnoreCase(verb, "addpoints")) {
        ChangePoints(message, 1);
    } else if (EqualsIgnoreCase(verb, "removepoints")) {
        ChangePoints(message, -1);
    } else {
        TypedGameObject::HandleMessage(message, child, verifyMode, isValid);
    }
}

void PointSystemObject::ChangePoints(const Message& message, int sign) {
    // The words after the verb are read as name and number pairs: "addpoints_reading_5_math_2"
    // gives reading 5 and math 2, and a last word without a number is skipped.
    for (std::size_t index = 1; index + 1 < message.WordCount(); index += 2) {
        const std::string& name = message.Word(index);
        // The number is read rounded down, and the sum is saturated to the 16-bit range, so totals
        // stop at the ends instead of wrapping.
        const std::int64_t amount = ReadInt16(message.Word(index + 1), Rounding::Down).value;
        if (std::shared_ptr<PointItem>* found = m_cPointItems.Find(name)) {
            (*found)->m_nPoints = SaturateInt16(std::int64_t{(*found)->m_nPoints} + sign * amount);
        } else {
            // A class first named by a change starts with the number as given.
            m_cPointItems.Add(name,
                              std::make_shared<PointItem>(PointItem{name, SaturateInt16(amount)}));
        }
    }
}

const PointItem* PointSystemObject::FindPointClass(std::string_view name) const {
    const std::shared_ptr<PointItem>* found = m_cPointItems.Find(name);
    return found ? found->get() : nullptr;
}

}  // namespace oppelby
