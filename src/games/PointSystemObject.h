// The point system: named point totals that scripts add to and take from
// ("addclass_reading", "addpoints_reading_5_math_2", "removepoints_math_1").
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/KeyedList.h"
#include "objects/TypedGameObject.h"

namespace oppelby {

struct PointItem {
    std::string m_strPointClassName;
    std::int16_t m_nPoints = 0;
};

class PointSystemObject : public TypedGameObject {
public:
    void HandleMessage(const Message& message, const GameObjectPtr& child, bool& verifyMode,
                       bool& isValid) override;

    // The points of a class, or none when there is no such class.
    const PointItem* FindPointClass(std::string_view name) const;
    std::size_t PointClassCount() const { return m_cPointItems.Count(); }

private:
    // Each complete pair of class name and number; sign is +1 or -1.
    void ChangePoints(const Message& message, int sign);

    KeyedList<std::shared_ptr<PointItem>> m_cPointItems;
};

}  // namespace oppelby
