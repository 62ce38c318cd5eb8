/*
 * Classifies piece keywords by case-insensitive text: movers by substring, filters and factories
 * by the text before their kind word, and the rest by exact match against a fixed list.
 * LayerOfFilterOrFactory checks "filter" before "factory", and IsKnownPieceKeyword accepts a
 * keyword whenever that layer text is non-empty.
 */
#include "games/PuzzlePieceKeywords.h"

#include "core/StringFunctions.h"
#include "core/TextCompare.h"

namespace oppelby {
namespace {

constexpr std::string_view kFixedKeywords[] = {
    "lpipe",
    "reverselpipe",
    "spipe",
    "leftmirror",
    "rightmirror",
    "solidtoliquidpipe",
    "liquidtogaspipe",
    "gastoliquidpipe",
    "liquidtosolidpipe",
    "solidobstacle",
    "solidliquidobstacle",
    "allobstacle",
    "BlueBlocker",
    "YellowBlocker",
    "RedBlocker",
    "AllBlocker",
    "obstacle",
    "obstaclerock",
    "BlueAdder",
    "BlueSubtractor",
    "YellowAdder",
    "YellowSubtractor",
    "RedAdder",
    "RedSubtractor",
    "goal",
};

}  // namespace

bool IsMoverKeyword(std::string_view keyword) {
    // Substring matching means "bluelight" and "mattersolid" both count as movers.
    return ContainsIgnoreCase(keyword, "light") || ContainsIgnoreCase(keyword, "matter");
}

bool IsKnownPieceKeyword(std::string_view keyword) {
    // A bare "filter" or "factory" has an empty layer and is not accepted here.
    if (IsMoverKeyword(keyword) || !LayerOfFilterOrFactory(keyword).empty()) {
        return true;
    }
    for (std::string_view known : kFixedKeywords) {
        if (EqualsIgnoreCase(keyword, known)) {
            return true;
        }
    }
    return false;
}

std::string LayerOfFilterOrFactory(std::string_view keyword) {
    for (std::string_view kind : {"filter", "factory"}) {
        if (ContainsIgnoreCase(keyword, kind)) {
            // This gives "redfilter" the layer "red".
            return SF_splitLeft(keyword, kind);
        }
    }
    return {};
}

}  // namespace oppelby
