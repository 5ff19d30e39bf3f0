// The loaders against the assets the build generates (skipped when they are absent):
// every sheet, font and particle file loads, and a small scene of them draws the sheets'
// own pixels at known places.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/base/AutoreleasePool.h"
#include "platform/gl/Capture.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLProgramState.h"
#include "platform/gl/Image.h"
#include "platform/gl/TextureCache.h"
#include "platform/label/BMFontConfiguration.h"
#include "platform/label/Label.h"
#include "platform/menu/Menu.h"
#include "platform/menu/MenuItemSprite.h"
#include "platform/particles/ParticleSystemQuad.h"
#include "platform/renderer/QuadCommand.h"
#include "platform/renderer/Renderer.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteBatchNode.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "tests/render/RenderTestSupport.h"
#include "tests/support/AssetDir.h"

namespace eng {
namespace {

std::vector<std::string> filesWithSuffix(const std::string& folder, const std::string& suffix) {
    std::vector<std::string> out;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string name = e->d_name;
            if (name.size() > suffix.size() &&
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(folder + "/" + name);
        }
        closedir(d);
    }
    return out;
}

class GeneratedAssets : public rendertest::GLTest {
  protected:
    void SetUp() override {
        root_ = testsupport::GeneratedAssetDir("graphics/game.plist");
        if (root_.empty()) GTEST_SKIP() << "generated assets not found";
        GLTest::SetUp();
        if (HasFatalFailure()) return;
        SpriteFrameCache::getInstance()->removeSpriteFrames();
    }
    void TearDown() override {
        if (root_.empty()) return;
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        BMFontConfiguration::purgeCache();
        AutoreleasePool::getInstance().clear();
        TextureCache::getInstance().removeAllTextures();
        GLTest::TearDown();
    }
    std::string root_;
};

TEST_F(GeneratedAssets, SheetsFontsAndParticleFilesLoad) {
    const char* sheets[] = {"fx_colorblend.plist", "game.plist", "enemies.plist", "ui.plist"};
    for (const char* sheet : sheets) {
        SCOPED_TRACE(sheet);
        std::size_t before = SpriteFrameCache::getInstance()->getSpriteFrameCount();
        EXPECT_TRUE(
            SpriteFrameCache::getInstance()->addSpriteFramesWithFile(root_ + "/graphics/" + sheet));
        EXPECT_GT(SpriteFrameCache::getInstance()->getSpriteFrameCount(), before);
    }
    SpriteFrame* ship = SpriteFrameCache::getInstance()->getSpriteFrameByName("nl_01.psd");
    ASSERT_NE(ship, nullptr);
    EXPECT_NE(ship->getTexture(), nullptr);

    std::vector<std::string> fonts = filesWithSuffix(root_ + "/graphics", ".fnt");
    EXPECT_FALSE(fonts.empty());
    for (const std::string& font : fonts) {
        SCOPED_TRACE(font);
        Label* label = Label::createWithBMFont(font, "SCORE 1.234.567");
        ASSERT_NE(label, nullptr);
        EXPECT_NE(label->getTexture(), nullptr);
        EXPECT_GT(label->getContentSize().width, 0.0f);
    }

    std::vector<std::string> particles = filesWithSuffix(root_ + "/particle systems", ".plist");
    for (const std::string& p : filesWithSuffix(root_ + "/psys", ".plist")) particles.push_back(p);
    for (const std::string& file : particles) {
        SCOPED_TRACE(file);
        ParticleSystemQuad* ps = ParticleSystemQuad::create(file);
        ASSERT_NE(ps, nullptr);
        EXPECT_GT(ps->getTotalParticles(), 0);
    }
}

// A sheet picture decoded independently of the engine (rows top-down).
struct SheetPicture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    const unsigned char* at(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
    }
    // True when the texel and its eight neighbours are opaque and of the texel's colour
    // within one step per channel: drawn 1:1, its pixel must then come out as the texel,
    // whatever the filtering.
    bool solidAt(int x, int y) const {
        if (x < 1 || y < 1 || x + 1 >= w || y + 1 >= h) return false;
        const unsigned char* c = at(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const unsigned char* n = at(x + dx, y + dy);
                if (n[3] != 255) return false;
                for (int k = 0; k < 3; ++k)
                    if (std::abs(n[k] - c[k]) > 1) return false;
            }
        return true;
    }
};

struct Probe {
    int u = 0, v = 0;  // in the frame, pixels from its top-left corner
    rendertest::Rgba colour{};
};

// Up to `count` solid texels spread over the frame; `unlike`, when given, keeps only those
// that differ clearly from the same place of that other frame.
std::vector<Probe> probesOf(const SheetPicture& sheet, const Rect& frame, std::size_t count,
                            const Rect* unlike = nullptr) {
    std::vector<Probe> out;
    const int fw = static_cast<int>(frame.size.width), fh = static_cast<int>(frame.size.height);
    const int fx = static_cast<int>(frame.origin.x), fy = static_cast<int>(frame.origin.y);
    // A coarse grid over the frame, visited in a scattered order so the probes spread out.
    const int cols = (fw - 4) / 3, rows = (fh - 4) / 3, cells = cols * rows;
    for (int n = 0; n < cells && out.size() < count; ++n) {
        const int cell = static_cast<int>((static_cast<long>(n) * 7919) % cells);
        const int u = 2 + 3 * (cell % cols), v = 2 + 3 * (cell / cols);
        if (!sheet.solidAt(fx + u, fy + v)) continue;
        const unsigned char* c = sheet.at(fx + u, fy + v);
        if (unlike) {
            const unsigned char* o = sheet.at(static_cast<int>(unlike->origin.x) + u,
                                              static_cast<int>(unlike->origin.y) + v);
            if (std::abs(c[0] - o[0]) + std::abs(c[1] - o[1]) + std::abs(c[2] - o[2]) < 60)
                continue;
        }
        out.push_back({u, v, {c[0], c[1], c[2], 255}});
    }
    return out;
}

class GeneratedScene : public GeneratedAssets {
  protected:
    void SetUp() override {
        GeneratedAssets::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet : {"game", "enemies", "ui"}) {
            const std::string base = root_ + "/graphics/" + sheet;
            ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(base + ".plist"));
            SheetPicture& pic = sheets_[sheet];
            ASSERT_TRUE(rendertest::readPng(base + ".png", pic.w, pic.h, pic.rgba)) << sheet;
        }
    }
    // A sprite of the frame, bottom-left corner at (x, y) points, one pixel per texel.
    static Sprite* place(const char* frame, float x, float y) {
        Sprite* s = Sprite::createWithSpriteFrameName(frame);
        if (!s) return nullptr;
        s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        s->setPosition(x, y);
        return s;
    }
    static Rect rectOf(const char* frame) {
        SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        return f ? f->getRect() : Rect();
    }
    // The frame's solid texels show at their places on screen: the frame's bottom-left
    // corner at (x, y), texel row v at screen row y + height - 1 - v.
    void expectDrawn(const char* sheet, const char* frame, int x, int y,
                     const Rect* unlike = nullptr) {
        SCOPED_TRACE(frame);
        const Rect r = rectOf(frame);
        ASSERT_GT(r.size.width, 4.0f);
        std::vector<Probe> probes = probesOf(sheets_[sheet], r, 6, unlike);
        ASSERT_GE(probes.size(), 2u);
        const int h = static_cast<int>(r.size.height);
        for (const Probe& p : probes) {
            SCOPED_TRACE(testing::Message() << "texel " << p.u << "," << p.v);
            EXPECT_RGBA_NEAR(pixelAt(x + p.u, y + h - 1 - p.v), p.colour[0], p.colour[1],
                             p.colour[2], 255);
        }
    }
    std::map<std::string, SheetPicture> sheets_;
};

TEST_F(GeneratedScene, SpritesLabelMenuItemBatchAndQuadCommandDraw) {
    // Sheet frames used below, all unrotated and untrimmed in the generated sheets.
    for (const char* f : {"nl_01.psd", "btn_play.psd", "btn_options.psd", "alienship_01.psd",
                          "alienship_02.psd", "stranger_01.psd"}) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(f);
        ASSERT_NE(frame, nullptr) << f;
        ASSERT_FALSE(frame->isRotated()) << f;
    }
    Node* scene = Node::create();
    scene->retain();

    // A sprite from a sheet: the ship's 128x112 frame at (320, 120)-(448, 232).
    Sprite* ship = place("nl_01.psd", 320, 120);
    ASSERT_NE(ship, nullptr);
    scene->addChild(ship);

    Label* label = Label::createWithBMFont(root_ + "/graphics/font.fnt", "SCORE 1.234.567",
                                           TextHAlignment::CENTER);
    ASSERT_NE(label, nullptr);
    label->setPosition(384, 900);
    scene->addChild(label);

    // Quad particles from a generated file.
    std::vector<std::string> particles = filesWithSuffix(root_ + "/particle systems", ".plist");
    ASSERT_FALSE(particles.empty());
    ParticleSystemQuad::setRandomSeed(5);
    ParticleSystemQuad* fire = ParticleSystemQuad::create(particles.front());
    ASSERT_NE(fire, nullptr);
    fire->setPosition(600, 500);
    scene->addChild(fire);
    for (int i = 0; i < 30; ++i) fire->update(1.0f / 60.0f);
    EXPECT_GT(fire->getParticleCount(), 0);

    // A menu item of two sheet frames (300x88) at (20, 700)-(320, 788).
    Sprite* normal = Sprite::createWithSpriteFrameName("btn_play.psd");
    Sprite* pressed = Sprite::createWithSpriteFrameName("btn_options.psd");
    MenuItemSprite* item = MenuItemSprite::create(normal, pressed);
    ASSERT_NE(item, nullptr);
    item->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    item->setPosition(20, 700);
    scene->addChild(item);

    // A batch of three enemy frames on one texture, along y = 300.
    Texture2D* enemies = rectOf("alienship_01.psd").size.width > 0
                             ? SpriteFrameCache::getInstance()
                                   ->getSpriteFrameByName("alienship_01.psd")
                                   ->getTexture()
                             : nullptr;
    ASSERT_NE(enemies, nullptr);
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(enemies, 4);
    ASSERT_NE(batch, nullptr);
    const char* batched[] = {"alienship_01.psd", "alienship_02.psd", "stranger_01.psd"};
    const int batchX[] = {20, 140, 260};
    for (int i = 0; i < 3; ++i) batch->addChild(place(batched[i], batchX[i], 300));
    scene->addChild(batch);

    // A quad command of a white texture (the test releases it) tinted (200, 40, 90):
    // (500, 620)-(560, 660), opaque.
    Texture2D* white = rendertest::makeSolidTexture(Color4B(255, 255, 255, 255));
    ASSERT_NE(white, nullptr);
    const Quad tinted = rendertest::makeQuad(500, 620, 60, 40, Color4B(200, 40, 90, 255));
    QuadCommand command;

    auto drawScene = [&] {
        clearTo(0, 0, 0);
        Renderer renderer;
        scene->visit(&renderer, Mat4(), 0);
        command.init(
            0, white->getName(),
            GLProgramState::getOrCreateWithGLProgramName(GLProgramCache::POSITION_TEXTURE_COLOR),
            BlendFunc::DISABLE, &tinted, 1, Mat4(), 0);
        renderer.addCommand(&command);
        renderer.render();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        return renderer.getDrawnBatches();
    };
    // Ship, label, particles, menu item, the batch and the quad command: one draw each
    // (their textures differ, so none merge).
    EXPECT_EQ(drawScene(), 6u);

    expectDrawn("game", "nl_01.psd", 320, 120);
    for (int i = 0; i < 3; ++i) expectDrawn("enemies", batched[i], batchX[i], 300);
    expectDrawn("ui", "btn_play.psd", 20, 700);
    // The quad command's colour fills its rectangle and stops at its edges.
    EXPECT_RGBA_NEAR(pixelAt(530, 640), 200, 40, 90, 255);
    EXPECT_RGBA_NEAR(pixelAt(500, 620), 200, 40, 90, 255);
    EXPECT_RGBA_NEAR(pixelAt(559, 659), 200, 40, 90, 255);
    EXPECT_RGBA_NEAR(pixelAt(499, 640), 0, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(560, 640), 0, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(530, 660), 0, 0, 0, 255);
    // Something of the label's glyphs is lit along its middle row.
    int lit = 0;
    for (int x = 200; x < 568; ++x) {
        rendertest::Rgba p = pixelAt(x, 900);
        if (p[0] + p[1] + p[2] > 300) ++lit;
    }
    EXPECT_GT(lit, 20);
    // Something of the fire glows around its emitter, on a black background.
    int glow = 0;
    for (int y = 440; y < 560; y += 4)
        for (int x = 540; x < 660; x += 4) {
            rendertest::Rgba p = pixelAt(x, y);
            if (p[0] + p[1] + p[2] > 0) ++glow;
        }
    EXPECT_GT(glow, 0);

    // The batch alone is one draw call of its three quads.
    {
        clearTo(0, 0, 0);
        Renderer renderer;
        batch->visit(&renderer, Mat4(), 0);
        renderer.render();
        EXPECT_EQ(renderer.getDrawnBatches(), 1u);
        EXPECT_EQ(renderer.getDrawnVertices(), 12u);
    }

    // Pressed, the item shows the selected frame where the two frames differ.
    item->selected();
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(pressed->isVisible());
    drawScene();
    const Rect normalRect = rectOf("btn_play.psd");
    expectDrawn("ui", "btn_options.psd", 20, 700, &normalRect);
    item->unselected();
    drawScene();
    const Rect pressedRect = rectOf("btn_options.psd");
    expectDrawn("ui", "btn_play.psd", 20, 700, &pressedRect);

    if (const char* shot = std::getenv("SPRITES_SCREENSHOT")) {
        Image* image = captureFrameImage();
        if (image) image->saveToFile(shot, false);
    }
    scene->release();
    white->release();
}

}  // namespace
}  // namespace eng
