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

// How deep objects may nest in a screen's tree. Real titles nest a few levels;
// a children file chain deeper than this is data gone wrong, and every walk
// of the tree (loading, drawing, saving) recurses once per level.
inline constexpr std::size_t kMaxObjectNesting = 64;

// The levels of an object's tree, itself included; counted without recursion,
// and no further than kMaxObjectNesting + 1.
std::size_t TreeLevels(const GameObjectPtr& root);

// Reads the nine-line header, creates the object its type keyword names and
// loads it. An object nested deeper than kMaxObjectNesting is reported and
// not loaded. Gives none for a missing header or a keyword that makes no object;
// the latter is reported against the header.
GameObjectPtr CreateGameObject(std::string_view headerFilePath,
                               const std::shared_ptr<Surface>& drawingSurface,
                               const std::shared_ptr<ObjectParent>& parent);

}  // namespace oppelby
