#include "core/SplitMessage.h"

namespace oppelby {

std::vector<std::string> SplitMessage(std::string_view message) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= message.size()) {
        std::size_t end = message.find('_', start);
        if (end == std::string_view::npos) {
            end = message.size();
        }
        if (end > start) {
            words.emplace_back(message.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

}  // namespace oppelby
