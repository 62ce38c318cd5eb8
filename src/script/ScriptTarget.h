// What runs a script's action lines: the game object that owns the script.
#pragma once

#include <string>

namespace oppelby {

class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;
    // Carries out one action line ("change open", "mtp cs_hall2", ...).
    virtual void Interpret(const std::string& statement, bool& verifyMode, bool& isValid) = 0;
};

}  // namespace oppelby
