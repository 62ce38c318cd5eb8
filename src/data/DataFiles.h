// The file helpers every subsystem opens, tests and deletes files through.
// Paths are data paths: the data root (g_strAppPath) followed by a
// root-relative path written with backslashes in any letter case.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileResolver.h"
#include "platform/TextStream.h"

namespace oppelby {

// Sets g_strAppPath and points the resolver at the folder. The files the game
// writes go to the player's own folder when the data folder is shared
// (data/UserFolder.h), else into the data folder itself.
void SetDataRoot(const std::filesystem::path& folder);
// The same with the player's folder given; empty keeps every file in the data folder.
void SetDataRoot(const std::filesystem::path& folder, const std::filesystem::path& userFolder);
FileResolver& DataFileResolver();

// The real path of a data path. A path outside the data root is refused and
// reported; a missing file is not reported here (the callers know whether it matters).
Resolution ResolveDataPath(std::string_view path, FileAccess access);
// g_strAppPath followed by a root-relative path.
std::string DataPath(std::string_view rootRelative);
// A data path as a report names it: the real file when it is the player's own
// copy, since the data path would name the installed one.
std::string ShownDataPath(std::string_view path);

bool FileExists(std::string_view path);
void DeleteFileIfExists(std::string_view path);
// mode 1 reads, 2 writes (the file is replaced on close), 8 appends. A missing
// file without create shows "File <path> not found" and gives no stream.
std::unique_ptr<TextStream> OpenTextFile(std::string_view path, TextFileMode mode, bool create);

// Removes the temporary files that writes cut short (a crash, a kill, a power
// cut) left in the folders the game writes; each is reported.
void RemoveLeftoverTemporaryFiles();

// Keeps a copy of a damaged file beside it, its name with ".bad" appended, so
// what a family made is never lost for good; false (with error) when it cannot.
bool KeepDamagedCopy(std::string_view path, std::string& error);

// The names of the files in a data folder (a data path), as they are on disk.
std::vector<std::string> ListDataFolder(std::string_view folderPath);

// The root-relative folder of a data path, ending in a backslash:
// "<root>\Info\hall\hallobj.txt" gives "\Info\hall\".
std::string GetObjectDirectory(std::string_view filePath);

}  // namespace oppelby
