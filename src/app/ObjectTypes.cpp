#include "app/ObjectTypes.h"

#include "creative/CreativeObjectTypes.h"
#include "games/GameObjectTypes.h"
#include "logic/LogicObjectTypes.h"

namespace oppelby {

void RegisterAllObjectTypes() {
    static const bool registered = [] {
        RegisterLogicObjectTypes();
        RegisterCreativeObjectTypes();
        RegisterGameObjectTypes();
        return true;
    }();
    static_cast<void>(registered);
}

}  // namespace oppelby
