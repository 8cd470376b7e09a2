#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/PageLoader.h"
#include "engine/ui/Input.h"

namespace vireo {

/// Where frames are drawn: a window that also gives input, or a hidden surface for taking pictures.
class Display {
public:
    /// The screen's size comes from `Screen`. Throws one clear line when there is no display. `firstPages` may be
    /// decoding the pages of the first frame already.
    static std::unique_ptr<Display> OpenWindow(const std::string& title, Sprite icon, PageLoader firstPages = {});
    static std::unique_ptr<Display> OpenHidden();
    virtual ~Display() = default;

    /// Hands over what happened since the last call, positions in screen pixels from the bottom left.
    virtual void Poll(const std::function<void(InputEvent)>& onEvent) = 0;
    /// Output pixels to a canvas unit.
    virtual float PixelScale() const = 0;
    virtual void Present(const DrawList& frame) = 0;
    virtual void SavePicture(const DrawList& frame, const std::string& pngPath) = 0;
};

}  // namespace vireo
