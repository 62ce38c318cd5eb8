// Reading the photo a parent chose for the wizard: a JPEG, GIF or Windows
// bitmap file of at least 2 by 2 and at most 8000 by 8000 pixels. Whatever
// keeps a file from being used is told in the wizard's own words, without
// the file's name, which stays the family's own.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Surface.h"

namespace oppelby {

inline constexpr int kMaxPhotoSide = 8000;
inline constexpr int kMinPhotoSide = 2;

struct PhotoLoad {
    std::shared_ptr<Surface> photo;  // 32-bit, no colour key; nothing when problem is set
    std::string problem;
};

PhotoLoad LoadPhoto(const std::filesystem::path& file);

// What the wizard says of a chosen photo that is gone.
std::string PhotoMissingText();

}  // namespace oppelby
