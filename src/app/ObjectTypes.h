// Every object type the factory can make, registered by each engine scope.
#pragma once

namespace oppelby {

void RegisterAllObjectTypes();

}  // namespace oppelby
