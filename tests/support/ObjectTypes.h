// Registers every object type with the factory, once per test run.
#pragma once

#include "creative/CreativeObjectTypes.h"
#include "games/GameObjectTypes.h"
#include "logic/LogicObjectTypes.h"

namespace oppelby::testing {

inline void RegisterAllObjectTypesOnce() {
    static const bool registered = [] {
        RegisterLogicObjectTypes();
        RegisterCreativeObjectTypes();
        RegisterGameObjectTypes();
        return true;
    }();
    (void)registered;
}

}  // namespace oppelby::testing
