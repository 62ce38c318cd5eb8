// The base of every object type: a type is a game object that overrides only
// what its kind does differently and inherits everything else.
#pragma once

#include "objects/GameObject.h"

namespace oppelby {

class TypedGameObject : public GameObject {
public:
    // A typed object never passes a final release on: a global object must
    // survive every screen that holds it, and is released for good only at
    // shutdown, when g_bReleasing stops its name counting as global.
    void Release(bool /*finalRelease*/) override { GameObject::Release(false); }
};

}  // namespace oppelby
