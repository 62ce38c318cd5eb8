// Real photo files for the photo wizard's tests, made on the spot: a child's
// face (a skin-coloured oval with eyes and a smile, shaded so that shrinking
// mixes neighbours) on a blue background, written as a JPEG, a GIF or a
// Windows bitmap as a camera or a paint program would.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Surface.h"

namespace oppelby::testing {

enum class PhotoKind { Jpeg, Gif, Bitmap };

// width by height, the face centred.
std::shared_ptr<Surface> MakeFacePhoto(int width, int height);

// The picture as a file of that kind at path; the path is returned.
std::filesystem::path WritePhoto(const Surface& picture, PhotoKind kind,
                                 const std::filesystem::path& path);

// A GIF of the picture: colours reduced to a 6 by 7 by 6 cube, LZW-coded.
std::string EncodeGif(const Surface& picture);

const char* ExtensionOf(PhotoKind kind);

}  // namespace oppelby::testing
