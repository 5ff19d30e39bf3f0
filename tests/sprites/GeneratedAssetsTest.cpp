// The loaders against the assets the build generates (skipped when they are absent):
// every sheet, font and particle file loads, and a small scene of them draws.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/base/AutoreleasePool.h"
#include "platform/gl/Capture.h"
#include "platform/gl/Image.h"
#include "platform/gl/TextureCache.h"
#include "platform/label/BMFontConfiguration.h"
#include "platform/label/Label.h"
#include "platform/menu/Menu.h"
#include "platform/menu/MenuItemSprite.h"
#include "platform/particles/ParticleSystemQuad.h"
#include "platform/renderer/Renderer.h"
#include "platform/sprites/Sprite.h"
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

TEST_F(GeneratedAssets, ASmallSceneDraws) {
    for (const char* sheet : {"game.plist", "enemies.plist", "ui.plist"})
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(root_ + "/graphics/" + sheet);
    Node* scene = Node::create();
    scene->retain();
    Sprite* ship = Sprite::createWithSpriteFrameName("nl_01.psd");
    ASSERT_NE(ship, nullptr);
    ship->setPosition(384, 200);
    scene->addChild(ship);
    Label* label = Label::createWithBMFont(root_ + "/graphics/font.fnt", "SCORE 1.234.567",
                                           TextHAlignment::CENTER);
    ASSERT_NE(label, nullptr);
    label->setPosition(384, 900);
    scene->addChild(label);
    srand48(5);
    std::vector<std::string> particles = filesWithSuffix(root_ + "/particle systems", ".plist");
    ParticleSystemQuad* fire = nullptr;
    if (!particles.empty()) {
        fire = ParticleSystemQuad::create(particles.front());
        ASSERT_NE(fire, nullptr);
        fire->setPosition(384, 500);
        scene->addChild(fire);
        for (int i = 0; i < 30; ++i) fire->update(1.0f / 60.0f);
        EXPECT_GT(fire->getParticleCount(), 0);
    }
    clearTo(0, 0, 0);
    Renderer renderer;
    scene->visit(&renderer, Mat4(), 0);
    renderer.render();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    rendertest::Rgba centre = pixelAt(384, 200);
    EXPECT_GT(centre[0] + centre[1] + centre[2], 0) << "the ship is drawn";
    // Something of the label's glyphs is lit along its middle row.
    int lit = 0;
    for (int x = 200; x < 568; ++x) {
        rendertest::Rgba p = pixelAt(x, 900);
        if (p[0] + p[1] + p[2] > 300) ++lit;
    }
    EXPECT_GT(lit, 20);
    if (const char* shot = std::getenv("SPRITES_SCREENSHOT")) {
        Image* image = captureFrameImage();
        if (image) image->saveToFile(shot, false);
    }
    scene->release();
}

}  // namespace
}  // namespace eng
