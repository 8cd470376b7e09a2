#pragma once

#include "core/guide/GuideCtrl.h"

namespace vireo {

/// The overlay of a board's first-time guide. It lifts the things to be touched above its darkness, and gives them back
/// when it hides.
class BoardGuide {
public:
    /// Makes the overlay, above everything. The steps need it.
    void Begin();
    bool HasBegun() const { return static_cast<bool>(gradeTip); }
    /// From here on the overlay lies inside the board's screen, so that the close button can stay in front of it.
    void MoveInto(const Ref<Object>& layer);

    /// An arrow that far above or below the control points at it.
    void PointAt(const Ref<Object>& control, float arrowOffset, std::string text, Vec2 framePosition);
    /// A hand drags `from` onto `to`.
    void ShowDrag(const Ref<Object>& from, const Ref<Object>& to, HandDirection direction, std::string text);
    /// Lights a cell of this size behind each lifted thing.
    void LightCells(float size);
    void Hide();
    /// For when the board goes.
    void End();

private:
    struct Lifted {
        Ref<Object> object, gradeParent;
        int siblingIndex;
    };

    void Say(std::string text, Vec2 framePosition);
    void Lift(const Ref<Object>& object);

    Ref<GuideCtrl> gradeTip;
    List<Lifted> m_lifted;
};

}  // namespace vireo
