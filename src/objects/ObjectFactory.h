// Makes every game object from its header file. The object types live in the
// folders above this one and register their keywords here, so the factory
// knows them without depending on them.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "objects/GameObject.h"
#include "objects/ObjectParent.h"
#include "objects/ObjectTables.h"
#include "platform/Surface.h"

namespace oppelby {

// Keywords compare without regard to case; a keyword already registered keeps
// its first creator.
void RegisterObjectType(std::string_view keyword, ObjectCreator create);
template <typename Type>
void RegisterObjectType(std::string_view keyword) {
    RegisterObjectType(keyword, [] { return std::make_shared<Type>(); });
}
void ClearObjectTypes();

// Reads the nine-line header, creates the object its type keyword names and
// loads it. Gives none for a missing header or a keyword that makes no object;
// the latter is reported against the header.
GameObjectPtr CreateGameObject(std::string_view headerFilePath,
                               const std::shared_ptr<Surface>& drawingSurface,
                               const std::shared_ptr<ObjectParent>& parent);

}  // namespace oppelby
