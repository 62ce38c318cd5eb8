/*
 * Registers the logic, creative and game object types with the factory, in that order; each engine
 * scope calls this when it is made.
 */
#include "app/ObjectTypes.h"

#include "creative/CreativeObjectTypes.h"
#include "games/GameObjectTypes.h"
#include "logic/LogicObjectTypes.h"

namespace oppelby {

void RegisterAllObjectTypes() {
    RegisterLogicObjectTypes();
    RegisterCreativeObjectTypes();
    RegisterGameObjectTypes();
}

}  // namespace oppelby
