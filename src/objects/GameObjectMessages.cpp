#include "core/SplitMessage.h"
#include "core/TextCompare.h"
#include "objects/GameObject.h"

namespace oppelby {

void GameObject::HandleMessage(const std::string& message, const GameObjectPtr& /*child*/,
                               bool& verifyMode, bool& isValid) {
    const std::vector<std::string> words = SplitMessage(message);
    if (words.empty()) {
        return;
    }
    const std::string argument = words.size() > 1 ? words[1] : std::string();
    if (EqualsIgnoreCase(words[0], "runstate")) {
        RunTemporaryState(argument);
    } else if (EqualsIgnoreCase(words[0], "processstate") ||
               EqualsIgnoreCase(words[0], "changestate")) {
        ProcessState(argument);
    } else {
        NotifyParent(message, verifyMode, isValid);
    }
}

}  // namespace oppelby
