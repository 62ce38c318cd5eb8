// The named values a script runs against; in practice the one variable
// "action", holding what the child just did to the object.
#pragma once

#include <string>

#include "core/KeyedList.h"

namespace oppelby {

struct variable {
    std::string m_strName;
    std::string m_strType;
    std::string m_pValue;
};
using ScriptVariables = KeyedList<variable>;

}  // namespace oppelby
