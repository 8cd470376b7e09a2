#include "core/save/OwedRecord.h"
#include "engine/base/Strings.h"
#include "map/scene/MapPages.h"
#include "team/TeamRules.h"
#include "team/page/TeamControl.h"
#include "team/page/TeamForm.h"

namespace vireo {
namespace {

constexpr int kPrice = 100;
constexpr Array<const char*, 5> kDefaultLogos{"teamlogo_board_golden", "teamlogo_pattern_rocket01",
                                              "teamlogo_pattern_palm01", "teamlogo_pattern_icecone02",
                                              "teamlogo_pattern_sun02"};

/// Owes the team's price from the request to found it until its reply, so that a team whose reply a kill cut off is
/// paid for once the server names it.
constexpr std::string_view kFoundingOwner = "team_founding";
constexpr const char* kCoins = "coins";

/// Whether this launch has sent that request and waits for it.
struct Founding {
    bool isAsking = false;
};

/// The request has been answered: no team, or one that is paid for now.
void StopFounding() {
    AppLocal<Founding>().isAsking = false;
    Owed::Take(kFoundingOwner);
}

void PayForTeam() {
    AppLocal<Founding>().isAsking = false;
    Owed::Pay(kFoundingOwner, {{kCoins, [](int owed) {
                                    // Some of the coins may have been spent while a slow server was answering.
                                    SaveManager::AddCoin(-std::min(owed, SaveManager::GetWalletData().coin),
                                                         "create_team");
                                    Trigger(Event::ChangeCoin);
                                }}});
}

/// The coins are taken only once the server has named the new team.
void BecomeFounder(const std::string& body) {
    const auto team = Envelope(body).Record<MyTeam::TeamData>();
    if (team.id == 0) throw BadReply("the new team has no id");
    Log::Info("Founded team {}, \"{}\": {}", team.id, team.teamName, team.teamDescribe);
    UserConfig& profile = UserManager::GetUserConfig();
    profile.userInfo.isLeader = 1;
    profile.userInfo.teamId = team.id;
    profile.teamName = team.teamName;
    profile.teamLogo = team.image;
    UserManager::SaveData();
    PayForTeam();
    if (const Ref<TeamControl> page = TeamControl::Instance()) page->ShowMyTeamView();
}

}  // namespace

bool HasUnansweredFounding() {
    return !AppLocal<Founding>().isAsking && !Owed::Of(kFoundingOwner).empty();
}

void SettleUnansweredFounding(const MyTeam::UserInfo& server) {
    if (!HasUnansweredFounding()) return;
    if (server.teamId != 0 && server.isLeader == 1) return PayForTeam();
    StopFounding();
}

/// The Create tab: founds a team for coins.
class TeamCreateView : public Component {
    COMPONENT(TeamCreateView, Component, m_form, m_nameInput, m_createBtn, m_price)

    void Start() override {
        m_createBtn->OnClick(this, &TeamCreateView::OnCreateClick);
        m_price->SetText(kPrice);
        m_form->SetLogo(Random::Pick(kDefaultLogos));
    }

    void OnCreateClick() {
        AudioManger::PlaySound("button");
        const std::string name(Trim(m_nameInput->text));
        if (DecodeUtf8(name).size() < TeamRules::kShortestName)
            return m_form->ShowTip("Type at least three characters for the team name.");
        if (m_form->RefusesDescription()) return;
        if (const int coins = SaveManager::GetWalletData().coin; coins < kPrice) {
            Log::Info("A team costs {} coins, and there are {}", kPrice, coins);
            return TurnToTab(AreaTab::Shop);
        }

        m_loadPanel.Show(this);
        // A refusal, of a name that is taken for one, says why; the form stays as it is.
        const auto onCreated = [reset = Bind(&TeamCreateView::Reset), hide = m_loadPanel.OnFailureHide(),
                                form = m_form](const std::string& body) {
            if (const std::string reason = ReasonOfRefusal(body); !reason.empty()) {
                StopFounding();
                hide();
                return form ? form->ShowTip(reason) : TeamControl::ShowTip(reason);
            }
            BecomeFounder(body);
            reset();
        };
        const auto onFailed = [tell = m_loadPanel.OnFailureHideAndTell()] {
            StopFounding();
            tell();
        };
        Owed::Keep(kFoundingOwner, {{kCoins, kPrice}});
        AppLocal<Founding>().isAsking = true;
        TeamManager::CreateTeamRequest(NewTeam(name), onCreated, onFailed);
    }

    MyTeam::TeamData NewTeam(const std::string& name) const {
        const MyTeam::UpdateTeamInfo settings = m_form->Read();
        return {.image = settings.image,
                .requiredLevel = settings.requiredLevel,
                .score = SaveManager::GetWalletData().curLevel,
                .teamDescribe = settings.teamDescribe,
                .teamName = name,
                .teamType = settings.teamType};
    }

    void Reset() {
        m_nameInput->SetText("");
        m_form->ClearDescription();
        m_loadPanel.Hide();
    }

    Ref<TeamForm> m_form;
    Ref<InputField> m_nameInput;
    Ref<Button> m_createBtn;
    Ref<Text> m_price;
    LoadIndicator m_loadPanel;
};
DEFINE_COMPONENT(TeamCreateView)

}  // namespace vireo
