/*
 * Splits at underscores dropping empty words: "__a__b_" gives "a","b".
 */
#include "core/SplitMessage.h"

#include "core/TextWords.h"

namespace oppelby {

std::vector<std::string> SplitMessage(std::string_view message) {
    return SplitDroppingEmpty(message, '_');
}

}  // namespace oppelby
