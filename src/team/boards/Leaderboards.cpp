/*
 * Fills the map's two leaderboards with rows from the social server. A board sends its request
 * when it is enabled, and the shared base passes the reply to the derived class's Fill, then marks
 * the board as answered so that later showings just scroll to the top. Players below the unlock
 * level see a notice instead of the tabs.
 */
#include "team/TeamRules.h"
#include "team/boards/BoardRows.h"
#include "team/widgets/Requests.h"
#include "team/widgets/TabBar.h"

namespace vireo {

/// The tabs of the map's leaderboard page.
class BoardTopBg : public TabBar {
    COMPONENT(BoardTopBg, TabBar, m_workSoon)

public:
    void Show() { Select(kPlayers); }
    ACTIONS(BoardTopBg, &BoardTopBg::Show)

private:
    enum { kPlayers, kTeams };

    void Start() override {
        if (Global().curLevel < TeamRules::kUnlockLevel) {
            m_workSoon->SetActive(true);
            return Hide();
        }
        TabBar::Start();
        Show();
    }

    Ref<Object> m_workSoon;
};
DEFINE_COMPONENT(BoardTopBg)

/// Base of a board. It asks at every showing until a reply has come, and keeps that for as long as the map lasts.
class Leaderboard : public Component {
    COMPONENT(Leaderboard, Component, mLoopListView)

protected:
    virtual void Request(TeamManager::OnReply onReply) = 0;
    virtual void Fill(const Envelope& reply) = 0;

    void OnEnable() override {
        if (init_list) return mLoopListView->ScrollToRow(0);
        Request(BindReply(this, &Leaderboard::OnRanking));
    }

    Ref<ListView> mLoopListView;

private:
    void OnRanking(const std::string& body) {
        // Hiding and showing a board before its first reply sends a second request, and without
        // this check the second reply would fill the list again.
        if (init_list) return;
        Fill(Envelope(body));
        // Set after Fill, so a reply that throws BadReply leaves it false and the next showing
        // asks again.
        init_list = true;
    }

    bool init_list = false;
};
DEFINE_COMPONENT(Leaderboard)

/// The players, by level.
class PlayersPanel : public Leaderboard {
    COMPONENT(PlayersPanel, Leaderboard)

    static constexpr int kLength = 100;

    void Request(TeamManager::OnReply onReply) override {
        m_loadPanel.Show(Parent());
        TeamManager::GetUserListRequest(kLength, std::move(onReply), m_loadPanel.OnFailureHide());
    }

    void Fill(const Envelope& reply) override {
        // Comes before the check below, whose early return would otherwise leave the indicator up.
        m_loadPanel.Hide();
        if (Global().isGaming || !reply.IsSuccess()) return;
        auto playerInfos = reply.Page<MyTeam::PlayerInfo>();
        // Rows are dropped after the server has cut the list to kLength, so 100 players with 3
        // unnamed ones show as 97 rows.
        std::erase_if(playerInfos, [](const MyTeam::PlayerInfo& player) {
            return player.level < TeamRules::kUnlockLevel || player.name.empty();
        });
        FillList<PlayerItem>(mLoopListView, playerInfos);
    }

    LoadIndicator m_loadPanel;
};
DEFINE_COMPONENT(PlayersPanel)

/// The teams, by score.
class TeamsPanel : public Leaderboard {
    COMPONENT(TeamsPanel, Leaderboard)

    static constexpr int kLength = 50;

    void Request(TeamManager::OnReply onReply) override {
        TeamManager::GetTeamListRequest(kLength, "", std::move(onReply));
    }

    void Fill(const Envelope& reply) override {
        FillList<BoardTeamItem>(mLoopListView, reply.Page<MyTeam::TeamData>());
    }
};
DEFINE_COMPONENT(TeamsPanel)

}  // namespace vireo
