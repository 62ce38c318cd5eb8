// The frame of a mini-game on a screen: results ("done", "won", "lost") pass
// up to its parent, scores down to its menus.
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class SubgameObject : public TypedGameObject {
public:
    void HandleMessage(const Message& message, const GameObjectPtr& child, bool& verifyMode,
                       bool& isValid) override;
};

}  // namespace oppelby
