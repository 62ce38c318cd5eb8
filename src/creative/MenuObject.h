// A menu: the object kind to which a sub-game addresses its score messages,
// which it hands on to its children of type "scoring".
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class MenuObject : public TypedGameObject {
public:
    void HandleMessage(const Message& message, const GameObjectPtr& child, bool& verifyMode,
                       bool& isValid) override;
};

}  // namespace oppelby
