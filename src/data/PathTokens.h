// Path tokens in data files. A path may hold one directory token, replaced by
// the folder it is relative to; a game object's path may in addition hold one
// name token. Tokens are found anywhere without regard to case and only their
// first occurrence is replaced.
#pragma once

#include <string>
#include <string_view>

namespace oppelby {

inline constexpr const char* kGlobalDirectory = "\\Info\\GlobalReferences\\";

// directory is root-relative and ends in a backslash. The first of
// "<CurrentDirectory>\", "<PreviousDirectory>\", "<GlobalDirectory>\" that the path
// holds is resolved; a path with none is returned unchanged.
std::string ResolvePathTokens(std::string_view directory, std::string_view path);

// The first of "<RootObjectName>\", "<ObjectName>", "<ObjectType>" that the path
// holds is replaced by its value; the others stay as they stand.
std::string ResolveNameTokens(std::string_view path, std::string_view rootObjectName,
                              std::string_view objectName, std::string_view objectType);

}  // namespace oppelby
