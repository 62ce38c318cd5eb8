// A shooting star: an object that crosses the screen.
#pragma once

#include "core/NumberRules.h"
#include "objects/TypedGameObject.h"

namespace oppelby {

class shootingStar : public TypedGameObject {
public:
    // On the plain window back-end the star flies 20 pixels to the right at every draw.
    void Refresh(Surface& surface, std::int32_t offsetX, std::int32_t offsetY) override {
        SetXpos(SaturateInt16(std::int64_t{xpos()} + 20));
        GameObject::Refresh(surface, offsetX, offsetY);
    }
};

}  // namespace oppelby
