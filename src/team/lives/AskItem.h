#pragma once

#include "engine/Engine.h"
#include "team/client/Records.h"

namespace vireo {

/// A request for lives in the feed. Another player's can be helped, for coins; the player's own collects its helps.
class AskItem : public Component {
    COMPONENT(AskItem, Component, m_helpBtn, m_nameText, m_nameText2, m_helpText, m_barImage, barSize)

public:
    /// Called again by every merge that lists the request.
    void InitData(const MyTeam::LivesInfo& info);
    /// The feed still knows a hidden row.
    void SetHide() { SetActive(false); }

private:
    void Start() override;
    void ShowCount(int helps);
    void CollectHelps();
    /// The player's own request has all its helps.
    void Retire();

    void FindUnansweredHelp();
    void ShowHelpable();
    void OnHelpClick();
    void OnHelpGiven();
    void FlyHelpCoins();
    void LiveHelpFail();

    Ref<Button> m_helpBtn;
    Ref<Text> m_nameText, m_nameText2;
    Ref<Text> m_helpText;
    Ref<Image> m_barImage;
    /// The bar's width when full.
    float barSize = 365;
    int liveId = 0;
    int count = 0;
};

}  // namespace vireo
