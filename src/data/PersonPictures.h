// The two pictures the photo wizard makes of the child: the face, cut out of
// the photo and shrunk to 32 by 32 pixels, and the doctor's figure, 64 by
// 128 pixels, the face set on the suit. They lie in the global pictures'
// "images\person" folder beside the suit they are made with (in the player's
// own folder once the game is installed). The photo itself is never kept:
// these two files are all that is written of it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Surface.h"

namespace oppelby {

inline constexpr int kFaceSide = 32;
inline constexpr int kFigureWidth = 64;
inline constexpr int kFigureHeight = 128;
inline constexpr int kSuitWidth = 64;
inline constexpr int kSuitHeight = 96;

inline constexpr std::string_view kFaceFile = "face.bmp";
inline constexpr std::string_view kFigureFile = "doctor.bmp";
inline constexpr std::string_view kSuitFile = "doctorsuit.bmp";

// The data path of a file of the folder ("face.bmp").
std::string PersonPicturePath(std::string_view file);
// Whether a root-relative path names the face or the figure: files the game
// writes, which a title never ships, so their absence is no fault in the data.
bool IsWrittenPersonPicture(std::string_view rootRelative);

// The picture of that file as a 32-bit surface keyed with the key colour,
// when it is a picture of exactly width by height pixels; else nothing, with
// problem set to why ("it does not exist", "it is 10 by 10 pixels, not ...").
std::shared_ptr<Surface> LoadPersonPicture(std::string_view file, int width, int height,
                                           std::string* problem);

// Writes the picture whole as a 24-bit Windows bitmap; trouble is reported.
bool SavePersonPicture(const Surface& picture, std::string_view file);

// Reports a face, figure or suit that is there but cannot be used, whether
// or not the photo is on (the data check); a missing one is no problem.
void CheckPersonPictures();

// Deletes the face and the figure.
void ForgetPersonPictures();

// With personalization on, a face or figure that is missing or damaged
// switches it off, with one report; the game then shows nothing of the photo.
void CheckPersonPicturesAtStart();

}  // namespace oppelby
