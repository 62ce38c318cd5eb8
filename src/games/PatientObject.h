// The doctor and the patients: the characters that messages address by type.
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class PatientObject : public TypedGameObject {};

}  // namespace oppelby
