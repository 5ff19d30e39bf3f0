/*
 * Turns queued SDL events into calls on the director's event dispatcher and the application. Mouse
 * positions are sent in frame pixels counted up from the bottom, while touches are converted to
 * design points by the director. The left button doubles as touch 0, tracked by mouseDown_ so that
 * began, moved and ended or cancelled come in a matching sequence. Losing or regaining the window
 * passes through inBackground_, which lets each change through once. Closing only sets a flag;
 * acting on it is left to the caller.
 */
#include <SDL.h>

#include "platform/app/Application.h"
#include "platform/gl/GLContext.h"
#include "platform/gl/GLView.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/Director.h"

namespace eng {

namespace {

// Letters, digits and function keys are mapped by their distance from the first of the range, so
// KeyCode must list each range without gaps, in SDL's order. With shift held, SDLK_c is 2 past
// SDLK_a and gives KEY_A + 2; without it, KEY_LOWER_A + 2. Shift affects letters alone.
KeyCode keyCodeOf(SDL_Keycode k, bool shift) {
    if (k >= SDLK_a && k <= SDLK_z) {
        int base = static_cast<int>(shift ? KeyCode::KEY_A : KeyCode::KEY_LOWER_A);
        return static_cast<KeyCode>(base + (k - SDLK_a));
    }
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        // The system back key acts as Escape, so releasing it also asks for the close in
        // pollEvents.
        case SDLK_AC_BACK:
            return KeyCode::KEY_ESCAPE;
        case SDLK_BACKSPACE:
            return KeyCode::KEY_BACKSPACE;
        case SDLK_TAB:
            return KeyCode::KEY_TAB;
        case SDLK_RETURN:
            return KeyCode::KEY_ENTER;
        case SDLK_KP_ENTER:
            return KeyCode::KEY_KP_ENTER;
        case SDLK_SPACE:
            return KeyCode::KEY_SPACE;
        case SDLK_PAUSE:
            return KeyCode::KEY_PAUSE;
        case SDLK_LSHIFT:
            return KeyCode::KEY_LEFT_SHIFT;
        case SDLK_RSHIFT:
            return KeyCode::KEY_RIGHT_SHIFT;
        case SDLK_LCTRL:
            return KeyCode::KEY_LEFT_CTRL;
        case SDLK_RCTRL:
            return KeyCode::KEY_RIGHT_CTRL;
        case SDLK_LALT:
            return KeyCode::KEY_LEFT_ALT;
        case SDLK_RALT:
            return KeyCode::KEY_RIGHT_ALT;
        case SDLK_LEFT:
            return KeyCode::KEY_LEFT_ARROW;
        case SDLK_RIGHT:
            return KeyCode::KEY_RIGHT_ARROW;
        case SDLK_UP:
            return KeyCode::KEY_UP_ARROW;
        case SDLK_DOWN:
            return KeyCode::KEY_DOWN_ARROW;
        case SDLK_INSERT:
            return KeyCode::KEY_INSERT;
        case SDLK_DELETE:
            return KeyCode::KEY_DELETE;
        case SDLK_HOME:
            return KeyCode::KEY_HOME;
        case SDLK_END:
            return KeyCode::KEY_END;
        case SDLK_PAGEUP:
            return KeyCode::KEY_PG_UP;
        case SDLK_PAGEDOWN:
            return KeyCode::KEY_PG_DOWN;
        case SDLK_COMMA:
            return KeyCode::KEY_COMMA;
        case SDLK_MINUS:
            return KeyCode::KEY_MINUS;
        case SDLK_PERIOD:
            return KeyCode::KEY_PERIOD;
        case SDLK_SLASH:
            return KeyCode::KEY_SLASH;
        case SDLK_SEMICOLON:
            return KeyCode::KEY_SEMICOLON;
        case SDLK_EQUALS:
            return KeyCode::KEY_EQUAL;
        default:
            return KeyCode::KEY_NONE;
    }
}

// Extra buttons become BUTTON_UNSET but are still dispatched as mouse events; they never start a
// touch.
MouseButton buttonOf(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return MouseButton::BUTTON_LEFT;
        case SDL_BUTTON_RIGHT:
            return MouseButton::BUTTON_RIGHT;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::BUTTON_MIDDLE;
        default:
            return MouseButton::BUTTON_UNSET;
    }
}

// SDL touch ids are 64-bit; the dispatcher's are small ints. Finger touches start at 1 so
// they never clash with the mouse's touch id 0.
int touchIdOf(SDL_FingerID finger) { return 1 + static_cast<int>(finger & 0x3fffffff); }

}  // namespace

Vec2 GLView::toDesign(float px, float py) const {
    return Director::getInstance().convertFramePixelsToGL(px, py);
}

// SDL counts y down from the top: in a frame 1024 high, 100 becomes 924.
float GLView::fromBottom(float windowY) const { return frameSize_.height - windowY; }

void GLView::pollEvents() {
    if (headless_ || !context_) return;
    EventDispatcher* events = Director::getInstance().getEventDispatcher();
    SDL_Event e;
    // Drains the whole queue, so one call handles everything that has arrived since the last.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                closeRequested_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    closeRequested_ = true;
                    break;
                }
                // A minimised window, or one the player has left for another, is the
                // desktop's "app in the background". Minimising also takes the focus, and
                // restoring gives it back: each change is told once.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    if (inBackground_) break;
                    inBackground_ = true;
                    // A button held while the focus went may never be reported released.
                    if (mouseDown_) {
                        // Cleared before the cancel, so a release reported later sends a mouse up
                        // but no second end for touch 0.
                        mouseDown_ = false;
                        int mx = 0, my = 0;
                        // Window events carry no pointer position, so the last known one is asked
                        // for.
                        SDL_GetMouseState(&mx, &my);
                        events->dispatchTouchCancelled(
                            0, toDesign(static_cast<float>(mx), static_cast<float>(my)));
                    }
                    if (Application* app = Application::getInstance())
                        app->applicationDidEnterBackground();
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                           e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    // Focus gained without an earlier loss, as when the window first opens, must
                    // not report a return to the foreground.
                    if (!inBackground_) break;
                    inBackground_ = false;
                    if (Application* app = Application::getInstance())
                        app->applicationWillEnterForeground();
                }
                break;
            case SDL_MOUSEMOTION: {
                // SDL also synthesises mouse events from touches; letting them through would
                // deliver one finger twice, as touch 0 and as its own id.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // reported as a finger
                const float x = static_cast<float>(e.motion.x), y = static_cast<float>(e.motion.y);
                events->dispatchMouseMove(x, fromBottom(y));
                // Touch 0 exists only while the left button is held; plain hovering is a mouse
                // move and nothing more.
                if (mouseDown_) events->dispatchTouchMoved(0, toDesign(x, y));
                break;
            }
            case SDL_MOUSEBUTTONDOWN: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                const float x = static_cast<float>(e.button.x), y = static_cast<float>(e.button.y);
                events->dispatchMouseDown(x, fromBottom(y), buttonOf(e.button.button));
                // A second press without a release in between sends a mouse down but does not
                // begin touch 0 again.
                if (e.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                    mouseDown_ = true;
                    events->dispatchTouchBegan(0, toDesign(x, y));
                }
                break;
            }
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                const float x = static_cast<float>(e.button.x), y = static_cast<float>(e.button.y);
                events->dispatchMouseUp(x, fromBottom(y), buttonOf(e.button.button));
                // False after a cancel on focus loss, or when the press was never seen here, so no
                // touch ends that had not begun.
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    events->dispatchTouchEnded(0, toDesign(x, y));
                }
                break;
            }
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                // In a wheel event x and y are scroll amounts, so the pointer position is queried
                // apart.
                SDL_GetMouseState(&mx, &my);
                events->dispatchMouseScroll(
                    static_cast<float>(mx), fromBottom(static_cast<float>(my)),
                    static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are 0..1 of the window.
                const Vec2 p =
                    toDesign(e.tfinger.x * frameSize_.width, e.tfinger.y * frameSize_.height);
                // Fingers keep the low 30 bits of their id plus 1: finger 0 becomes touch 1, and
                // the highest result, 2^30, still fits an int.
                const int id = touchIdOf(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN)
                    events->dispatchTouchBegan(id, p);
                else if (e.type == SDL_FINGERMOTION)
                    events->dispatchTouchMoved(id, p);
                else
                    events->dispatchTouchEnded(id, p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Holding a key repeats the down event; listeners get one press per hold.
                if (e.type == SDL_KEYDOWN && e.key.repeat) break;
                const bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
                const KeyCode key = keyCodeOf(e.key.keysym.sym, shift);
                if (key == KeyCode::KEY_NONE) break;
                if (e.type == SDL_KEYDOWN) {
                    events->dispatchKeyPressed(key);
                } else {
                    events->dispatchKeyReleased(key);
                    // Close is requested on release, after listeners have had the key; the press
                    // alone does not close.
                    if (key == KeyCode::KEY_ESCAPE) closeRequested_ = true;
                }
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace eng
