#pragma once

#include <memory>
#include <string>

#include "engine/base/AppLocal.h"
#include "engine/render/DrawList.h"

namespace vireo {

class Display;

/// One life of the engine: it owns all per-app state and runs the frames. Ending it without `Quit` is a kill.
class Runtime {
public:
    static constexpr double kFixedStep = 1.0 / 60;

    explicit Runtime(int screenWidth = 720, int screenHeight = 1440);
    ~Runtime();

    /// One frame without a window: a fixed step, after waiting for the replies that are on their way.
    void Step();
    /// Frames in a window, until it is closed.
    void RunWindow(const std::string& title, Sprite icon);
    /// The parts of `RunWindow`, for a caller that steps the frames itself.
    void OpenWindow(const std::string& title, Sprite icon);
    void Present();
    /// Tells the components, ends them and writes what is pending.
    void Quit();

    /// The scene as it stands.
    const DrawList& Paint(float pixelScale = 1);
    void SavePicture(const std::string& pngPath);

private:
    void RunFrame(double seconds);

    AppScope m_scope;
    std::unique_ptr<Display> m_display;
    DrawList m_drawList;
    int m_framesInScene = 0;
    bool m_hasPresented = false;
};

}  // namespace vireo
