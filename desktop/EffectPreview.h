#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Node.h"

class CFXSystemObject;

// A node that plays one ".fx" effect file over and over: it loads the effect once through
// the game manager, scales it from effect units to points, ticks it every frame and draws
// it in its own draw. The effect stands at the node's origin, so the node's position (in
// points) is where it plays.
class EffectPreview : public eng::Node {
  public:
    // Effect units to points, as the game's effect objects scale every effect they load.
    static constexpr float kEffectScale = 61.29f;
    // Z-order in the menu scene: above the background layer (-1) and the menu layers (0, 1).
    static constexpr int kMenuZOrder = 100;

    // Null when the file is missing or not a valid effect.
    static EffectPreview* create(const std::string& fileName);

    // From the next frame on, waits for the game's menu scene to run, then loads `fileName`
    // and adds its preview to that scene at the centre of the screen (once). Call it before
    // the frames run; the load needs the launch's search paths and GL context. Prints what it
    // did: "fx: playing NAME over the menu" or, when the effect cannot be loaded, an error.
    static void ShowOverMenu(const std::string& fileName);

    ~EffectPreview() override;

    bool initWithFile(const std::string& fileName);
    void update(float dt) override;
    void draw(eng::Renderer* renderer, const eng::Mat4& transform, uint32_t flags) override;

  private:
    void Replay();

    CFXSystemObject* effect_ = nullptr;  // owned
};
