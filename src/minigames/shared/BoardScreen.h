#pragma once

#include "core/data/Vector2IntNew.h"
#include "core/widgets/CountdownLabel.h"
#include "engine/base/AppLocal.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "minigames/shared/BoardGuide.h"

namespace vireo {

/// A cell of either board: x is its `row`, counted from the left, and y its `col`, counted from the bottom.
using BoardCell = Vector2IntNew;

inline constexpr const char* kNoSpaceTip = "There is not enough space.";

/// Takes one out of a list that is not empty.
template <class T>
T TakeAtRandom(List<T>& items) {
    const int index = Random::Range(0, items.Count());
    const T item = items[index];
    items.RemoveAt(index);
    return item;
}

/// What the screens of the two merge boards have in common.
class BoardScreen : public Component {
    COMPONENT(BoardScreen, Component, Root, boradRoot, closeBtn, infoBtn, autoBtn, m_timer, m_guideRoot)

public:
    /// Leaves the screen with nothing unsaved.
    virtual void Close() { Destroy(); }
    virtual void OnCloseEvent();
    virtual void OnInfoEvent() = 0;
    virtual void OnAutoEvent() = 0;

protected:
    void Start() override;
    void OnDestroy() override { m_guide.End(); }

    /// Under `UIRoot`, with the button's sound.
    static Ref<Object> OpenPopup(std::string_view path);
    /// The prompt that leads from this screen to the next level.
    void OfferLevel(std::string_view path);
    /// Runs after the delay, or later when the screen is still waiting behind other popups.
    void WhenShown(float delay, const Action& action);
    /// A popup stands in front of the screen.
    bool IsCovered() const;
    /// Like `WhenShown`, and besides waits for every popup in front of the screen to go: a guide lifts what it points
    /// at above them all, where a popup's own content would be left behind.
    void WhenInFront(float delay, const Action& action);

    Ref<Object> Root;
    Ref<Object> boradRoot;
    Ref<Button> closeBtn, infoBtn, autoBtn;
    Ref<CountdownLabel> m_timer;
    /// In front of all but the close button.
    Ref<Object> m_guideRoot;
    BoardGuide m_guide;
};

}  // namespace vireo
