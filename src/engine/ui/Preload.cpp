#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace vireo {

/// Shows nothing, but has the atlas pages of its sprites loaded for the screen that follows.
class Preload : public Graphic {
    COMPONENT(Preload, Graphic, sprites)

    void Draw(DrawList& list, const Pen&) override {
        for (const Sprite sprite : sprites) list.Preload(sprite);
    }

    List<Sprite> sprites;
};
DEFINE_COMPONENT(Preload)

}  // namespace vireo
