// The painted pictures of the painting room: one 512 by 512 bitmap per canvas
// beside the blank canvas, read when a canvas loads, written whole when it is
// turned off, and blanked when a family's game is reset.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Surface.h"

namespace oppelby {

// Every canvas surface is this square, whatever the display depth.
inline constexpr int kCanvasSide = 512;

// The data path of the picture of the canvas of that name.
std::string CanvasFilePath(std::string_view canvasName);

// Why a canvas file cannot be used, or empty when it can: not a bitmap, cut
// off, or not 512 by 512 pixels. A missing file is not a problem.
std::string CanvasFileProblem(std::string_view dataPath);

// The canvas's picture as a 32-bit keyed surface. A missing file gives a blank
// (key-coloured) canvas; an unusable one gives a blank canvas too, is kept
// beside it with ".bad" appended and is reported.
std::shared_ptr<Surface> LoadCanvasSurface(std::string_view canvasName);

// Reports every bitmap of the canvas folder that a canvas could not use, in
// the words loading would use; writes nothing (the data check).
void CheckPaintedCanvases();

// Writes the whole surface to the canvas's file through a temporary file, so
// the old picture stays whole if anything fails; trouble is reported.
bool SaveCanvasSurface(const Surface& canvas, std::string_view canvasName);

// Copies the blank canvas "GlobalCanvas.bmp" of the global "Canvas" folder
// over every other bitmap there. Trouble is reported and the rest goes on.
void BlankPaintedCanvases();

}  // namespace oppelby
