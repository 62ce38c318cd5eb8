// Tells the object factory which keywords make the logic folder's types.
#pragma once

namespace oppelby {

void RegisterLogicObjectTypes();

}  // namespace oppelby
