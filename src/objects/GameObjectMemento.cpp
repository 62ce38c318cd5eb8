#include "objects/GameObjectMemento.h"

namespace oppelby {

void GameObjectMemento::SaveToFile(TextStream&) const {}

void GameObjectMemento::LoadFromFile(TextStream&, std::string_view) {}

}  // namespace oppelby
