#pragma once

#include "core/save/OwedRecord.h"
#include "platform/ads/iCabkll.h"

namespace vireo {

/// Makes the button that it is on play a rewarded video. The owning screen grants the reward:
///
///     <Button id="freeBtn" style="blue"><VideoButton play_entry="add_life"/></Button>
///     m_freeBtn->completeAction.Add(this, &MoreLives::OnVideoSuccess);
class VideoButton : public iCabkll {
    COMPONENT(VideoButton, Component, play_entry)

public:
    /// Once for each video that paid out, in the frame it ends: a screen books its reward there, in the frame's one
    /// commit with the video's count, or shows what `reward` paid.
    Signal<> completeAction;
    /// A reward by kind, which the payees of the play entry's `VideoReward` pay with the video's count before
    /// `completeAction`.
    std::function<Owed::Amounts()> reward;
    /// The video was skipped or could not be shown.
    Signal<> failAction;
    /// Tells analytics which button this is.
    std::string play_entry;

    /// Does nothing while this button's last video is still under way.
    void OnClickEvent();
    void SetPlayEntry(std::string entry) { play_entry = std::move(entry); }

    void onCloseCallBack() override;
    void onCompleteCallBack() override;
    void Validate() override;

private:
    void Awake() override;
    void OnDestroy() override { RemoveLoadPanel(); }
    void VideoSuccess();
    void RemoveLoadPanel();

    Ref<Object> loadPanel;
};

}  // namespace vireo
