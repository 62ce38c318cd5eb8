/*
 * Routes a mini-game frame's messages. Text holding "scorevalue" goes down to "menu" and is
 * checked first. Text holding "done", "won" or "lost", which includes "subgamedone", goes up to
 * the parent; all other text gets the base handling.
 */
#include "games/SubgameObject.h"

#include "core/TextCompare.h"

namespace oppelby {

void SubgameObject::HandleMessage(const Message& message, const GameObjectPtr& child,
                                  bool& verifyMode, bool& isValid) {
    const std::string& text = message.Text();
    if (ContainsIgnoreCase(text, "scorevalue")) {
        NotifyChild(message, "menu");
    } else if (ContainsIgnoreCase(text, "done") || ContainsIgnoreCase(text, "won") ||
               ContainsIgnoreCase(text, "lost")) {
        NotifyParent(message, verifyMode, isValid);
    } else {
        TypedGameObject::HandleMessage(message, child, verifyMode, isValid);
    }
}

}  // namespace oppelby
