// Images from raw data and files, PNG saving, and reading the frame back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files/FileUtils.h"
#include "platform/gl/Capture.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLProgramState.h"
#include "platform/gl/Image.h"
#include "platform/gl/Texture2D.h"
#include "platform/renderer/QuadCommand.h"
#include "platform/renderer/Renderer.h"
#include "tests/render/RenderTestSupport.h"
#include "tests/support/AssetDir.h"

namespace {

using eng::Image;
using PF = eng::Texture2D::PixelFormat;

// Fills the buffer with a repeatable pattern so that swapped channels or shifted rows show up. 37
// is odd, so 256 neighbouring bytes all differ before the cast to a byte wraps round. With four
// channels the first pixel is 11, 48, 85 and then 255, because every fourth byte is overwritten as
// alpha.
std::vector<unsigned char> gradient(int w, int h, int channels) {
    std::vector<unsigned char> px(static_cast<std::size_t>(w * h * channels));
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<unsigned char>(i * 37 + 11);
    if (channels == 4)
        for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;  // opaque
    return px;
}

TEST(Image, RawDataIsCopiedAndDescribed) {
    std::vector<unsigned char> px = gradient(3, 2, 4);
    Image img;
    // No channel count is passed, so it has to follow from the length: 24 bytes over 3 x 2 pixels
    // is 4 bytes, or 32 bits, a pixel. The 12 bytes over 2 x 2 pixels below give 24 bits in the
    // same way.
    ASSERT_TRUE(img.initWithRawData(px.data(), px.size(), 3, 2));
    // Flipping all the bits turns 11 into 244, so the source byte is certain to differ from any
    // copy made before.
    px[0] ^= 0xff;  // the image holds its own copy
    EXPECT_NE(img.getData()[0], px[0]);
    EXPECT_EQ(img.getDataLen(), 24u);
    EXPECT_EQ(img.getWidth(), 3);
    EXPECT_EQ(img.getHeight(), 2);
    EXPECT_TRUE(img.hasAlpha());
    EXPECT_EQ(img.getBitPerPixel(), 32);
    EXPECT_FALSE(img.hasPremultipliedAlpha());

    std::vector<unsigned char> rgb = gradient(2, 2, 3);
    Image img3;
    // The last argument comes back as the premultiplied flag, even for an image without alpha. The
    // first image leaves it out and reads false.
    ASSERT_TRUE(img3.initWithRawData(rgb.data(), rgb.size(), 2, 2, 8, true));
    EXPECT_EQ(img3.getBitPerPixel(), 24);
    EXPECT_FALSE(img3.hasAlpha());
    EXPECT_TRUE(img3.hasPremultipliedAlpha());
}

TEST(Image, RawDataRefusesBadArguments) {
    // 16 bytes are exactly 2x2 RGBA, so the buffer itself is good and each call below spoils one
    // argument: the pointer, the length (11 where RGB needs 12), the width or the bit depth.
    std::vector<unsigned char> px(16, 1);
    Image img;
    EXPECT_FALSE(img.initWithRawData(nullptr, 16, 2, 2));
    EXPECT_FALSE(img.initWithRawData(px.data(), 11, 2, 2));  // less than 2x2 RGB
    EXPECT_FALSE(img.initWithRawData(px.data(), 16, 0, 2));
    EXPECT_FALSE(img.initWithRawData(px.data(), 16, 2, 2, 16));
    // The same object went through all four refusals, and none of them may leave pixels behind.
    EXPECT_EQ(img.getData(), nullptr);
}

TEST(Image, SavedPngReloadsWithEqualPixels) {
    rendertest::TempDir dir;
    // Opaque pixels: premultiplying on load leaves them unchanged.
    std::vector<unsigned char> px = gradient(5, 4, 4);
    Image img;
    ASSERT_TRUE(img.initWithRawData(px.data(), px.size(), 5, 4));
    // The second argument picks the channels written: false keeps all four, true drops the alpha.
    ASSERT_TRUE(img.saveToFile(dir.file("rgba.png"), false));
    ASSERT_TRUE(img.saveToFile(dir.file("rgb.png"), true));

    // Read back by libpng directly.
    int w = 0, h = 0;
    std::vector<unsigned char> back;
    // readPng expands to RGBA whatever the file holds, so the result can be compared with px byte
    // for byte.
    ASSERT_TRUE(rendertest::readPng(dir.file("rgba.png"), w, h, back));
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(back, px);

    // And through Image: the RGB file decodes to RGB888 with the same colours.
    Image rgb;
    ASSERT_TRUE(rgb.initWithImageFile(dir.file("rgb.png")));
    EXPECT_EQ(rgb.getPixelFormat(), PF::RGB888);
    // Stops the test on a wrong size, since the loop below indexes the data: 20 pixels of 3 bytes
    // are 60, against 80 in px.
    ASSERT_EQ(rgb.getDataLen(), 5u * 4u * 3u);
    // The strides differ because px still has its alpha bytes: channel 2 of pixel 7 is byte 23 in
    // the decoded image and byte 30 in px.
    for (std::size_t i = 0; i < 20; ++i)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(rgb.getData()[i * 3 + k], px[i * 4 + k]) << i;

    // Saving does not create missing folders, and the next two lines cover an image without pixels
    // and a file that does not exist.
    EXPECT_FALSE(img.saveToFile(dir.file("no/such/folder/x.png"), true));
    EXPECT_FALSE(Image().saveToFile(dir.file("empty.png"), true));
    EXPECT_FALSE(Image().initWithImageFile(dir.file("absent.png")));
}

TEST(Image, GeneratedPvrPictureLoads) {
    // The asset generator writes version-3 PVR pictures; this reads one when the assets are
    // built.
    const std::string root = testsupport::GeneratedAssetDir("graphics/loading.pvr");
    // Generated assets are optional, so their absence skips the test instead of failing it.
    if (root.empty()) GTEST_SKIP() << "no generated graphics/loading.pvr under GAME_ASSET_DIR";
    const std::string path = root + "/graphics/loading.pvr";
    Image img;
    ASSERT_TRUE(img.initWithImageFile(path));
    EXPECT_EQ(img.getFileType(), Image::Format::PVR);
    EXPECT_GT(img.getWidth(), 0);
    // The product is taken before the division by 8, so a depth below 8 bits still counts: 4 x 4
    // pixels at 4 bits are 64 / 8 = 8 bytes, where 4 / 8 on its own would be 0.
    EXPECT_EQ(img.getDataLen(),
              std::size_t(img.getWidth()) * img.getHeight() * img.getBitPerPixel() / 8);
}

// Points the writable folder at a temporary directory for the length of one test, and draws a
// frame that is not symmetric from top to bottom, so a flipped picture cannot pass.
class CaptureGL : public rendertest::GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so this one has to
        // check before it goes on.
        if (HasFatalFailure()) return;
        eng::FileUtils::getInstance()->setWritablePath(dir_.path() + "/");
    }
    void TearDown() override {
        // FileUtils is a singleton that outlives the fixture, so the path into dir_ must not stay
        // set for later tests.
        eng::FileUtils::getInstance()->setWritablePath("");
        GLTest::TearDown();
    }
    // Red 10x10 in the bottom-left corner of the frame, blue elsewhere.
    void drawMarker() {
        clearTo(0, 0, 255);
        white_ = rendertest::makeSolidTexture(eng::Color4B::WHITE);
        eng::Quad q = rendertest::makeQuad(0, 0, 10, 10, eng::Color4B(255, 0, 0, 255));
        eng::QuadCommand cmd;
        // The texture is white, so the red comes from the vertex colours of the quad.
        cmd.init(0, white_->getName(),
                 eng::GLProgramState::getOrCreateWithGLProgramName(
                     eng::GLProgramCache::POSITION_TEXTURE_COLOR),
                 eng::BlendFunc::ALPHA_PREMULTIPLIED, &q, 1, eng::Mat4(), 0);
        eng::Renderer r;
        r.addCommand(&cmd);
        r.render();
        // The command carries just the texture's GL name, so the texture has to live until render
        // has drawn it.
        white_->release();
    }
    rendertest::TempDir dir_;
    eng::Texture2D* white_ = nullptr;
};

TEST_F(CaptureGL, ReadPixelsIsBottomUp) {
    drawMarker();
    // Reads 12 pixels of row 0, 4 bytes each, hence 48. Red here means that row 0 is the bottom
    // one, as the top row is all blue. The blue bytes at x 9 and x 10 pin the marker's right edge.
    std::vector<unsigned char> row = eng::readPixels(0, 0, 12, 1);
    ASSERT_EQ(row.size(), 48u);
    EXPECT_EQ(row[0], 255);  // red at x 0
    EXPECT_EQ(row[9 * 4 + 2], 0);
    EXPECT_EQ(row[10 * 4 + 2], 255);  // blue from x 10
}

TEST_F(CaptureGL, CaptureSavesTheNextDrawnFrameInTheWritableFolder) {
    drawMarker();
    int calls = 0;
    bool ok = false;
    std::string path;
    // The callback writes to the locals above by reference and runs later, inside swapBuffers, so
    // they must still be in scope then.
    eng::captureScreen(
        [&](bool success, const std::string& p) {
            ++calls;
            ok = success;
            path = p;
        },
        "shot.png");
    EXPECT_EQ(calls, 0);  // waits for the frame to finish
    EXPECT_EQ(eng::pendingScreenCaptures(), 1u);
    view_->swapBuffers();
    // An ASSERT, because path is filled in by the callback and the file is read from it below.
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(path, dir_.path() + "/shot.png");
    EXPECT_EQ(eng::pendingScreenCaptures(), 0u);

    int w = 0, h = 0;
    std::vector<unsigned char> px;
    ASSERT_TRUE(rendertest::readPng(path, w, h, px));
    EXPECT_EQ(w, 768);
    EXPECT_EQ(h, 1024);
    // The PNG is top-down: the marker sits in the last rows.
    auto at = [&](int x, int y) { return &px[(static_cast<std::size_t>(y) * w + x) * 4]; };
    // Row h - 5 is 1019 from the top, which is row 4 from the bottom and so inside the 10 pixel
    // marker. Row 5 from the top is far outside it.
    EXPECT_EQ(at(5, h - 5)[0], 255);
    EXPECT_EQ(at(5, h - 5)[2], 0);
    EXPECT_EQ(at(5, 5)[2], 255);
    EXPECT_EQ(at(5, 5)[0], 0);
}

TEST_F(CaptureGL, CaptureIntoAMissingFolderReportsFailure) {
    drawMarker();
    // ok starts as true, so the false expected below can come from nowhere but the callback.
    bool called = false, ok = true;
    eng::captureScreen(
        [&](bool success, const std::string&) {
            called = true;
            ok = success;
        },
        "missing/dir/shot.png");
    view_->swapBuffers();
    EXPECT_TRUE(called);
    EXPECT_FALSE(ok);
}

}  // namespace
