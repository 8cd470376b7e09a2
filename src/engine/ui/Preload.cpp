#include "engine/assets/Templates.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace vireo {

/// Shows nothing, but has the atlas pages of its sprites loaded, and its templates built, for the screen that follows.
class Preload : public Graphic {
    COMPONENT(Preload, Graphic, sprites, templates)

    void Draw(DrawList& list, const Pen&) override {
        for (const Sprite sprite : sprites) list.Preload(sprite);
    }

    /// One a frame, so that none of them makes a long frame.
    void Update() override {
        if (m_built < templates.size()) Templates::Prototype(templates[m_built++]);
    }

    List<Sprite> sprites;
    List<std::string> templates;
    size_t m_built = 0;
};
DEFINE_COMPONENT(Preload)

}  // namespace vireo
