// A body view: an object kind that data can name; its files give its behaviour.
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class BodyViewObject : public TypedGameObject {};

}  // namespace oppelby
