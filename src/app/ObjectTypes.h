// Every object type the factory can make, registered once at start-up.
#pragma once

namespace oppelby {

void RegisterAllObjectTypes();

}  // namespace oppelby
