/*
 * Opens an SDL window with an OpenGL ES 3.0 context, turns SDL's events into the engine's input,
 * and paces the frames. The constructor sets hints, starts video, sets the GL attributes and
 * creates the window and its context, in that order, since each step reads what the earlier ones
 * left. PollEvents then drains the queue through Handle, which sends touches, keys, wheel and text
 * to Input and keeps window state in two flags. Pointer positions go through ToScreen, which
 * allows for where the engine's screen lies within the window.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"

namespace gb {
namespace {

constexpr Vec2 USUAL_SIZE{540, 960};
constexpr int SMALLEST_SIDE = 90;
constexpr int LARGEST_SIDE = 8192;
/// Of the display's height, leaving room for the title bar.
constexpr float DISPLAY_SHARE = 0.9f;

Vec2 SizeThatFits() {
    SDL_Rect display;
    // Only the first display is asked, and a failure here is no reason to give up, so a fixed size
    // stands in.
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return USUAL_SIZE;
    // A whole number of ninths and sixteenths keeps the shape exact.
    const float unit = std::floor(std::min(display.h * DISPLAY_SHARE, Screen::MIN_HEIGHT) / 16);
    // With 1000 usable rows and a MIN_HEIGHT above 900, the unit is 900 / 16 rounded down to 56,
    // which gives 504x896.
    return Vec2(9, 16) * unit;
}

// By position on the keyboard, so that WASD is a cross in every layout.
std::optional<Key> KeyAt(SDL_Scancode position) {
    switch (position) {
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_1:
        case SDL_SCANCODE_KP_1: return Key::Digit1;
        case SDL_SCANCODE_2:
        case SDL_SCANCODE_KP_2: return Key::Digit2;
        case SDL_SCANCODE_3:
        case SDL_SCANCODE_KP_3: return Key::Digit3;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        default: return std::nullopt;
    }
}

// For buttons and fingers only. Mouse motion would come out as Ended, so Handle names its phase
// itself.
TouchPhase PhaseOf(Uint32 eventType) {
    if (eventType == SDL_MOUSEBUTTONDOWN || eventType == SDL_FINGERDOWN) return TouchPhase::Began;
    return eventType == SDL_FINGERMOTION ? TouchPhase::Moved : TouchPhase::Ended;
}

[[noreturn]] void Fail(std::string_view problem) {
    // SDL's message is copied into the exception before unwinding reaches ~Context, whose own SDL
    // calls could replace it.
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

}  // namespace

Vec2 ParseWindowSize(std::string_view text) {
    int width = 0, height = 0;
    char extra = 0;
    // The count must be exactly 2: "540x960" gives 2, "540x" gives 1, and "540x960p" gives 3
    // because %c picks up the p. Five characters at most for each number keep it from overflowing
    // an int.
    const bool wellFormed = std::sscanf(std::string(text).c_str(), "%5dx%5d%c", &width, &height, &extra) == 2;
    if (!wellFormed || std::min(width, height) < SMALLEST_SIDE || std::max(width, height) > LARGEST_SIDE) {
        throw std::runtime_error(fmt::format("\"{}\" is not a window size such as 540x960", text));
    }
    return {width, height};
}

// Owns the SDL handles. The GL context goes before the window it draws to, and video shuts down
// last. Either handle may still be null when the constructor of Window throws halfway, as the
// context member is complete by then and is destroyed with what it holds.
struct Window::Context {
    ~Context() {
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
};

Window::Window(const WindowSetup& setup) : context(std::make_unique<Context>()) {
    // The driver is chosen when video starts, so this has to come first. The override priority
    // wins over an environment variable of the same name.
    if (setup.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL would also report each finger as a mouse, and Handle would send one touch
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window into focus also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    // With no display SDL quietly falls back to drawing for nobody.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        throw std::runtime_error("there is no display to open a window on");
    }

    // SDL reads these attributes while it creates the window and the context, so setting them
    // later would change nothing for either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Views are drawn with depth and stencil into render targets of their own, and only their colours are copied
    // into the window, where the interface is drawn flat: a depth and stencil buffer there would go unused.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    const glm::ivec2 size(setup.size ? *setup.size : SizeThatFits());
    context->window = SDL_CreateWindow(setup.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                       size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (context->window) context->gl = SDL_GL_CreateContext(context->window);
    // A window that could not be created ends up here too, since gl is then still null.
    if (!context->gl) Fail("the graphics driver offers no OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(context->window, SMALLEST_SIDE, SMALLEST_SIDE);
    // Applies to the current context, which SDL_GL_CreateContext has just made current. Offscreen
    // there is no display to wait for.
    SDL_GL_SetSwapInterval(setup.offscreen ? 0 : 1);
}

// Defined here because unique_ptr needs the whole of Context to delete it, and the header only
// declares it.
Window::~Window() = default;

Vec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(context->window, &size.x, &size.y);
    // At least 1 each way, so that a caller may divide by it.
    return glm::max(size, 1);
}

void Window::SetIcon(const Bitmap& icon) {
    // The surface borrows the bitmap's pixels without copying them. SDL keeps a copy of its own
    // for the icon, so the surface can be freed at once and the bitmap need not outlive this call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.pixels.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(context->window, surface);
    SDL_FreeSurface(surface);
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closeRequested = true; return;
        case SDL_WINDOWEVENT: return HandleWindowEvent(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::Send({Touch::MOUSE, PhaseOf(event.type), MouseToScreen(event.button.x, event.button.y)});
        case SDL_MOUSEMOTION:
            // Sent whether or not a button is down, under the same id as the button's own touches.
            return Input::Send({Touch::MOUSE, TouchPhase::Moved, MouseToScreen(event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL: return Input::SendWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Starts one above MOUSE, so that no finger is ever taken for the mouse.
            return Input::Send({Touch::MOUSE + 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFF),
                                PhaseOf(event.type), ToScreen({event.tfinger.x, event.tfinger.y})});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const std::optional<Key> key = KeyAt(event.key.keysym.scancode)) {
                // A held key arrives as further presses marked as repeats, which are passed on for
                // the receiver to tell apart.
                Input::Send(KeyEvent{*key, event.type == SDL_KEYDOWN, event.key.repeat != 0});
            }
            return;
        case SDL_TEXTINPUT: return Input::SendText(event.text.text);
        default: return;  // the game takes no other event
    }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: minimised = true; return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised = false; return;
        default: return;  // size changes are read each frame
    }
}

Vec2 Window::ToScreen(Vec2 fraction) const {
    // SDL counts down from the top, the engine up from the bottom, hence 1 - y. If PlaceIn gave a
    // 600x1000 area at (200, 0) of a 1000x1000 window, the fraction (0.5, 0.25) would be pixel
    // (500, 750), and so half the screen's width and three quarters of its height. A point beside
    // the area falls outside the screen's range.
    const Area screen = Screen::PlaceIn(PixelSize());
    return (Vec2(fraction.x, 1 - fraction.y) * PixelSize() - screen.min) / screen.size * Screen::Size();
}

Vec2 Window::MouseToScreen(int x, int y) const {
    // Mouse events count in window units, which on a high-density display are larger than pixels,
    // so the fraction is taken of the window's size and not of PixelSize. The half aims at the
    // middle of a unit.
    glm::ivec2 size;
    SDL_GetWindowSize(context->window, &size.x, &size.y);
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1)));
}

void Window::Minimise() {
    SDL_MinimizeWindow(context->window);
}

void Window::Present() {
    SDL_GL_SwapWindow(context->window);
}

// At 60 frames a second the deadline moves on by 16,666,666 ns each call. If that moment has
// already passed, the present takes its place and the sleep returns at once. A rate of 0 or less
// counts as 1, which avoids dividing by zero.
void Window::WaitForNextFrame(int framesPerSecond) {
    using namespace std::chrono;
    // Counted from the last deadline, so that sleeping late does not add up; a slow frame is not made up for.
    nextFrame = std::max(nextFrame + nanoseconds(seconds(1)) / std::max(framesPerSecond, 1), steady_clock::now());
    std::this_thread::sleep_until(nextFrame);
}

}  // namespace gb
