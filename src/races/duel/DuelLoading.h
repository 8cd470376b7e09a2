#pragma once

#include "engine/anim/Ease.h"
#include "races/duel/BoxingUserItem.h"

namespace vireo {

/// The versus screen that opens a level while a duel runs.
class DuelLoading : public Component {
    COMPONENT(DuelLoading, Component, ownItem, userItem, img_line)

public:
    /// For the start of every level. While a duel runs it clears the level's hits and plays the intro under `canvas`
    /// before `action`; otherwise `action` runs at once.
    static void OpenLevel(const Ref<Object>& canvas, Action action);

    void EnterPKGame(Action action);

private:
    void Start() override;
    Routine EnterPKGameAsync(Action action);
    void Hide(Action action);
    /// The rival's card to `x`, and the player's to the other side.
    void SlideCards(float x, float seconds, Ease ease);

    Ref<BoxingUserItem> ownItem, userItem;
    Ref<Image> img_line;
};

}  // namespace vireo
