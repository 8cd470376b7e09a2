#include "team/lives/AskItem.h"

#include <limits>
#include <set>

#include "core/save/OwedRecord.h"
#include "core/save/SaveManager.h"
#include "engine/base/Strings.h"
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

/// What older code left owed of a help that the server took: its request's id, and the coins.
constexpr std::string_view kPaidOwner = "team_help_paid";
constexpr const char* kHelped = "helped";
constexpr const char* kCoins = "coins";

void AddHelped(int liveId) {
    UserManager::GetUserConfig().helpList.push_back(liveId);
}

void AddHelpCoins(int coins) {
    SaveManager::GrantBundle({.coin = coins}, "ask_coin");
}

/// The requests for lives that have been helped and whose replies have yet to come, by id: a help that a kill cut off
/// from its reply is paid once the server's list of the request's helps shows it.
constexpr std::string_view kUnansweredOwner = "team_help";

List<int> UnansweredHelps() {
    List<int> ids;
    for (const auto& [id, count] : Owed::Of(kUnansweredOwner)) {
        if (const std::optional<int> parsed = TryParseInt(id)) ids.push_back(*parsed);
    }
    return ids;
}

/// Those of them that this launch has asked, whose replies are still to come.
struct HelpsAsked {
    std::set<int> ids;
};

/// Unanswered in a launch that was killed.
bool IsCutOff(int liveId) {
    return UnansweredHelps().Contains(liveId) && !AppLocal<HelpsAsked>().ids.contains(liveId);
}

void SetUnanswered(int liveId, bool isUnanswered) {
    std::set<int>& asked = AppLocal<HelpsAsked>().ids;
    if (isUnanswered) {
        asked.insert(liveId);
    } else {
        asked.erase(liveId);
    }
    Owed::Amounts ids = Owed::Of(kUnansweredOwner);
    ids[std::to_string(liveId)] = isUnanswered ? 1 : 0;
    Owed::Keep(kUnansweredOwner, ids);
}

/// The request counts as helped; `isPaid` when the server took the help. The server counts a help as it takes it, so
/// one whose reply a kill cut off is in the count that the profile has read from the server since, and `isCounted`.
void RecordHelp(int liveId, bool isPaid, bool isCounted = false) {
    if (!isPaid) {
        UserManager::GetUserConfig().helpList.push_back(liveId);
        UserManager::SaveData();
        return SetUnanswered(liveId, false);
    }
    AddHelped(liveId);
    AddHelpCoins(kCoinsPerHelp);
    SetUnanswered(liveId, false);
    TeamManager::UpdateUserHelps(1, isCounted ? TeamManager::OnReply() : OnUpdateUserHelpSuccess);
}

/// Books a help that a kill cut off by the server's list of the request's helps. Empty when there is none to book,
/// and otherwise whether the help had got there and is paid.
std::optional<bool> SettleCutOffHelp(int liveId, const std::string& body) {
    const List<MyTeam::HelpInfo> helps = Envelope(body).Records<MyTeam::HelpInfo>();
    if (!IsCutOff(liveId)) return std::nullopt;
    // Recorded already by a booking that a kill cut off before it forgot the request.
    if (UserManager::IsHelpUser(liveId)) {
        SetUnanswered(liveId, false);
        return std::nullopt;
    }
    const bool hasHelped = std::ranges::count(helps, UserManager::GetUserInfo().id, &MyTeam::HelpInfo::helpUserId) > 0;
    if (hasHelped) {
        RecordHelp(liveId, true, true);
    } else {
        SetUnanswered(liveId, false);
    }
    return hasHelped;
}

/// False when the server refused the help; the request counts as helped all the same.
bool LivesHelpSuccess(int liveId, const std::string& body) {
    const bool refused = Envelope(body).IsRefusal();
    RecordHelp(liveId, !refused);
    return !refused;
}

}  // namespace

void FinishPayingForHelp() {
    Owed::Pay(kPaidOwner, {{kHelped, AddHelped}, {kCoins, AddHelpCoins}});
}

bool HasUnansweredHelps() {
    return std::ranges::any_of(UnansweredHelps(), IsCutOff);
}

void SettleUnansweredHelps() {
    for (const int id : UnansweredHelps()) {
        if (!IsCutOff(id)) continue;
        TeamManager::GetLivesHelps(id, [id](const std::string& body) { SettleCutOffHelp(id, body); });
    }
}

DEFINE_COMPONENT(AskItem)

void AskItem::Start() {
    m_helpBtn->OnClick(this, &AskItem::OnHelpClick);
}

void AskItem::InitData(const MyTeam::LivesInfo& info) {
    liveId = info.id;
    ShowPlayerName(m_nameText, m_nameText2, info.userName, info.isGoldenPass);
    ShowCount(info.helpCount);
    if (UserManager::IsHelpUser(liveId)) m_helpBtn->SetInteractable(false);
    if (!UserManager::IsHelpUser(liveId) && IsCutOff(liveId)) FindUnansweredHelp();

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

/// The server knows whether the help of a launch that was killed got there.
void AskItem::FindUnansweredHelp() {
    m_helpBtn->SetInteractable(false);
    const auto onHelps = [id = liveId, ask = Bind(&AskItem::ShowHelpable),
                          fly = Bind(&AskItem::FlyHelpCoins)](const std::string& body) {
        if (const std::optional<bool> isPaid = SettleCutOffHelp(id, body)) *isPaid ? fly() : ask();
    };
    // A failure leaves the button off until the next merge of the feed asks again.
    TeamManager::GetLivesHelps(liveId, onHelps);
}

void AskItem::ShowHelpable() {
    if (!UserManager::IsHelpUser(liveId)) m_helpBtn->SetInteractable(true);
}

void AskItem::OnHelpClick() {
    AudioManger::PlaySound("button");
    m_helpBtn->SetInteractable(false);
    SetUnanswered(liveId, true);
    const auto onReply = [id = liveId, celebrate = Bind(&AskItem::OnHelpGiven)](const std::string& body) {
        if (Global().isGaming) return SetUnanswered(id, false);
        if (LivesHelpSuccess(id, body)) celebrate();
    };
    const auto onFailure = [id = liveId, fail = Bind(&AskItem::LiveHelpFail)] {
        SetUnanswered(id, false);
        fail();
    };
    TeamManager::SetLivesHelp(liveId, onReply, onFailure);
}

void AskItem::FlyHelpCoins() {
    TeamControl::Instance()->FlyCoin(m_helpBtn->WorldPosition(), kCoinsPerHelp, 1);
}

void AskItem::OnHelpGiven() {
    FlyHelpCoins();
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
