/*
 * Maps each object type keyword a data file can name to the creative class that the object factory
 * builds for it. Several keywords share one class.
 */
#include "creative/CreativeObjectTypes.h"

#include "creative/ButtonObject.h"
#include "creative/CanvasObject.h"
#include "creative/MenuObject.h"
#include "creative/PieMenuObject.h"
#include "creative/ScrollMenu.h"
#include "creative/ToolObject.h"
#include "objects/ObjectFactory.h"

namespace oppelby {

// Ten keywords map to six classes. "dialog", "button", "Invention" and "key" all build a
// ButtonObject, and both scroll keywords build a ScrollMenu.
void RegisterCreativeObjectTypes() {
    RegisterObjectType<ButtonObject>("dialog");
    RegisterObjectType<ButtonObject>("button");
    RegisterObjectType<CanvasObject>("canvasobject");
    RegisterObjectType<ScrollMenu>("scrollmenu");
    RegisterObjectType<ScrollMenu>("scrollsubmenu");
    RegisterObjectType<ButtonObject>("Invention");
    RegisterObjectType<PieMenuObject>("piemenu");
    RegisterObjectType<ButtonObject>("key");
    RegisterObjectType<MenuObject>("menu");
    RegisterObjectType<ToolObject>("tool");
}

}  // namespace oppelby
