/*
 * Fills reward bubbles by cloning a model entry for each reward into a frame, then sizes bubble
 * and frame to the resulting rows. Separate placement calls show one of the two arrows, hide the
 * other and, with two exceptions, pop the bubble in. Fill first and place afterwards, because a
 * raised arrow takes its position from the bubble's height, which extra rows increase.
 */
#include "core/reward/Bubbles.h"

#include "core/widgets/Utils.h"
#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/ui/Layout.h"

namespace vireo {
namespace {

/// From the bubble's edge to the middle of a raised arrow.
constexpr float kArrowRise = 12.5f;
constexpr float kEntryWidth = 110;
constexpr int kLargestCountWithTimes = 100;
constexpr int kMostInOneRow = 4;

/// Entries to a row, when more than `kMostInOneRow` go into two.
int ColumnsOfTwoRows(int count) {
    // Five or six entries give 3 columns, seven or eight give 4, and more give 5, so two rows hold
    // up to ten.
    return count <= 6 ? 3 : count <= 8 ? 4 : 5;
}

// Without `alwaysTimes`, 100 still gets its "x" and 101 does not. A negative amount is minutes:
// -90 reads "1h 30m".
std::string CountText(const RewardStep& step, bool alwaysTimes) {
    if (IsCardPack(step.type)) return "";
    if (step.num < 0) return UnlimitText(-step.num);
    return (alwaysTimes || step.num <= kLargestCountWithTimes ? "x" : "") + FormatCount(step.num);
}

void ShowArrow(const Ref<Object>& shown, const Ref<Object>& hidden, float x) {
    hidden->SetActive(false);
    shown->SetActive(true);
    shown->SetLocalPosition({x, shown->LocalPosition().y});
}

}  // namespace

DEFINE_COMPONENT(ShowTextObj)
DEFINE_COMPONENT(ShowBoxes)

void ShowTextObj::Update() {
    if (Input::TouchEnded()) Destroy();
}

void ShowTextObj::ShowText(std::string text) {
    // A bubble without a text object ignores the call.
    if (m_text) m_text->SetText(std::move(text));
}

void ShowTextObj::LeftUp(bool popIn, bool raise) {
    // `Xpoint` is read at this moment, so `SetPoint` has to come before the placement.
    PointUp(-Xpoint, raise);
    if (popIn) PopIn();
}

void ShowTextObj::MiddleUp(bool raise) {
    PointUp(0, raise);
    PopIn();
}

void ShowTextObj::RightUp(bool raise) {
    PointUp(Xpoint, raise);
    PopIn();
}

void ShowTextObj::LeftDown() {
    PointDown(-Xpoint);
    PopIn();
}

void ShowTextObj::LeftDown(float x) {
    // `x` is a signed offset from the middle; `Xpoint` plays no part.
    PointDown(x);
}

void ShowTextObj::MiddleDown() {
    PointDown(0);
    PopIn();
}

void ShowTextObj::RightDown() {
    PointDown(Xpoint);
    PopIn();
}

void ShowTextObj::PointUp(float x, bool raise) {
    ShowArrow(jiantou1, jiantou2, x);
    // Replaces the height that `ShowArrow` kept: in a bubble 200 high the arrow goes to 112.5.
    if (raise) jiantou1->SetLocalPosition({x, Size().y / 2 + kArrowRise});
}

void ShowTextObj::PointDown(float x) {
    ShowArrow(jiantou2, jiantou1, x);
}

void ShowTextObj::PopIn() {
    Utils::PopScale(this, 0, 1);
}

Ref<ShowBoxes> ShowBoxes::Create(const List<RewardStep>& rewards, const Ref<Object>& parent, bool isWide) {
    const auto bubble = Instantiate<ShowBoxes>(isWide ? "UI/vireopass/showBoxes2" : "UI/vireopass/showBoxes", parent);
    if (isWide) {
        bubble->SetReward2(rewards);
    } else {
        bubble->SetReward(rewards);
    }
    return bubble;
}

void ShowBoxes::SetReward(const List<RewardStep>& rewards) {
    const int count = rewards.Count();
    for (const RewardStep& step : rewards) AddEntry(step, false);
    if (count > 6) ShowSeparator(ColumnsOfTwoRows(count) - 1, false);
    // As many columns as rewards means no extra row; three rewards make the frame 330 wide.
    LayOut(static_cast<float>(count) * kEntryWidth, count);
}

void ShowBoxes::SetReward2(const List<RewardStep>& rewards) {
    const int count = rewards.Count();
    for (const RewardStep& step : rewards) AddEntry(step, true);
    if (count <= kMostInOneRow) return LayOut(static_cast<float>(count * 150 - 100), count);
    const int columns = ColumnsOfTwoRows(count);
    // The entry that ends the first row has no neighbour to be parted from. Five rewards give 3
    // columns, so entry 2 loses its separator and the frame is 360 wide.
    ShowSeparator(columns - 1, false);
    LayOut(static_cast<float>((columns + 1) * 90), columns);
}

void ShowBoxes::AddAvator() {
    // Call it after the fill, with at least one entry: `LayOut` hides this last separator.
    ShowSeparator(itemList.Count() - 1, true);
    RetSetKuangSize();
}

void ShowBoxes::RetSetKuangSize() {
    if (itemList.Count() <= kMostInOneRow) return;
    constexpr Array<float, 3> kWidths{630, 790, 960};
    const int columns = ColumnsOfTwoRows(itemList.Count());
    if (columns == 4) ShowSeparator(columns - 1, false);
    // Seven entries give 4 columns, hence the second width, 790.
    m_kuang->SetSize({kWidths[columns - 3], m_kuang->Size().y});
}

void ShowBoxes::AddEntry(const RewardStep& step, bool alwaysTimes) {
    const Ref<Image> entry = Clone<Image>(m_item, m_kuang);
    entry->SetActive(true);
    entry->SetSprite(RewardSprite(step.type));
    if (IsCardPack(step.type)) entry->SetScale(1.1f);
    entry->Child(0)->GetComponent<Text>()->SetText(CountText(step, alwaysTimes));
    itemList.push_back(entry);
}

void ShowBoxes::LayOut(float width, int columns) {
    m_item->SetActive(false);
    // With no entries there is no last separator, and `columns` may be 0, which the division below
    // can't take.
    if (itemList.empty()) return;
    ShowSeparator(itemList.Count() - 1, false);

    const Ref<GridLayout> grid = m_kuang->GetComponent<GridLayout>();
    grid->columns = columns;
    // Subtracting one keeps a full row from counting as another: 8 entries in 4 columns add one
    // row, not two.
    const int extraRows = (itemList.Count() - 1) / columns;
    SetSize(Size() + Vec2(0, grid->cellSize.y * static_cast<float>(extraRows)));
    m_kuang->SetSize({width, m_kuang->Size().y});
}

}  // namespace vireo
