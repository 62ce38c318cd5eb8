// Replacing a whole file safely: the new bytes go to a temporary file in the
// same folder, reach the disk, and are renamed over the old file, so a crash
// leaves either the old file or the new one, never half of either.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace oppelby {

// A link is followed, so the file it names is replaced and the link stays. The
// old file's permissions are kept. On failure the old file is untouched and
// error (when given) receives a short reason.
bool ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes,
                      std::string* error = nullptr);

// The bytes of a whole file, or nothing (with error set) when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::string* error = nullptr);

}  // namespace oppelby
