// The point system: the object for named point totals that scripts add to and take from.
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class PointSystemObject : public TypedGameObject {};

}  // namespace oppelby
