// A planet: an object kind that data can name.
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class PlanetObject : public TypedGameObject {
public:
    // Its particle effect would be drawn only by the 3D back-end, which this
    // engine never selects, so turning it on does what turning on any object does.
    void TurnOn() override { TypedGameObject::TurnOn(); }
    // Planets have no motion of their own.
    void GetVelocity() {}
};

}  // namespace oppelby
