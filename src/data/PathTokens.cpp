/*
 * Expands the directory and name tokens of data-file paths by plain text substitution. Each
 * function tests its tokens in a fixed order and handles only the first kind it finds, so in a
 * path holding two kinds the later-listed one stays as written.
 */
#include "data/PathTokens.h"

#include "core/StringFunctions.h"
#include "core/TextCompare.h"

namespace oppelby {
namespace {

constexpr std::string_view kCurrentDirectoryToken = "<CurrentDirectory>\\";
constexpr std::string_view kPreviousDirectoryToken = "<PreviousDirectory>\\";
constexpr std::string_view kGlobalDirectoryToken = "<GlobalDirectory>\\";
constexpr std::string_view kRootObjectNameToken = "<RootObjectName>\\";
constexpr std::string_view kObjectNameToken = "<ObjectName>";
constexpr std::string_view kObjectTypeToken = "<ObjectType>";

// The directory's parent, still ending in a backslash: "\Info\hall\" gives "\Info\".
std::string ParentDirectory(std::string_view directory) {
    // The trailing backslash is dropped first, so the reverse search finds the backslash in front
    // of the last folder name rather than the final one.
    std::string_view withoutLast =
        directory.substr(0, directory.empty() ? 0 : directory.size() - 1);
    int lastBackslash = SF_InstrRev(withoutLast, "\\");
    return std::string(withoutLast.substr(0, static_cast<std::size_t>(lastBackslash)));
}

}  // namespace

std::string ResolvePathTokens(std::string_view directory, std::string_view path) {
    if (ContainsIgnoreCase(path, kCurrentDirectoryToken)) {
        // The token is removed and the directory is put in front of the whole remainder:
        // "<CurrentDirectory>\a.bmp" with "\Info\hall\" gives "\Info\hall\a.bmp".
        return std::string(directory) + SF_remove(path, kCurrentDirectoryToken);
    }
    if (ContainsIgnoreCase(path, kPreviousDirectoryToken)) {
        return ParentDirectory(directory) + SF_remove(path, kPreviousDirectoryToken);
    }
    if (ContainsIgnoreCase(path, kGlobalDirectoryToken)) {
        // A global path ignores the given directory and starts from the fixed global references
        // folder.
        return kGlobalDirectory + SF_remove(path, kGlobalDirectoryToken);
    }
    return std::string(path);
}

std::string ResolveNameTokens(std::string_view path, std::string_view rootObjectName,
                              std::string_view objectName, std::string_view objectType) {
    if (ContainsIgnoreCase(path, kRootObjectNameToken)) {
        // The name is given back the backslash that the token itself includes, so
        // "<RootObjectName>\x.txt" with "hall" gives "hall\x.txt".
        return SF_replace(path, kRootObjectNameToken, std::string(rootObjectName) + "\\");
    }
    if (ContainsIgnoreCase(path, kObjectNameToken)) {
        return SF_replace(path, kObjectNameToken, objectName);
    }
    if (ContainsIgnoreCase(path, kObjectTypeToken)) {
        return SF_replace(path, kObjectTypeToken, objectType);
    }
    return std::string(path);
}

}  // namespace oppelby
