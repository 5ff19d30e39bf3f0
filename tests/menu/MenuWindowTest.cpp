// The menu in a window, driven by the mouse as a player at a desktop would: SDL's own
// mouse events, turned into touches by the window view.
#include <SDL.h>

#include "tests/menu/MenuTestSupport.h"

namespace menutest {
namespace {

class MenuWindowTest : public MenuTest {
  protected:
    // A left-button click at a design point, in the pixels of the 384 x 512 window (half
    // the design size, y down from the top).
    void Click(const eng::Vec2& design) {
        const int x = static_cast<int>(design.x / 2.0f);
        const int y = static_cast<int>(512.0f - design.y / 2.0f);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
        view_->pollEvents();
    }
};

TEST_F(MenuWindowTest, TheMouseIsTheFinger) {
    Launch(eng::Application::Platform::OS_LINUX, 384.0f, 512.0f, true);
    if (IsSkipped() || HasFatalFailure()) return;
    Settle();
    MainMenuLayer* m = Menu();
    Sounds();
    Click(m->optionsItem->getPosition());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"ui_select", "ui_close"}));
    Settle();
    EXPECT_EQ(m->currentPage, 3);
    Click(m->musicOnItem->getPosition());
    EXPECT_FALSE(manager_->musicOn);
    Click(m->optionsBackItem->getPosition());
    Settle();
    EXPECT_EQ(m->currentPage, 1);
    // The quit button of desktop platforms closes the window.
    Click(m->quitItem->getPosition());
    EXPECT_TRUE(view_->windowShouldClose());
}

}  // namespace
}  // namespace menutest
