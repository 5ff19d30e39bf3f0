#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Image;

// Reads `width x height` RGBA pixels at (x, y) of the current framebuffer (GL's bottom-up
// rows, so row 0 is the bottom). Empty when no context is ready.
std::vector<unsigned char> readPixels(int x, int y, int width, int height);
// The whole current frame as an image (rows top-down, RGBA8888, not premultiplied by
// this call); null when no context is ready. Autoreleased.
Image* captureFrameImage();

// Asks for a capture of the next drawn frame: after the view's next swapBuffers() (or the
// director's next drawn frame when no view is attached) the frame is read back and saved as
// an RGB PNG named `fileName` in the writable folder (or at `fileName` itself when it is an
// absolute path); then `callback(ok, fullPath)` runs.
void captureScreen(const std::function<void(bool, const std::string&)>& callback,
                   const std::string& fileName);
// Serves the pending captures (the view, or the director without one, calls this after
// drawing a frame).
void serveScreenCaptures();
// Number of captures waiting for a frame.
std::size_t pendingScreenCaptures();

}  // namespace eng
