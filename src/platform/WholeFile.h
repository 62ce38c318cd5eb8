// Writing files only where they belong, and replacing a whole file safely.
// Below a trusted folder (the data folder, the player's folder) every folder
// on the way and the file itself must be real, not links: they are opened one
// at a time with O_NOFOLLOW, relative to the folder opened before, so a link
// swapped in while the game writes is refused as well. A whole file goes to a
// temporary file in the same folder, reaches the disk, and is renamed over the
// old file, so a crash leaves either the old file or the new one, never half
// of either.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace oppelby {

// The start of every temporary file name, followed by the file's own name.
inline constexpr std::string_view kTemporaryPrefix = ".";
inline constexpr std::string_view kTemporaryMarker = ".tmp-";

// Replaces path, which lies below within (trusted as it is; empty means the
// path's own folder). A link on the way or at path refuses the write. The old
// file's permissions are kept. On failure the old file is untouched and error
// (when given) receives a short reason naming the link where there is one.
bool ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes,
                      std::string* error = nullptr, const std::filesystem::path& within = {});

// Opens path for appending (creating it), under the same rule as ReplaceWholeFile.
std::FILE* OpenFileToAppend(const std::filesystem::path& path, std::string* error = nullptr,
                            const std::filesystem::path& within = {});

// The bytes of a whole file, or nothing (with error set) when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::string* error = nullptr);

// Whether a file name is that of a temporary file of ReplaceWholeFile.
bool IsTemporaryFileName(std::string_view name);
// Whether it is one left by an interrupted write: its writer is no longer
// running (another running copy of the engine may be writing it now).
bool IsLeftoverTemporaryFile(std::string_view name);

}  // namespace oppelby
