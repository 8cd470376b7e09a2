/*
 * Fills what rows in different lists have in common, and runs the bubble that a tap on a row
 * opens. The bubble stores the id and names given to it when shown, and passes them to OnView when
 * its button is clicked.
 */
#include "team/widgets/Rows.h"

#include "core/Core.h"

namespace vireo {
namespace {

/// In world units.
constexpr float kLowOnScreen = -2;
// A pivot outside 0 to 1 lies off the bubble: 1.2 leaves the top edge 0.2 of its height below its
// place, and -0.2 leaves the bottom edge as far above it.
constexpr Vec2 kPivotPointingUp{0.25f, 1.2f};
constexpr Vec2 kPivotPointingDown{0.25f, -0.2f};

}  // namespace

DEFINE_COMPONENT(RankedRow)
DEFINE_COMPONENT(RowBubble)

void ShowPlayerName(const Ref<Text>& plain, const Ref<Text>& premium, const std::string& name, int isGoldenPass) {
    plain->SetText(name);
    premium->SetText(name);
    plain->SetActive(isGoldenPass != 1);
    premium->SetActive(isGoldenPass == 1);
}

void RankedRow::ShowRank(int index) {
    // Indexes 0 to 2 have a sprite; index 3 is the first to show a number, "4".
    const bool hasMedal = index < randSprs.Count();
    if (hasMedal) m_rankImage->SetSprite(randSprs[index]);
    m_rankImage->SetActive(hasMedal);
    m_rankText->SetActive(!hasMedal);
    m_rankText->SetText(index + 1);
}

void RowBubble::ShowFor(const Ref<Object>& reference, int id, std::string names) {
    if (reference->WorldPosition().y > kLowOnScreen) return ShowUp(id, std::move(names));
    ShowDown(id, std::move(names));
}

void RowBubble::Show(bool pointsUp, int id, std::string names) {
    m_id = id;
    m_names = std::move(names);
    Place().pivot = pointsUp ? kPivotPointingUp : kPivotPointingDown;
    m_upObj->SetActive(pointsUp);
    m_downObj->SetActive(!pointsUp);
    Utils::PopScaleSoon(this, 0, 1);
}

void RowBubble::Start() {
    m_viewBtn->OnClick(this, [this] {
        AudioManger::PlaySound("button");
        OnView(m_id, m_names);
    });
}

void RowBubble::Update() {
    if (Input::TouchEnded()) Destroy();
}

}  // namespace vireo
