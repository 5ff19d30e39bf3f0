/*
 * Reads the framebuffer back into memory and turns it into saved pictures. captureScreen() only
 * queues a request; serveScreenCaptures(), called after a frame is drawn, takes the whole queue,
 * reads the frame once through captureFrameImage() and readPixels(), and saves that one image for
 * the requests that name a file. The queue is a function-local static shared by these functions,
 * with no locking.
 */
#include "platform/gl/Capture.h"

#include <cstring>

#include "platform/files/FileUtils.h"
#include "platform/gl/GLHeaders.h"
#include "platform/gl/GLStateCache.h"
#include "platform/gl/GLView.h"
#include "platform/gl/Image.h"
#include "platform/scene/Director.h"

namespace eng {

namespace {

struct PendingCapture {
    std::function<void(bool, const std::string&)> callback;
    std::string fileName;
};

std::vector<PendingCapture>& pending() {
    static std::vector<PendingCapture> list;
    return list;
}

// Without a view the size comes from the viewport's far corner, as the read starts at (0, 0): a
// viewport at x 10 that is 100 wide gives a width of 110.
Size currentFrameSize() {
    if (GLView* v = Director::getInstance().getOpenGLView()) return v->getFrameSize();
    GLint vp[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, vp);
    return Size(static_cast<float>(vp[0] + vp[2]), static_cast<float>(vp[1] + vp[3]));
}

}  // namespace

std::vector<unsigned char> readPixels(int x, int y, int width, int height) {
    std::vector<unsigned char> out;
    if (!gl::isContextReady() || width <= 0 || height <= 0) return out;
    out.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // With an alignment of 8, GL would pad a 3-pixel row from 12 bytes to 16 and write past the
    // buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
}

Image* captureFrameImage() {
    if (!gl::isContextReady()) return nullptr;
    const Size s = currentFrameSize();
    const int w = static_cast<int>(s.width), h = static_cast<int>(s.height);
    std::vector<unsigned char> bottomUp = readPixels(0, 0, w, h);
    if (bottomUp.empty()) return nullptr;
    // GL rows run bottom-up; images top-down.
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // With h = 3, row 0 of the image is copied from GL row 2, and row 2 from GL row 0.
    std::vector<unsigned char> topDown(bottomUp.size());
    for (int r = 0; r < h; ++r)
        std::memcpy(&topDown[static_cast<std::size_t>(r) * row],
                    &bottomUp[static_cast<std::size_t>(h - 1 - r) * row], row);
    Image* image = Image::create();
    if (!image || !image->initWithRawData(topDown.data(), topDown.size(), w, h)) return nullptr;
    return image;
}

void captureScreen(const std::function<void(bool, const std::string&)>& callback,
                   const std::string& fileName) {
    pending().push_back({callback, fileName});
}

std::size_t pendingScreenCaptures() { return pending().size(); }

void serveScreenCaptures() {
    if (pending().empty()) return;
    std::vector<PendingCapture> list;
    list.swap(pending());  // callbacks may ask for more captures: those wait a frame
    Image* image = captureFrameImage();
    // The image is autoreleased, so this reference keeps it alive while the callbacks run.
    if (image) image->retain();
    for (PendingCapture& c : list) {
        std::string path;
        bool ok = false;
        // A request with an empty name saves nothing, and its callback gets false and an empty
        // path.
        if (image && !c.fileName.empty()) {
            FileUtils* files = FileUtils::getInstance();
            path = files->isAbsolutePath(c.fileName) ? c.fileName
                                                     : files->getWritablePath() + c.fileName;
            ok = image->saveToFile(path, true);  // a picture to look at: no alpha
        }
        if (c.callback) c.callback(ok, path);
    }
    if (image) image->release();
}

}  // namespace eng
