/*
 * Opens an SDL window, or a hidden one that is only drawn to, and joins it to the renderer and to
 * the program's input. Both displays bring up SDL's video system, then the window, then the
 * renderer, and take them down in reverse. Poll empties SDL's queue, and Translate turns each
 * event into none, one or several InputEvents. Drawing and pointer positions go through the same
 * Letterbox fit, so a click lands on what is seen there.
 */
#include "engine/render/Display.h"

#include <SDL.h>

#include "engine/base/Owned.h"
#include "engine/base/QuietStderr.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpritePixels.h"
#include "engine/scene/Screen.h"

namespace vireo {
namespace {

using Window = Owned<SDL_Window, SDL_DestroyWindow>;
using EventSink = std::function<void(InputEvent)>;

/// Of the desktop's usable height; the rest is left for the title bar.
constexpr float kDesktopShare = 0.92f;
constexpr int kSmallestWindow = 160;

// Keys that are missing here send no Key event. Two codes may share a name, as both enter keys do.
constexpr std::pair<SDL_Keycode, const char*> kKeyNames[] = {
    {SDLK_RETURN, "enter"},  {SDLK_KP_ENTER, "enter"}, {SDLK_ESCAPE, "escape"}, {SDLK_BACKSPACE, "backspace"},
    {SDLK_DELETE, "delete"}, {SDLK_LEFT, "left"},      {SDLK_RIGHT, "right"},   {SDLK_UP, "up"},
    {SDLK_DOWN, "down"},     {SDLK_HOME, "home"},      {SDLK_END, "end"},       {SDLK_TAB, "tab"}};

Vec2 ScreenSize() {
    return Vec2(Screen::Width(), Screen::Height());
}

/// The largest rectangle of the screen's shape in the middle of an area, on whole pixels.
Rect Letterbox(Vec2 area) {
    // The tighter axis sets the scale. A 1920 by 1080 screen in an area of 1280 by 1000 becomes
    // 1280 by 720 with its corner at (0, 140).
    const Vec2 room = area / ScreenSize();
    // At least one pixel each way, even in an area of no size, because MovePointer divides by this
    // size.
    const Vec2 size = glm::max(glm::round(ScreenSize() * std::min(room.x, room.y)), Vec2(1));
    const Vec2 corner = glm::floor((area - size) * 0.5f);
    return {corner, corner + size};
}

/// SDL's video system, for as long as a display lives.
class Video {
public:
    explicit Video(bool hidden) {
        // A window's SIGTERM and SIGINT become quit events; nobody polls a hidden display for those.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, hidden ? "1" : "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // The click that brings the window to the front also counts as a click in it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Named drivers, or SDL would settle for an invisible one when there is no desktop.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, hidden ? "offscreen" : "x11,wayland",
                                hidden ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
        const QuietStderr quiet;
        const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
        // Runs before the error is thrown, so the hint goes on failure too. Left in place, the
        // hidden display's override would outrank the normal priority with which a later window
        // asks for its drivers.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (status != 0) throw Error("there is no display to open a window on ({})", SDL_GetError());
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    // A copy would shut the video system down a second time.
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

Window CreateWindow(const std::string& title, Vec2 size, Uint32 flags) {
    Window window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                                   RoundToInt(size.y), flags | SDL_WINDOW_OPENGL));
    if (!window) throw Error("cannot open a window: {}", SDL_GetError());
    return window;
}

// Never larger than the screen itself. With 1920 by 1040 usable, a 1920 by 1080 screen gets a
// height of 956.8 to fit into, which gives a window of 1701 by 957.
Vec2 SizeOnDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return ScreenSize();
    return Letterbox(glm::min(ScreenSize(), Vec2(desktop.w, desktop.h * kDesktopShare))).Size();
}

// The bitmap's colours are multiplied by alpha and SDL expects them not to be, so each is divided
// back: 64 at alpha 128 becomes 127. Clear pixels are skipped, as they would divide by zero. The
// copy taken by value is edited in place and must outlive the surface, which only borrows its
// pixels.
void SetIcon(SDL_Window* window, Bitmap icon) {
    for (Pixel& pixel : icon.pixels) {
        const auto straight = [&](int channel) { return static_cast<uint8_t>(std::min(channel * 255 / pixel.a, 255)); };
        if (pixel.a) pixel = {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
    }
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window, surface.get());
}

class HiddenDisplay final : public Display {
public:
    void Poll(const EventSink&) override {}
    float PixelScale() const override { return Screen::Height() / Screen::kCanvasHeight; }
    void Present(const DrawList& frame) override { m_renderer.Present(frame, {{0, 0}, ScreenSize()}); }
    void SavePicture(const DrawList& frame, const std::string& pngPath) override {
        m_renderer.Capture(frame, Screen::Width(), Screen::Height()).SavePng(pngPath);
    }

private:
    // The order of these three members matters: a window needs the video system, and the renderer
    // needs the window. Destruction runs the other way.
    Video m_video{true};
    Window m_window = CreateWindow("", ScreenSize(), SDL_WINDOW_HIDDEN);
    Renderer m_renderer{m_window.get(), false};
};

class WindowDisplay final : public Display {
public:
    WindowDisplay(const std::string& title, Sprite icon, PageLoader firstPages)
        // The icon's page is read while the window and OpenGL start.
        : m_iconPage(icon ? std::async(std::launch::async, Bitmap::LoadPng, icon.Data().page->BakedPath(1))
                          : std::future<Bitmap>()),
          m_window(CreateWindow(title, SizeOnDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)),
          m_renderer(m_window.get(), true, std::move(firstPages)) {
        SDL_SetWindowMinimumSize(m_window.get(), kSmallestWindow, kSmallestWindow);
        // Waits for the page if it is still being read, and passes on an exception that the
        // loading threw. Without an icon the future is empty and must not be asked.
        if (icon) SetIcon(m_window.get(), CutOut(icon, m_iconPage.get(), 1));
    }

    void Poll(const EventSink& onEvent) override {
        for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, onEvent);
    }
    float PixelScale() const override { return Picture().Size().y / Screen::kCanvasHeight; }
    void Present(const DrawList& frame) override { m_renderer.Present(frame, Picture()); }
    void SavePicture(const DrawList& frame, const std::string& pngPath) override {
        m_renderer.Capture(frame, Screen::Width(), Screen::Height()).SavePng(pngPath);
    }

private:
    // Worked out afresh from the current output size, so resizing the window needs no event
    // handling here.
    Rect Picture() const { return Letterbox(m_renderer.OutputSize()); }

    /// The mouse comes in window points, which are not pixels on a dense screen.
    void MovePointer(int x, int y) {
        int width = 0, height = 0;
        SDL_GetWindowSize(m_window.get(), &width, &height);
        const Rect picture = Letterbox(Vec2(width, height));
        // The half aims at the middle of the point. With the picture at (0, 140) to (1280, 860)
        // and a 1920 by 1080 screen, the mouse at (639, 499) gives (959.25, 540.75) once y is
        // turned to count upwards. Outside the picture the result lies off the screen and is not
        // clamped.
        const Vec2 fraction = (Vec2(x, y) + 0.5f - picture.min) / picture.Size();
        m_pointer = Vec2(fraction.x, 1 - fraction.y) * ScreenSize();
    }

    void Translate(const SDL_Event& event, const EventSink& onEvent) {
        switch (event.type) {
            case SDL_QUIT: return onEvent({InputEvent::Quit});
            case SDL_WINDOWEVENT: return OnWindow(event.window, onEvent);
            case SDL_KEYDOWN: return OnKey(event.key.keysym, onEvent);
            case SDL_TEXTINPUT: return onEvent({.kind = InputEvent::Text, .text = event.text.text});
            // Goes out at the last position that a motion or left button event set.
            case SDL_MOUSEWHEEL: return onEvent({InputEvent::Wheel, m_pointer, event.wheel.preciseY});
            case SDL_MOUSEMOTION:
                MovePointer(event.motion.x, event.motion.y);
                return onEvent({InputEvent::Move, m_pointer});
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return OnButton(event.button, onEvent);
            default: return;
        }
    }

    /// SDL captures the mouse while a button is down, so a release outside the window arrives too.
    void OnButton(const SDL_MouseButtonEvent& event, const EventSink& onEvent) {
        if (event.button != SDL_BUTTON_LEFT) return;
        MovePointer(event.x, event.y);
        // Ends an earlier press first, so presses and releases stay in pairs even if SDL reports
        // two presses in a row. A press on the bars beside the picture is dropped, but a release
        // there still counts.
        EndPress(onEvent);
        if (event.state != SDL_PRESSED || !Rect{{0, 0}, ScreenSize()}.Contains(m_pointer)) return;
        m_pressed = true;
        onEvent({InputEvent::Press, m_pointer});
    }

    void EndPress(const EventSink& onEvent) {
        // The flag is cleared before the event goes out, so one press gives one release however
        // often this is called.
        if (std::exchange(m_pressed, false)) onEvent({InputEvent::Release, m_pointer});
    }

    void OnWindow(const SDL_WindowEvent& event, const EventSink& onEvent) {
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) onEvent({InputEvent::FocusGained});
        if (event.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
        // The button may come up while another window has the focus, so the press is ended here,
        // before the loss is announced.
        EndPress(onEvent);
        onEvent({InputEvent::FocusLost});
    }

    // Pasting arrives as Text, the same as typing. The V key has no name in the table, so the loop
    // below adds nothing to it. Repeats of a held key are passed on like first presses.
    static void OnKey(const SDL_Keysym& key, const EventSink& onEvent) {
        if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
            const Owned<char, SDL_free> pasted(SDL_GetClipboardText());
            if (pasted) onEvent({.kind = InputEvent::Text, .text = pasted.get()});
        }
        for (const auto& [code, name] : kKeyNames) {
            if (code == key.sym) onEvent({.kind = InputEvent::Key, .text = name});
        }
    }

    // Stands first so that reading starts before the video system does. If a later member throws,
    // destroying this future waits for the read to end.
    std::future<Bitmap> m_iconPage;
    Video m_video{false};
    Window m_window;
    Renderer m_renderer;
    // The last known position, in screen pixels from the bottom left.
    Vec2 m_pointer;
    bool m_pressed = false;
};

}  // namespace

std::unique_ptr<Display> Display::OpenWindow(const std::string& title, Sprite icon, PageLoader firstPages) {
    return std::make_unique<WindowDisplay>(title, icon, std::move(firstPages));
}

std::unique_ptr<Display> Display::OpenHidden() {
    return std::make_unique<HiddenDisplay>();
}

}  // namespace vireo
