/*
 * Encodes a frame as PNG or JPEG entirely in memory, then hands the bytes to ReplaceWholeFile, so
 * the target file is only touched once encoding has succeeded. EncodeFrame borrows the frame's
 * pixels and converts them to 24-bit RGB. It then builds an SDL_RWops whose callbacks read and
 * write a GrowingBuffer that lives on EncodeFrame's stack, reached through the stream's data1
 * pointer. After that it runs the encoder lambda given by SavePng or SaveJpeg and moves the
 * buffer's bytes out.
 */
#include "platform/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/WholeFile.h"
#include "platform/sdl/SdlSurfaces.h"

namespace oppelby {
namespace {

// Frees only the RWops struct itself; BufferClose does nothing, and the GrowingBuffer belongs to
// EncodeFrame.
struct RwDeleter {
    void operator()(SDL_RWops* stream) const { SDL_FreeRW(stream); }
};

void SetError(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
}

// SDL only writes into fixed memory, and a PNG's size is not known before it
// is written, so the encoder writes into a string that grows.
struct GrowingBuffer {
    std::string bytes;
    std::size_t position = 0;
};

// data1 is set to a stack GrowingBuffer in EncodeFrame, so the stream must not be used after that
// call returns.
GrowingBuffer& BufferOf(SDL_RWops* stream) {
    return *static_cast<GrowingBuffer*>(stream->hidden.unknown.data1);
}

Sint64 BufferSize(SDL_RWops* stream) {
    return static_cast<Sint64>(BufferOf(stream).bytes.size());
}

// Any whence other than current or end counts as from the start. Seeking past the end is allowed:
// with 10 bytes, a seek to 20 and a 4-byte write resize to 24, and bytes 10 to 19 become zero.
Sint64 BufferSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    GrowingBuffer& buffer = BufferOf(stream);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) {
        base = static_cast<Sint64>(buffer.position);
    } else if (whence == RW_SEEK_END) {
        base = static_cast<Sint64>(buffer.bytes.size());
    }
    const Sint64 target = base + offset;
    if (target < 0) {
        return SDL_SetError("seek before the start");
    }
    buffer.position = static_cast<std::size_t>(target);
    return target;
}

// Only whole objects are copied: with 10 bytes left, size 4 and count 5, it returns 2, copies 8
// bytes and leaves 2 bytes unread.
size_t BufferRead(SDL_RWops* stream, void* destination, size_t size, size_t count) {
    GrowingBuffer& buffer = BufferOf(stream);
    if (size == 0 || buffer.position >= buffer.bytes.size()) {
        return 0;
    }
    const size_t whole = std::min(count, (buffer.bytes.size() - buffer.position) / size);
    std::memcpy(destination, buffer.bytes.data() + buffer.position, whole * size);
    buffer.position += whole * size;
    return whole;
}

// Always takes every byte, overwriting in place before the end and growing the string past it, so
// it never reports a short write.
size_t BufferWrite(SDL_RWops* stream, const void* source, size_t size, size_t count) {
    GrowingBuffer& buffer = BufferOf(stream);
    const size_t length = size * count;
    if (buffer.bytes.size() < buffer.position + length) {
        buffer.bytes.resize(buffer.position + length);
    }
    std::memcpy(buffer.bytes.data() + buffer.position, source, length);
    buffer.position += length;
    return count;
}

int BufferClose(SDL_RWops* /*stream*/) {
    return 0;
}

// Encodes the frame as 24-bit colour into bytes with the given encoder.
template <typename Encode>
bool EncodeFrame(const Surface& frame, const char* what, std::string& bytes, std::string* error,
                 Encode encode) {
    // A null borrow skips the conversion, and the failure is reported with SDL's current error
    // text.
    const SdlSurfacePtr source = BorrowPixels(frame);
    SdlSurfacePtr rgb(source ? SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGB24, 0)
                             : nullptr);
    if (!rgb) {
        SetError(error, std::string("cannot convert the frame: ") + SDL_GetError());
        return false;
    }
    std::unique_ptr<SDL_RWops, RwDeleter> stream(SDL_AllocRW());
    if (!stream) {
        SetError(error, std::string("out of memory: ") + SDL_GetError());
        return false;
    }
    GrowingBuffer buffer;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = BufferSize;
    stream->seek = BufferSeek;
    stream->read = BufferRead;
    stream->write = BufferWrite;
    stream->close = BufferClose;
    stream->hidden.unknown.data1 = &buffer;
    // An encoder that returns success but wrote nothing is still treated as a failure.
    if (encode(rgb.get(), stream.get()) != 0 || buffer.bytes.empty()) {
        SetError(error, std::string("cannot encode ") + what + ": " + SDL_GetError());
        return false;
    }
    // The output is replaced only on success, so a failed call leaves bytes as it was.
    bytes = std::move(buffer.bytes);
    return true;
}

}  // namespace

// The && stops before ReplaceWholeFile when encoding fails, so no file is written or replaced.
bool SavePng(const Surface& frame, const std::filesystem::path& path, std::string* error) {
    std::string bytes;
    return EncodeFrame(
               frame, "PNG", bytes, error,
               [](SDL_Surface* rgb, SDL_RWops* out) { return IMG_SavePNG_RW(rgb, out, 0); }) &&
           ReplaceWholeFile(path, bytes, error);
}

bool SaveJpeg(const Surface& frame, const std::filesystem::path& path, int quality,
              std::string* error) {
    std::string bytes;
    return EncodeFrame(frame, "JPEG", bytes, error,
                       [quality](SDL_Surface* rgb, SDL_RWops* out) {
                           // Out-of-range quality is clamped rather than rejected: 0 becomes 1 and
                           // 150 becomes 100.
                           return IMG_SaveJPG_RW(rgb, out, 0, std::clamp(quality, 1, 100));
                       }) &&
           ReplaceWholeFile(path, bytes, error);
}

}  // namespace oppelby
