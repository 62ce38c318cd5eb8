// The puzzle values a piece of the puzzle board carries: how a mover travels,
// its state of matter or colour, the layers it holds (or a goal asks for),
// and where the puzzle file put it. Every game object can hold one as its
// PuzzlePieceInfo; the board keeps a second set to put its movers back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "script/ScriptVariable.h"

namespace oppelby {

class PuzzlePieceMemento {
public:
    std::int16_t m_nVelocityX = 0;  // pixels per tick
    std::int16_t m_nVelocityY = 0;
    std::int16_t m_nAccelerationX = 0;  // kept from the file, not used
    std::int16_t m_nAccelerationY = 0;
    std::int16_t m_nMass = 0;
    // The child may drag it; a piece that is not movable is the one the others act on.
    bool m_bMovable = false;
    std::int16_t m_nXPos = 0;
    std::int16_t m_nYPos = 0;
    std::int16_t m_nTemperature = 0;
    // "solid", "liquid" or "gas" for matter, a colour for light.
    std::string m_strState;
    bool m_bVisible = true;
    // The piece object's name, which links a piece to its start memento.
    std::string m_strName;
    std::int16_t m_nGridPosX = 0;  // column and row of the board, from 0
    std::int16_t m_nGridPosY = 0;
    std::string m_strType;  // the piece keyword
    // Each layer's name is both its name and its value.
    std::vector<variable> m_ptrLayers;
    // "ordered" on a goal whose layers must come in order.
    std::string m_strSubType;
    std::int16_t m_nAngle = 0;
    std::string m_strTag;

    // Every value, the type and each layer included, into dest.
    void CopyVal(PuzzlePieceMemento& dest) const;
    // Every value but the type into dest: what setting a piece's info does.
    void CopyInfoTo(PuzzlePieceMemento& dest) const;

    // Appends the layer unless the last layer has that name (any case).
    bool AddLayer(std::string_view name);
    // Removes the first layer of that name (any case).
    bool RemoveLayer(std::string_view name);
    std::vector<std::string> LayerNames() const;

    // The same layers as the goal's, position by position (names in any case).
    bool MatchesLayersInOrder(const PuzzlePieceMemento& goal) const;
    // The same layers as the goal's in any order: each of the goal's layers is
    // matched by a layer of its own, so [blue, blue] does not pass for [blue, red].
    bool MatchesLayersInAnyOrder(const PuzzlePieceMemento& goal) const;
};

}  // namespace oppelby
