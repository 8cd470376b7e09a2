/*
 * Fills a member's row, slides it into place, and carries a kick from the row to the server.
 * InitData stores the index that times the slide and the id that a kick needs, so it has to run
 * before Start and before a bubble is shown. The bubble passes id and name on to KickLayer, which
 * asks for confirmation, and the reply to its request raises KickOutEvent.
 */
#include "team/details/UserItem.h"

#include "engine/base/Strings.h"
#include "team/details/TeamInfo.h"

namespace vireo {
namespace {

constexpr float kLeaderNameRise = 15;
constexpr float kSlideDistance = 600;
constexpr float kSlideGap = 0.05f;

}  // namespace

/// Asks before a member is kicked out.
class KickLayer : public BaseUI {
    COMPONENT(KickLayer, BaseUI, m_closeBtn, m_yesBtn, m_noBtn, m_teamNameText1)

public:
    void InitKickUserId(int kickUserId, const std::string& userName) {
        userId = kickUserId;
        m_teamNameText1->SetText("Are you sure you want to kick out {}?", userName);
    }

private:
    void Start() override {
        m_closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
        m_noBtn->OnClick(this, &BaseUI::OnCloseEvent);
        m_yesBtn->OnClick(this, &KickLayer::Kick);
    }

    void Kick() {
        AudioManger::PlayButtonSound();
        // The event goes out even if the popup has gone by the time the reply comes; only Destroy
        // needs it.
        const auto onKicked = [popup = Ref<Object>(this)](const std::string&) {
            Trigger(Event::KickOutEvent);
            if (popup) popup->Destroy();
        };
        m_loadPanel.Show(this);
        TeamManager::KickOut(userId, onKicked, m_loadPanel.OnFailureHideAndTell());
    }

    Ref<Button> m_closeBtn, m_yesBtn, m_noBtn;
    Ref<Text> m_teamNameText1;
    int userId = 0;
    LoadIndicator m_loadPanel;
};
DEFINE_COMPONENT(KickLayer)

/// The leader's bubble on a member's row.
class KickOutView : public RowBubble {
    COMPONENT(KickOutView, RowBubble)

    void OnView(int userId, const std::string& userName) override {
        Instantiate<KickLayer>("team/KickLayer", Global().UIRoot2)->InitKickUserId(userId, userName);
    }
};
DEFINE_COMPONENT(KickOutView)
DEFINE_COMPONENT(UserItem)

void UserItem::InitData(int index, const MyTeam::UserInfo& member) {
    m_index = index;
    m_userId = member.id;
    ShowPlayerName(m_nameText, m_nameText2, member.name, member.isGoldenPass);
    m_levelText->SetText(member.level);
    helpText->SetText(FormatCount(member.helps));
    ShowRank(index);
    // Only a leader's row goes on from here. The rise is added to where the names stand, so
    // filling the same row twice would lift them by 30 instead of 15.
    if (member.isLeader != 1) return;
    m_leader->SetActive(true);
    for (const Ref<Text>& name : {m_nameText, m_nameText2})
        name->SetLocalPosition(name->LocalPosition() + Vec2(0, kLeaderNameRise));
}

void UserItem::SetSetAction(Action action) {
    const Ref<Button> button = RequireComponent<Button>(m_bgImage);
    button->SetInteractable(true);
    button->OnClick(this, std::move(action));
}

void UserItem::Start() {
    const Ref<Object> card = Child(0);
    card->SetActive(false);
    // Row 0 has no delay and row 4 waits 0.2 seconds. The card stays hidden till then, or it would
    // be seen at rest before it jumps aside to slide in.
    After(kSlideGap * static_cast<float>(m_index), [card] {
        card->SetActive(true);
        card->SetLocalPosition(card->LocalPosition() + Vec2(kSlideDistance, 0));
        Tween(card).MoveX(0, 0.1f);
    });
}

void UserItem::ShowKickBubble() {
    Log::Info("OnItemClick");
    AudioManger::PlayButtonSound();
    const Ref<KickOutView> bubble = Instantiate<KickOutView>("team/KickTeam", m_bgImage);
    bubble->ShowFor(GetComponentInParent<TeamInfo>(), m_userId, m_nameText->text);
}

}  // namespace vireo
