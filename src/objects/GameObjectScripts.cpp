#include "objects/GameObject.h"

namespace oppelby {

void GameObject::Interpret(const std::string&, bool&, bool&) {}

void GameObject::RunStateScript(std::string_view) {}

void GameObject::RunScriptByName(std::string_view) {}

}  // namespace oppelby
