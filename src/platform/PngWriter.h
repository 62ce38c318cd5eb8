// Screenshots: a frame written as a PNG file, replaced whole so a crash never
// leaves half a picture; and the same as a JPEG, a photo as a camera would
// write it, for trying the photo wizard on real photos.
#pragma once

#include <filesystem>
#include <string>

#include "platform/Surface.h"

namespace oppelby {

// Opaque 24-bit colour whatever the frame's format; a colour key is ignored.
// On failure the old file is untouched and error (when given) says why.
bool SavePng(const Surface& frame, const std::filesystem::path& path, std::string* error = nullptr);

// quality 1..100, as JPEG encoders take it.
bool SaveJpeg(const Surface& frame, const std::filesystem::path& path, int quality,
              std::string* error = nullptr);

}  // namespace oppelby
