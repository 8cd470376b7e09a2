#include "team/lives/AskItem.h"

#include <limits>

#include "team/TeamRules.h"
#include "team/page/TeamControl.h"
#include "team/widgets/Rows.h"

namespace vireo {
namespace {

using TeamRules::kHelpsPerRequest;

constexpr int kCoinsPerHelp = 5;
constexpr float kBarHeight = 50;

bool IsContansHelpId(int helpId) {
    return std::ranges::count(UserManager::GetUserConfig().helpInfoList, helpId, &MyTeam::HelpInfo::id) > 0;
}

void GetLivesHelpsSuccess(const List<MyTeam::HelpInfo>& helps) {
    for (const MyTeam::HelpInfo& help : helps) {
        if (!IsContansHelpId(help.id)) UserManager::GetUserConfig().helpInfoList.push_back(help);
    }
    UserManager::SaveData();
    Trigger(Event::OnUpdateFreeLivesNum);
}

void OnUpdateUserHelpSuccess(const std::string&) {
    // The count starts from what the server said, which may be anything.
    int& helps = UserManager::GetUserInfo().helps;
    if (helps < std::numeric_limits<int>::max()) ++helps;
    UserManager::SaveData();
}

/// False when the server refused the help; the request counts as helped all the same.
bool LivesHelpSuccess(int liveId, const std::string& body) {
    const bool refused = Envelope(body).IsRefusal();
    UserManager::GetUserConfig().helpList.push_back(liveId);
    UserManager::SaveData();
    if (refused) return false;
    SaveManager::SaveRewardData({{RewardType::Coin, kCoinsPerHelp}}, "ask_coin");
    TeamManager::UpdateUserHelps(1, OnUpdateUserHelpSuccess);
    return true;
}

}  // namespace

DEFINE_COMPONENT(AskItem)

void AskItem::Start() {
    m_helpBtn->OnClick(this, &AskItem::OnHelpClick);
}

void AskItem::InitData(const MyTeam::LivesInfo& info) {
    liveId = info.id;
    ShowPlayerName(m_nameText, m_nameText2, info.userName, info.isGoldenPass);
    ShowCount(info.helpCount);
    if (UserManager::IsHelpUser(liveId)) m_helpBtn->SetInteractable(false);

    const bool isComplete = count >= kHelpsPerRequest;
    if (info.userId != UserManager::GetUserInfo().id) {
        if (isComplete) SetHide();
    } else if (UserManager::GetLivesIdHelpCount(liveId) < count) {
        CollectHelps();
    } else if (isComplete) {
        Retire();
    }
}

void AskItem::ShowCount(int helps) {
    count = std::clamp(helps, 0, kHelpsPerRequest);
    m_helpText->SetText("{}/{}", count, kHelpsPerRequest);
    m_barImage->SetSize({barSize * static_cast<float>(count) / kHelpsPerRequest, kBarHeight});
}

void AskItem::CollectHelps() {
    TeamManager::GetLivesHelps(liveId, [retire = Bind(&AskItem::Retire)](const std::string& body) {
        const auto helps = Envelope(body).Records<MyTeam::HelpInfo>();
        GetLivesHelpsSuccess(helps);
        if (helps.Count() >= kHelpsPerRequest) retire();
    });
}

void AskItem::Retire() {
    SetHide();
    TeamManager::DeleteLives(liveId);
    Log::Info("已经获得5个体力，删除体力请求!");
}

void AskItem::OnHelpClick() {
    AudioManger::PlaySound("button");
    m_helpBtn->SetInteractable(false);
    const auto onReply = [id = liveId, celebrate = Bind(&AskItem::OnHelpGiven)](const std::string& body) {
        if (!Global().isGaming && LivesHelpSuccess(id, body)) celebrate();
    };
    TeamManager::SetLivesHelp(liveId, onReply, Bind(&AskItem::LiveHelpFail));
}

void AskItem::OnHelpGiven() {
    TeamControl::Instance()->FlyCoin(m_helpBtn->WorldPosition(), kCoinsPerHelp, 1);
    const Vec2 before = m_barImage->Size();
    ShowCount(count + 1);
    Tween(m_barImage).Size(m_barImage->Size(), 0.5f);
    m_barImage->SetSize(before);
}

void AskItem::LiveHelpFail() {
    if (Global().isGaming) return;
    m_helpBtn->SetInteractable(true);
    ShowNetworkFailure();
}

}  // namespace vireo
