// The painted pictures of the painting room are files beside the blank canvas;
// blanking them is part of resetting a family's game.
#pragma once

namespace oppelby {

// Copies the blank canvas "GlobalCanvas.bmp" of the global "Canvas" folder
// over every other bitmap there. Trouble is reported and the rest goes on.
void BlankPaintedCanvases();

}  // namespace oppelby
