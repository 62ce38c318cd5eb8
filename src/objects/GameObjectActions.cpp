#include "objects/GameObject.h"

namespace oppelby {

bool GameObject::AreWeOnTheObject(std::int16_t, std::int16_t) {
    return false;
}

std::string GameObject::FindRegionAt(std::int16_t, std::int16_t) {
    return {};
}

void GameObject::UpdateGameObject(std::int16_t, std::int16_t, std::string_view) {}

}  // namespace oppelby
