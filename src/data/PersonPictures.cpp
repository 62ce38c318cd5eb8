/*
 * Builds the paths of the photo wizard's face, figure and suit pictures under the global
 * references folder. It loads them through a chain of checks (resolvable, readable, bitmap
 * signature, declared size, decodes) and writes them as 24-bit bitmaps. Loading returns the first
 * failing check through an optional problem string. CheckPersonPictures and
 * CheckPersonPicturesAtStart turn that string into data reports, and the start-up check also turns
 * personalization off in Settings().
 */
#include "data/PersonPictures.h"

#include <optional>

#include "core/TextCompare.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/PathTokens.h"
#include "data/ProcessSettings.h"
#include "platform/PictureFileFormat.h"
#include "platform/WholeFile.h"

namespace oppelby {
namespace {

constexpr std::string_view kPersonFolder = "images\\person\\";

// "face.bmp" gives "\Info\GlobalReferences\images\person\face.bmp", which DataPath then puts
// behind the data root.
std::string RootRelative(std::string_view file) {
    return std::string(kGlobalDirectory) + std::string(kPersonFolder) + std::string(file);
}

std::string SizeText(long long width, long long height) {
    return std::to_string(width) + " by " + std::to_string(height) + " pixels";
}

}  // namespace

std::string PersonPicturePath(std::string_view file) {
    return DataPath(RootRelative(file));
}

bool IsWrittenPersonPicture(std::string_view rootRelative) {
    // A leading separator is added and forward slashes are turned into backslashes, so
    // "Info/GlobalReferences/images/person/FACE.BMP" matches as well; the comparison ignores case.
    std::string given = rootRelative.starts_with('\\') || rootRelative.starts_with('/')
                            ? std::string(rootRelative)
                            : "\\" + std::string(rootRelative);
    for (char& letter : given) {
        letter = letter == '/' ? '\\' : letter;
    }
    return EqualsIgnoreCase(given, RootRelative(kFaceFile)) ||
           EqualsIgnoreCase(given, RootRelative(kFigureFile));
}

std::shared_ptr<Surface> LoadPersonPicture(std::string_view file, int width, int height,
                                           std::string* problem) {
    // Every failure returns null, and it sets problem only when a pointer was given.
    const auto fail = [problem](std::string why) -> std::shared_ptr<Surface> {
        if (problem != nullptr) {
            *problem = std::move(why);
        }
        return nullptr;
    };
    const Resolution found = ResolveDataPath(PersonPicturePath(file), FileAccess::Read);
    if (!found.Ok()) {
        // Any failure to resolve the path is described as the file not existing.
        return fail("it does not exist");
    }
    std::string error;
    const std::optional<std::string> bytes = ReadWholeFile(found.path, &error);
    if (!bytes) {
        return fail("it cannot be read: " + error);
    }
    // The size is read from the header before decoding, so a wrong size is reported with its
    // numbers instead of as a decode error.
    if (!bytes->starts_with("BM")) {
        return fail("it is not a bitmap");
    }
    const std::optional<PictureSides> size = DeclaredPictureSides(*bytes);
    if (!size) {
        return fail("the bitmap is cut off");
    }
    if (size->width != width || size->height != height) {
        return fail("it is " + SizeText(size->width, size->height) + ", not " +
                    SizeText(width, height));
    }
    std::shared_ptr<Surface> picture = Surface::Decode(*bytes, PixelFormat::Xrgb8888, &error);
    if (!picture) {
        return fail("it cannot be read: " + error);
    }
    // Pixels of kTransparentColor become the surface's colour key.
    picture->SetColorKey(picture->MapRgb(kTransparentColor));
    return picture;
}

bool SavePersonPicture(const Surface& picture, std::string_view file) {
    const std::string path = PersonPicturePath(file);
    const Resolution target = ResolveDataPath(path, FileAccess::Write);
    // This text stands when resolution fails without giving a failure text of its own.
    std::string error = "the path is refused";
    // Encoded here rather than by the surface, so the write keeps to the folder it lies in.
    const std::string bytes =
        EncodeBitmap24(picture.Width(), picture.Height(),
                       [&picture](int x, int y) { return picture.GetRgb(picture.GetPixel(x, y)); });
    // target.within is passed on to ReplaceWholeFile; after a successful write the created file is
    // noted with the data resolver.
    if (target.Ok() && ReplaceWholeFile(target.path, bytes, &error, target.within)) {
        DataFileResolver().NoteCreated(target.path);
        return true;
    }
    if (!target.Ok() && !target.failure.empty()) {
        error = target.failure;
    }
    ReportWarning("The picture " + path + " could not be saved: " + error);
    return false;
}

void CheckPersonPictures() {
    struct Picture {
        std::string_view file;
        int width;
        int height;
    };
    // A file that does not resolve is skipped, so an absent face, figure or suit is never reported
    // here.
    for (const Picture& picture : {Picture{kFaceFile, kFaceSide, kFaceSide},
                                   Picture{kFigureFile, kFigureWidth, kFigureHeight},
                                   Picture{kSuitFile, kSuitWidth, kSuitHeight}}) {
        const std::string path = PersonPicturePath(picture.file);
        if (!ResolveDataPath(path, FileAccess::Read).Ok()) {
            continue;
        }
        std::string problem;
        if (!LoadPersonPicture(picture.file, picture.width, picture.height, &problem)) {
            ReportDataProblem(path, 0,
                              "the picture cannot be used by the photo wizard, " + problem);
        }
    }
}

void ForgetPersonPictures() {
    // The suit stays in place; only the two files the wizard writes are deleted.
    for (const std::string_view file : {kFaceFile, kFigureFile}) {
        DeleteFileIfExists(PersonPicturePath(file));
    }
}

void CheckPersonPicturesAtStart() {
    if (!Settings().g_bPersonalize) {
        return;
    }
    std::string problem;
    std::string_view damaged;
    // The figure is tried only after the face loads, so the report names at most one file; a
    // missing file counts as damaged here.
    if (!LoadPersonPicture(kFaceFile, kFaceSide, kFaceSide, &problem)) {
        damaged = kFaceFile;
    } else if (!LoadPersonPicture(kFigureFile, kFigureWidth, kFigureHeight, &problem)) {
        damaged = kFigureFile;
    }
    if (damaged.empty()) {
        return;
    }
    // With the flag off, later calls in the run return at once and stay quiet.
    Settings().g_bPersonalize = false;
    ReportDataProblem(PersonPicturePath(damaged), 0,
                      "the child's picture cannot be used, " + problem +
                          "; the photo is switched off until the photo wizard is run again");
}

}  // namespace oppelby
