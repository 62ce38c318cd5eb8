/*
 * Reads, checks, saves and blanks the painting room's canvas pictures, kept as bitmaps in the
 * global Canvas folder under the data root. Loading resolves the path and checks the raw bytes
 * with BitmapProblem before decoding. On any problem it reports it, keeps a ".bad" copy and
 * returns a blank surface filled and keyed with the one key pixel value. Checking reuses the same
 * tests without writing. Saving encodes a 24-bit bitmap itself and replaces the file whole, and
 * blanking copies the blank canvas's bytes over the other bitmaps.
 */
#include "data/CanvasFiles.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/TextCompare.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/PathTokens.h"
#include "platform/PictureFileFormat.h"
#include "platform/WholeFile.h"

namespace oppelby {
namespace {

constexpr std::string_view kCanvasFolder = "Canvas\\";
constexpr std::string_view kBlankCanvas = "GlobalCanvas.bmp";
constexpr std::uint32_t kKeyPixel = 0x00C8C8C8;

std::string CanvasFolder() {
    return DataPath(std::string(kGlobalDirectory) + std::string(kCanvasFolder));
}

// Assembles size bytes starting at "at", last byte first, so 00 02 00 00 gives 512. The caller
// must keep at + size within bytes, which the 54-byte check ensures for every offset read here.
std::uint32_t ReadLittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t index = size; index > 0; --index) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + index - 1]);
    }
    return value;
}

// What is wrong with the bytes as a 512 by 512 bitmap, or empty.
std::string BitmapProblem(std::string_view bytes) {
    constexpr std::size_t kHeaderBytes = 54;
    if (bytes.size() < 2 || bytes.substr(0, 2) != "BM") {
        return "it is not a bitmap";
    }
    if (bytes.size() < kHeaderBytes) {
        return "the bitmap is cut off";
    }
    // The offsets follow the standard bitmap header: 10 for the pixel data offset, 18 and 22 for
    // width and height, 28 for bits per pixel and 30 for compression. A negative height, as in a
    // top-down bitmap, passes the size test through its absolute value.
    const auto width = static_cast<std::int32_t>(ReadLittleEndian(bytes, 18, 4));
    const auto height = static_cast<std::int32_t>(ReadLittleEndian(bytes, 22, 4));
    const std::uint32_t bits = ReadLittleEndian(bytes, 28, 2);
    const std::uint32_t compression = ReadLittleEndian(bytes, 30, 4);
    const std::uint64_t pixelsAt = ReadLittleEndian(bytes, 10, 4);
    if (std::abs(std::int64_t{width}) != kCanvasSide ||
        std::abs(std::int64_t{height}) != kCanvasSide) {
        return "the bitmap is " + std::to_string(width) + " by " + std::to_string(height) +
               " pixels, not " + std::to_string(kCanvasSide) + " by " + std::to_string(kCanvasSide);
    }
    // Uncompressed rows are padded to four bytes; compressed ones are checked by the decoder.
    const bool uncompressed = compression == 0 || compression == 3;
    // Rows round up to a multiple of four bytes. At 24 bits, (512 * 24 + 31) / 32 = 384, and 384 *
    // 4 = 1536 bytes per row.
    const std::uint64_t rowBytes = (std::uint64_t{kCanvasSide} * bits + 31) / 32 * 4;
    // The sum is computed in 64 bits, so a huge pixel offset cannot wrap. Compression values other
    // than 0 and 3 skip this test and rely on Surface::Load.
    if (uncompressed && pixelsAt + rowBytes * kCanvasSide > bytes.size()) {
        return "the bitmap is cut off";
    }
    return {};
}

void ReportUnusable(const std::string& path, const std::string& problem) {
    ReportDataProblem(path, 0,
                      "the painting cannot be used, " + problem +
                          "; the canvas starts blank and the file is kept as " + path + ".bad");
}

std::shared_ptr<Surface> BlankCanvas() {
    std::shared_ptr<Surface> canvas =
        Surface::Create(kCanvasSide, kCanvasSide, PixelFormat::Xrgb8888);
    // The fill and the key are the same value, so every pixel of a blank canvas is the key colour.
    canvas->Fill(kKeyPixel);
    canvas->SetColorKey(kKeyPixel);
    return canvas;
}

}  // namespace

std::string CanvasFilePath(std::string_view canvasName) {
    return CanvasFolder() + std::string(canvasName) + ".bmp";
}

// A path that does not resolve counts as no problem, matching a missing file. Decoding runs only
// when the byte check passes.
std::string CanvasFileProblem(std::string_view dataPath) {
    const Resolution found = ResolveDataPath(dataPath, FileAccess::Read);
    if (!found.Ok()) {
        return {};
    }
    std::string error;
    const std::optional<std::string> bytes = ReadWholeFile(found.path, &error);
    if (!bytes) {
        return "it cannot be read: " + error;
    }
    std::string problem = BitmapProblem(*bytes);
    // A successful decode is thrown away here; only a failure matters.
    if (problem.empty() && !Surface::Load(found.path, PixelFormat::Xrgb8888, &error)) {
        problem = "it cannot be read: " + error;
    }
    return problem;
}

std::shared_ptr<Surface> LoadCanvasSurface(std::string_view canvasName) {
    const std::string path = CanvasFilePath(canvasName);
    // A path that does not resolve, including a missing file, gives a blank canvas with no report
    // of its own here.
    const Resolution found = ResolveDataPath(path, FileAccess::Read);
    if (!found.Ok()) {
        return BlankCanvas();
    }
    std::string error;
    const std::optional<std::string> bytes = ReadWholeFile(found.path, &error);
    // The byte check runs first, so Surface::Load only sees files of the right size and, when
    // uncompressed, of the full length.
    std::string problem = bytes ? BitmapProblem(*bytes) : "it cannot be read: " + error;
    std::shared_ptr<Surface> canvas;
    if (problem.empty()) {
        canvas = Surface::Load(found.path, PixelFormat::Xrgb8888, &error);
        if (!canvas) {
            problem = "it cannot be read: " + error;
        }
    }
    if (!problem.empty()) {
        ReportUnusable(path, problem);
        // The data checker writes nothing into the data folder.
        if (std::string keepError; !DataProblemsGoToSink() && !KeepDamagedCopy(path, keepError)) {
            ReportWarning("Could not keep the damaged painting as " + path + ".bad: " + keepError);
        }
        return BlankCanvas();
    }
    // A loaded picture is keyed like a blank one, so pixels still at the key value stay keyed.
    canvas->SetColorKey(kKeyPixel);
    return canvas;
}

void CheckPaintedCanvases() {
    const std::string folder = CanvasFolder();
    for (const std::string& name : ListDataFolder(folder)) {
        // The suffix test ignores case, so ".BMP" files are checked too.
        if (!EndsWithIgnoreCase(name, ".bmp")) {
            continue;
        }
        const std::string problem = CanvasFileProblem(folder + name);
        if (!problem.empty()) {
            ReportUnusable(folder + name, problem);
        }
    }
}

bool SaveCanvasSurface(const Surface& canvas, std::string_view canvasName) {
    const std::string path = CanvasFilePath(canvasName);
    const Resolution target = ResolveDataPath(path, FileAccess::Write);
    // This text stands as the error when the path is refused, since ReplaceWholeFile never runs
    // then.
    std::string error = "the path is refused";
    // Encoded here rather than by the surface, so the write keeps to the folder it lies in.
    const std::string bytes =
        EncodeBitmap24(canvas.Width(), canvas.Height(),
                       [&canvas](int x, int y) { return canvas.GetRgb(canvas.GetPixel(x, y)); });
    if (target.Ok() && ReplaceWholeFile(target.path, bytes, &error, target.within)) {
        // The new file is recorded with the resolver only after a successful write.
        DataFileResolver().NoteCreated(target.path);
        return true;
    }
    ReportWarning("The painting " + path + " could not be saved: " + error);
    return false;
}

void BlankPaintedCanvases() {
    const std::string folder = CanvasFolder();
    // The blank's bytes are read once and written unchanged over each painted bitmap; if they
    // cannot be read, no file is touched.
    const Resolution blank = ResolveDataPath(folder + std::string(kBlankCanvas), FileAccess::Read);
    std::string error;
    const std::optional<std::string> bytes =
        blank.Ok() ? ReadWholeFile(blank.path, &error) : std::nullopt;
    if (!bytes) {
        ReportWarning("The blank canvas " + folder + std::string(kBlankCanvas) +
                      " cannot be read; the painted pictures are kept");
        return;
    }
    for (const std::string& name : ListDataFolder(folder)) {
        // Any name containing ".bmp" counts, and the blank itself is skipped by a case-insensitive
        // name match.
        if (!ContainsIgnoreCase(name, ".bmp") || EqualsIgnoreCase(name, kBlankCanvas)) {
            continue;
        }
        const Resolution painted = ResolveDataPath(folder + name, FileAccess::Write);
        // error holds the latest failure text. Each failing file gets a warning and the loop goes
        // on to the next.
        if (!painted.Ok() || !ReplaceWholeFile(painted.path, *bytes, &error, painted.within)) {
            ReportWarning("The picture " + folder + name + " could not be blanked: " + error);
        }
    }
}

}  // namespace oppelby
