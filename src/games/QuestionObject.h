// A question: an object kind that data can name; its files give its behaviour.
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class QuestionObject : public TypedGameObject {};

}  // namespace oppelby
