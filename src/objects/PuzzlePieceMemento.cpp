/*
 * Copies puzzle piece values between mementos and keeps and compares a piece's list of layers.
 * Layer names compare without regard to case. An ordered match compares position by position, and
 * an unordered match compares sorted lower-case names, so repeated layers count.
 */
#include "objects/PuzzlePieceMemento.h"

#include <algorithm>

#include "core/TextCompare.h"

namespace oppelby {
namespace {

// Lower-casing before sorting lets names that differ only in case sort and compare as equal: [Red,
// blue] and [BLUE, red] both give [blue, red].
std::vector<std::string> SortedLowerNames(const std::vector<variable>& layers) {
    std::vector<std::string> names;
    names.reserve(layers.size());
    for (const variable& layer : layers) {
        names.push_back(ToLowerAscii(layer.m_strName));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

void PuzzlePieceMemento::CopyVal(PuzzlePieceMemento& dest) const {
    dest = *this;
}

void PuzzlePieceMemento::CopyInfoTo(PuzzlePieceMemento& dest) const {
    // The type is moved out first and put back after the whole assignment, so dest keeps its own
    // piece keyword while every other value, layers included, is overwritten.
    std::string keptType = std::move(dest.m_strType);
    dest = *this;
    dest.m_strType = std::move(keptType);
}

bool PuzzlePieceMemento::AddLayer(std::string_view name) {
    // Only the last layer is checked: adding a to [a, b] gives [a, b, a], while adding B to [a, b]
    // is refused.
    if (!m_ptrLayers.empty() && EqualsIgnoreCase(m_ptrLayers.back().m_strName, name)) {
        return false;
    }
    variable layer;
    layer.m_strName = std::string(name);
    layer.m_pValue = std::string(name);
    m_ptrLayers.push_back(std::move(layer));
    return true;
}

bool PuzzlePieceMemento::RemoveLayer(std::string_view name) {
    const auto found = std::find_if(
        m_ptrLayers.begin(), m_ptrLayers.end(),
        [name](const variable& layer) { return EqualsIgnoreCase(layer.m_strName, name); });
    if (found == m_ptrLayers.end()) {
        return false;
    }
    m_ptrLayers.erase(found);
    return true;
}

std::vector<std::string> PuzzlePieceMemento::LayerNames() const {
    std::vector<std::string> names;
    for (const variable& layer : m_ptrLayers) {
        names.push_back(layer.m_strName);
    }
    return names;
}

bool PuzzlePieceMemento::MatchesLayersInOrder(const PuzzlePieceMemento& goal) const {
    // The four-iterator form also compares lengths, so a prefix of the goal's layers does not
    // match.
    return std::equal(m_ptrLayers.begin(), m_ptrLayers.end(), goal.m_ptrLayers.begin(),
                      goal.m_ptrLayers.end(), [](const variable& mine, const variable& wanted) {
                          return EqualsIgnoreCase(mine.m_strName, wanted.m_strName);
                      });
}

bool PuzzlePieceMemento::MatchesLayersInAnyOrder(const PuzzlePieceMemento& goal) const {
    // The size check short-circuits before the two sorted lists are built.
    return m_ptrLayers.size() == goal.m_ptrLayers.size() &&
           SortedLowerNames(m_ptrLayers) == SortedLowerNames(goal.m_ptrLayers);
}

}  // namespace oppelby
