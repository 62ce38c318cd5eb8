// Tells the object factory which keywords make the creative folder's types.
#pragma once

namespace oppelby {

void RegisterCreativeObjectTypes();

}  // namespace oppelby
