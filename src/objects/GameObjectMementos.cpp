#include "objects/GameObject.h"
#include "objects/GameObjectMemento.h"

namespace oppelby {

void GameObject::CreateMemento(GameObjectMemento&) {}

void GameObject::LoadMemento(const GameObjectMemento&) {}

}  // namespace oppelby
