#pragma once

#include "team/widgets/Requests.h"
#include "team/widgets/TabBar.h"

namespace vireo {

/// The tabs of a player without a team.
class TeamTopBar : public TabBar {
    COMPONENT(TeamTopBar, TabBar)

public:
    /// Each of these shows the bar too.
    void ShowJoinPanel() { Select(kJoin); }
    void ShowCreatePanel() { Select(kCreate); }
    void ShowSearchPanel() { Select(kSearch); }
    void Show() { ShowJoinPanel(); }
    void ShowCreate() { ShowCreatePanel(); }

private:
    enum { kJoin, kCreate, kSearch };
};

// Requests whose replies a kill cut off, after the server may have acted on them. Each keeps a record from before it
// is sent until its reply; the page settles them as the server's lists come, and so does the launch after the kill.

/// After a launch that such a kill ended, asks the server what became of those requests.
void SettleCutOffRequests();
bool HasUnansweredFounding();
/// Pays for a team that the server founded on a request whose reply never came, as the server's profile shows.
void SettleUnansweredFounding(const MyTeam::UserInfo& server);
bool HasUnansweredJoin();
void ForgetUnansweredJoin();
/// Pays a help that older code left owed.
void FinishPayingForHelp();
bool HasUnansweredHelps();
void SettleUnansweredHelps();
bool HasCutOffLivesRequest();
void SettleCutOffLivesRequest(int teamId);

/// The map's team page. It brings the profile up to date, then shows the team's feed or the tabs for finding one.
class TeamControl : public Component {
    COMPONENT(TeamControl, Component, m_topBar, m_connectionLost, m_loginRefused, m_workSoon, m_coinBar, m_coinIcon,
              m_coinText, m_titleObj)

public:
    static constexpr Vec2 kBelowCentre{0, -100};

    /// Empty outside the map.
    static Ref<TeamControl> Instance();
    /// A rising line of text, in any scene. A newer one takes the place of the one showing. It stands as long as it
    /// takes to read.
    static void ShowTip(std::string txt, Vec2 pos = {});
    /// The tip about a field, under it, so that neither the field nor its label is covered.
    static void ShowTipUnder(std::string txt, const Ref<Object>& field);
    /// The tip that rises in the middle of `area`, for a screen whose every field, label and button must stay clear.
    static void ShowTipOver(std::string txt, const Ref<Object>& area);

    void ShowMyTeamView();
    /// Lands on the Join tab.
    void DestroyTeamView();
    /// These replace the feed too, if it is up.
    void ShowCreateView();
    void ShowJoinView();
    bool IsShowingTeam() const { return m_myTeamView && !m_myTeamView->IsDoomed(); }
    ACTIONS(TeamControl, &TeamControl::ShowCreateView, &TeamControl::ShowJoinView)

    /// Flies coins that are in the wallet already from a world position to the page's coin bar.
    void FlyCoin(Vec2 from, int amount, int coins);

private:
    void Awake() override;
    void Start() override;
    void OnUserInfo(const std::string& body);
    void OnUserInfoFailed();
    void DropFeed();

    /// In pairs: the bar stands in for the title until the last flight has ended.
    void ShowCoinBar();
    void ShowTitle();
    Tween LaunchCoin(Vec2 from, float delay, int amount);
    void CountCoinsInFlight(int change);

    Ref<TeamTopBar> m_topBar;
    Ref<Object> m_connectionLost;
    /// Instead of the notice above when the server refuses this device's login, which no waiting mends.
    Ref<Object> m_loginRefused;
    Ref<Object> m_workSoon;
    Ref<Object> m_coinBar;
    Ref<Object> m_coinIcon;
    Ref<Text> m_coinText;
    Ref<Object> m_titleObj;
    Ref<Object> m_myTeamView;
    LoadIndicator m_loadPanel;
    int flyCount = 0;
    int m_coinsInFlight = 0;
};

}  // namespace vireo
