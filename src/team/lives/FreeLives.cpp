#include "core/lives/LifeManager.h"
#include "engine/ui/controls/ScrollView.h"
#include "map/scene/MapPages.h"
#include "team/page/TeamControl.h"

namespace vireo {
namespace {

bool HasRoomForAnotherLife() {
    return !LifeManager::IsFullLife();
}

void Sparkle(Vec2 position) {
    Instantiate("game_prefabs/CoinCollect", Global().UIRoot)->SetWorldPosition(position);
}

/// Of a help whose life has not been taken yet.
MyTeam::HelpInfo* FindWaiting(int id) {
    auto& helps = UserManager::GetUserConfig().helpInfoList;
    const auto help = std::ranges::find(helps, id, &MyTeam::HelpInfo::id);
    return help == helps.end() || help->isUse ? nullptr : &*help;
}

/// Takes the help's life in the frame of the tap, so that a kill during the heart's flight loses neither the life nor
/// the help.
void TakeLife(MyTeam::HelpInfo& help) {
    help.isUse = true;
    UserManager::SaveData();
    LifeManager::AddLife(1);
}

/// Shows the life already taken on its way to the lives bar; the list drops its row once it lands.
void FlyLives(const Ref<Object>& model) {
    const Ref<Object> heart = Clone(model, Global().UIRoot);
    heart->SetWorldPosition(model->WorldPosition());
    Utils::PopScale(heart, 0, 1);
    Sparkle(model->WorldPosition());
    AudioManger::PlaySound("coin_appear");
    Tween flight(heart);
    flight.Wait(0.4f).MoveWorld(Global().lifePos, 0.6f).Call([] {
        Sparkle(Global().lifePos);
        Trigger(Event::OnUpdateFreeLivesNum);
    });
    flight.Fade(0, 0.1f).ThenDestroy();
}

}  // namespace

/// One life that a team-mate gave.
class LiveItem : public Component {
    COMPONENT(LiveItem, Component, m_nameText, m_addBtn, m_heartObj)

public:
    void InitData(const MyTeam::HelpInfo& info) {
        m_helpId = info.id;
        m_nameText->SetText(info.userName);
        m_addBtn->OnClick(this, &LiveItem::OnAddLivesEvent);
    }

private:
    void OnAddLivesEvent() {
        MyTeam::HelpInfo* help = FindWaiting(m_helpId);
        if (!help) return;
        AudioManger::PlaySound("button");
        if (!HasRoomForAnotherLife()) return TeamControl::ShowTip("Your lives are full.", TeamControl::kBelowCentre);
        TakeLife(*help);
        FlyLives(m_heartObj);
    }

    Ref<Text> m_nameText;
    Ref<Button> m_addBtn;
    Ref<Object> m_heartObj;
    int m_helpId = 0;
};
DEFINE_COMPONENT(LiveItem)

/// Lists the lives that team-mates gave and the player has yet to take.
class FreeLives : public BaseUI {
    COMPONENT(FreeLives, BaseUI, m_closeBtn, m_totalText, m_item, m_scrollRect, m_frame, m_requestBtn)

    void Start() override {
        m_closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
        m_requestBtn->OnClick(this, &FreeLives::OnRequestEvent);
        Listen(this, Event::OnUpdateFreeLivesNum, &FreeLives::InitView);
        InitView();
    }

    void InitView() {
        for (const Ref<Object>& row : m_scrollRect->content->Children()) {
            // Hidden too, so that the layout leaves it out in this last frame.
            row->SetActive(false);
            row->Destroy();
        }
        for (const MyTeam::HelpInfo& help : UserManager::GetUserConfig().helpInfoList) {
            if (help.isUse) continue;
            const Ref<LiveItem> row = Clone<LiveItem>(m_item, m_scrollRect->content);
            row->SetActive(true);
            row->InitData(help);
        }
        const int waiting = UserManager::GetTotalHelpCount();
        m_frame->SetActive(waiting == 0);
        m_totalText->SetText(waiting);
    }

    void OnRequestEvent() {
        AudioManger::PlaySound("button");
        Destroy();
        TurnToPage(MapPage::Team);
    }

    Ref<Button> m_closeBtn;
    Ref<Text> m_totalText;
    /// The rows' hidden model.
    Ref<Object> m_item;
    Ref<ScrollView> m_scrollRect;
    /// Shown when no life waits.
    Ref<Object> m_frame;
    Ref<Button> m_requestBtn;
};
DEFINE_COMPONENT(FreeLives)

}  // namespace vireo
