// The Join and Search tabs.

#include "engine/base/Strings.h"
#include "engine/ui/controls/InputField.h"
#include "team/TeamLogo.h"
#include "team/TeamRules.h"
#include "team/details/TeamInfo.h"
#include "team/widgets/Rows.h"

namespace vireo {

/// A team that the player may look at.
class TeamListItem : public Component {
    COMPONENT(TeamListItem, Component, m_nameText, m_iconImage, m_viewBtn, m_capacityText)

public:
    // FillList calls Init with an index and a record on each row; a team's row has no use for its
    // place in the list.
    void Init(int /*index*/, const MyTeam::TeamData& team) { InitView(team); }

    void InitView(const MyTeam::TeamData& team) {
        m_teamId = team.id;
        m_nameText->SetText(team.teamName);
        // The team's own number comes first and the common limit second, so a team with 12 in
        // `capacity` has a label that begins "12/".
        m_capacityText->SetText("{}/{}", team.capacity, TeamRules::kMaxMembers);
        TeamLogo::ShowOrBlank(m_iconImage, team.image);
    }

private:
    void Start() override { m_viewBtn->OnClick(this, &TeamListItem::ShowView); }

    void ShowView() {
        AudioManger::PlaySound("button");
        // Only the id is kept from the record, so the info screen is told which team to show and
        // nothing else about it. InitView must have run before a tap, or the id is still 0.
        TeamInfo::Open()->InitOtherTeamInfo(m_teamId);
    }

    Ref<Text> m_nameText;
    Ref<Image> m_iconImage;
    Ref<Button> m_viewBtn;
    Ref<Text> m_capacityText;
    int m_teamId = 0;
};
DEFINE_COMPONENT(TeamListItem)

/// The Join tab: teams with room to spare, asked for anew at every showing.
class TeamJoinView : public Component {
    COMPONENT(TeamJoinView, Component, mLoopListView)

    void OnEnable() override {
        // Show must come before the request is built: OnFailureHide copies the indicator as it
        // stands, and a copy taken earlier would not hold the new panel, which would then stay up
        // after a failure.
        m_loadPanel.Show(this);
        TeamManager::GetLessFiftyRequest(BindReply(this, &TeamJoinView::OnSuggestions), m_loadPanel.OnFailureHide());
    }

    void OnSuggestions(const std::string& body) {
        m_loadPanel.Hide();
        FillList<TeamListItem>(mLoopListView, Envelope(body).Records<MyTeam::TeamData>());
    }

    Ref<ListView> mLoopListView;
    LoadIndicator m_loadPanel;
};
DEFINE_COMPONENT(TeamJoinView)

/// The Search tab: teams by name, or the suggestions on request.
class TeamSearchView : public Component {
    COMPONENT(TeamSearchView, Component, m_searchBtn, m_nameInput, m_xxBtn, m_showBtn, m_txtObj, m_searchTxt,
              m_noneFound, mLoopListView)

    static constexpr int kMostResults = 50;

    void Start() override {
        m_searchBtn->OnClick(this, &TeamSearchView::Search);
        // Submitting the field takes the same path as the button, with the same length check and
        // sound.
        m_nameInput->submitted.Add(this, &TeamSearchView::Search);
        m_showBtn->OnClick(this, &TeamSearchView::Suggest);
        m_xxBtn->OnClick(this, &TeamSearchView::Clear);
    }

    void Search() {
        AudioManger::PlaySound("button");
        const std::string_view keyword = Trim(m_nameInput->text);
        // The length is counted in decoded characters, not bytes: "é" takes two bytes in UTF-8 but
        // counts as one. Blanks at the ends are trimmed first, so they cannot make up the length.
        // A keyword that is too short sends no request and leaves the list as it is.
        if (DecodeUtf8(keyword).size() < TeamRules::kShortestName) return ShowSearchTxt();
        m_loadPanel.Show(this);
        TeamManager::GetTeamListRequest(kMostResults, keyword, BindReply(this, &TeamSearchView::OnResults),
                                        m_loadPanel.OnFailureHide());
    }

    void Suggest() {
        AudioManger::PlaySound("button");
        m_loadPanel.Show(this);
        TeamManager::GetLessFiftyRequest(BindReply(this, &TeamSearchView::OnSuggestions), m_loadPanel.OnFailureHide());
    }

    // A search is answered with a page and a suggestion request with plain records, so each reply
    // is unpacked in its own way before both meet in ShowTeams.
    void OnResults(const std::string& body) { ShowTeams(Envelope(body).Page<MyTeam::TeamData>()); }
    void OnSuggestions(const std::string& body) { ShowTeams(Envelope(body).Records<MyTeam::TeamData>()); }

    void ShowTeams(const List<MyTeam::TeamData>& teams) {
        m_loadPanel.Hide();
        ShowList(true);
        m_noneFound->SetActive(teams.empty());
        FillList<TeamListItem>(mLoopListView, teams);
    }

    void Clear() {
        m_nameInput->SetText("");
        ShowList(false);
    }

    // The list and the prompt with the suggestion button take turns: one is active exactly when
    // the other is not. The button's parent is switched, so whatever stands beside the button
    // there goes with it.
    void ShowList(bool shown) {
        mLoopListView->SetActive(shown);
        m_showBtn->Parent()->SetActive(!shown);
        m_txtObj->SetActive(!shown);
    }

    /// Says that the keyword is too short.
    void ShowSearchTxt() {
        // A second short keyword may come while the tip is still moving or fading; the old tweens
        // would go on pulling at the position and alpha set below.
        m_searchTxt->KillTweens();
        // The tip rises from -50 to 0. MoveBy is relative, so without this reset each repeat would
        // end 50 higher than the last.
        m_searchTxt->SetLocalPosition({0, -50});
        m_searchTxt->alpha = 1;
        Utils::PopScale4(m_searchTxt, 0.5f, 1, 0.2f);
        // The time is worked out from the label's own text, so rewording the template needs no
        // change here.
        const float standing = Utils::ReadingSeconds(m_searchTxt->GetComponentInChildren<Text>()->text);
        Tween(m_searchTxt).MoveBy({0, 50}, 1).Delay(0.1f).Fade(0, 0.4f).Delay(standing);
    }

    Ref<Button> m_searchBtn;
    Ref<InputField> m_nameInput;
    Ref<Button> m_xxBtn;
    Ref<Button> m_showBtn;
    Ref<Object> m_txtObj;
    Ref<CanvasGroup> m_searchTxt;
    Ref<Object> m_noneFound;
    Ref<ListView> mLoopListView;
    // Shared by searches and suggestions. Each failure callback holds its own copy, so an earlier
    // request that fails late does not take down the panel of a later one.
    LoadIndicator m_loadPanel;
};
DEFINE_COMPONENT(TeamSearchView)

}  // namespace vireo
