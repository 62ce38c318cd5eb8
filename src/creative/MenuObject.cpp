/*
 * Sends any message whose text contains "scorevalue", in any case, to the menu's "scoring"
 * children; every other message gets the base class's handling.
 */
#include "creative/MenuObject.h"

#include "core/TextCompare.h"

namespace oppelby {

void MenuObject::HandleMessage(const Message& message, const GameObjectPtr& child, bool& verifyMode,
                               bool& isValid) {
    if (ContainsIgnoreCase(message.Text(), "scorevalue")) {
        NotifyChild(message, "scoring");
    } else {
        TypedGameObject::HandleMessage(message, child, verifyMode, isValid);
    }
}

}  // namespace oppelby
