#include "ui/DialogLinks.h"

#include "platform/Platform.h"

namespace oppelby {

void OpenWebAddress(const std::string& address) {
    CurrentPlatform().OpenInShell(address);
}

void StartMailTo(const std::string& address) {
    CurrentPlatform().OpenInShell("mailto:" + address);
}

}  // namespace oppelby
