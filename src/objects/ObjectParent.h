// What a parent in the object tree must answer: the game logic layer above the
// screens and every game object below it both take messages climbing the tree.
#pragma once

#include <memory>

#include "core/Message.h"

namespace oppelby {

class GameObject;

class ObjectParent {
public:
    virtual ~ObjectParent() = default;

    // The game logic layer answers true; messages reach it as the top of the tree.
    virtual bool IsGameLogicLayer() const { return false; }
    // child is the object that passed the message on, or none.
    virtual void HandleMessage(const Message& message, const std::shared_ptr<GameObject>& child,
                               bool& verifyMode, bool& isValid) = 0;
};

}  // namespace oppelby
