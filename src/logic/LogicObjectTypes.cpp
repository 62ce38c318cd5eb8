/*
 * Both the "hall" and the "overlay" keywords make a ScreenObject.
 */
#include "logic/LogicObjectTypes.h"

#include "logic/ScreenObject.h"
#include "objects/ObjectFactory.h"

namespace oppelby {

void RegisterLogicObjectTypes() {
    RegisterObjectType<ScreenObject>("hall");
    RegisterObjectType<ScreenObject>("overlay");
}

}  // namespace oppelby
