// What a sound state needs of the object that owns it: the object's one
// sound player, which all its sound states share.
#pragma once

#include <memory>

namespace oppelby {

class DShowObj;

class SoundOwner {
public:
    virtual ~SoundOwner() = default;
    virtual std::shared_ptr<DShowObj> SoundPlayer() = 0;
};

}  // namespace oppelby
