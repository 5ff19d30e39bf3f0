/*
 * Builds the whole demo scene once, at launch, and then leaves it to the director and the scene's
 * actions. The director is set up first, because the layout is computed from its window size and
 * the label's font is loaded by a bare file name. The ship's pixels are computed in memory and
 * pass through an image into the shared texture cache. Only a missing scene fails the launch;
 * without the ship or the label the rest still runs.
 */
#include "desktop/DemoApp.h"

#include <cmath>
#include <vector>

#include "platform/actions/Actions.h"
#include "platform/files/FileUtils.h"
#include "platform/gl/DrawNode.h"
#include "platform/gl/Image.h"
#include "platform/gl/Texture2D.h"
#include "platform/gl/TextureCache.h"
#include "platform/label/Label.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/Sprite.h"

namespace {

// A 64x64 ship-like arrow, drawn in code so the demo needs no asset.
eng::Texture2D* makeShipTexture() {
    const int n = 64;
    // Zero-filled, so pixels outside the arrow stay fully transparent.
    std::vector<unsigned char> px(n * n * 4, 0);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Rows top-down: the nose is at the top.
            const float half = 0.5f * y;  // the arrow widens towards the bottom
            // 31.5 is the middle between columns 31 and 32, which keeps the shape symmetric. Row 0
            // is empty, row 1 covers columns 31 and 32, and row 55 (half = 27.5) covers 4 to 59.
            const bool body = std::fabs(x - 31.5f) <= half && y < 56;
            // The last eight rows, columns 26 to 37.
            const bool flame = std::fabs(x - 31.5f) <= 6 && y >= 56;
            unsigned char* p = &px[(y * n + x) * 4];
            if (body) {
                p[0] = 200;
                p[1] = 210;
                p[2] = 230;
                p[3] = 255;
            } else if (flame) {
                p[0] = 255;
                p[1] = 140;
                p[2] = 0;
                p[3] = 255;
            }
        }
    }
    eng::Image image;
    if (!image.initWithRawData(px.data(), px.size(), n, n, 8, true)) return nullptr;
    return eng::TextureCache::getInstance().addImage(&image, "demo/ship");
}

}  // namespace

bool DemoApp::applicationDidFinishLaunching() {
    eng::Director& director = eng::Director::getInstance();
    // Must come before getWinSize(), whose result places everything below.
    director.setDesignResolutionSize(768.0f, 1024.0f, eng::ResolutionPolicy::FIXED_WIDTH);
    director.setTextureCache(&eng::TextureCache::getInstance());
    const eng::Size win = director.getWinSize();
    for (const char* folder : {"graphics", "fxtextures"})
        eng::FileUtils::getInstance()->addSearchPath(folder);

    eng::Scene* scene = eng::Scene::create();
    if (!scene) return false;

    // Background: deep blue with a lighter band.
    eng::DrawNode* background = eng::DrawNode::create();
    // The full-size rectangle goes first, so the band drawn next lies over it.
    background->drawSolidRect({0, 0}, {win.width, win.height}, eng::Color4F(0.05f, 0.07f, 0.2f, 1));
    background->drawSolidRect({0, win.height * 0.3f}, {win.width, win.height * 0.45f},
                              eng::Color4F(0.1f, 0.15f, 0.35f, 1));
    scene->addChild(background, -1);

    if (eng::Texture2D* ship = makeShipTexture()) {
        if (eng::Sprite* sprite = eng::Sprite::createWithTexture(ship)) {
            sprite->setPosition(win.width * 0.5f, win.height * 0.4f);
            sprite->setScale(2.0f);
            // 360 degrees in 4 seconds is 90 degrees a second; a full turn ends where it began, so
            // the repeat shows no jump.
            sprite->runAction(eng::RepeatForever::create(eng::RotateBy::create(4.0f, 360.0f)));
            scene->addChild(sprite, 1);
        }
    }

    if (eng::Label* label = eng::Label::createWithBMFont("font.fnt", "SPACE SHOOTER",
                                                         eng::TextHAlignment::CENTER)) {
        label->setPosition(win.width * 0.5f, win.height * 0.75f);
        scene->addChild(label, 2);
    }

    director.runWithScene(scene);
    return true;
}
