// The saved name, state, position and visibility of an object and its children.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/KeyedList.h"
#include "platform/TextStream.h"

namespace oppelby {

class GameObjectMemento {
public:
    std::string m_strObjectName;
    std::string m_strCurrentState;
    std::int16_t m_nCurrentX = 0;
    std::int16_t m_nCurrentY = 0;
    bool m_bIsVisible = true;
    KeyedList<std::shared_ptr<GameObjectMemento>> m_ptrMementoChildren;

    void SaveToFile(TextStream& savedFile) const;
    // Reads from after the memento's "begin" line; problems are reported against
    // fileName. True when the text was whole and every line read as it should.
    bool LoadFromFile(TextStream& savedFile, std::string_view fileName);
};

}  // namespace oppelby
