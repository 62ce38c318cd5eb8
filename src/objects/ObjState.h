// One named state of a game object: the sound state it plays, the animation
// state it shows and the script state that answers user actions while the
// object is in it ("nothing", "unchanged" and "terminate" are words, not names).
#pragma once

#include <string>

namespace oppelby {

struct ObjState {
    std::string Name;
    std::string SoundState;
    std::string AnimationState;
    std::string ScriptState;
};

}  // namespace oppelby
