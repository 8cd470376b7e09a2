/*
 * Draws card packs and books what they bring. `BookPack` puts new cards into the working grid
 * `Paster_Arr`, then adds the duplicates' stars and the completed prizes to the album's record.
 * `SaveData` copies the grid over the saved list and writes it, and `GrantPrizes` pays into the
 * main save after that. While the app runs the grid decides what is owned, so a change to it
 * reaches the disk only through `SaveData`.
 */
#include "events/album/PasterManager.h"

#include <numeric>

#include "core/Core.h"
#include "core/popup/UIPopManager.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveFile.h"

namespace vireo {
namespace {

constexpr int kFrameTypes = 4;
constexpr int kLargestPack = 6;
/// Such a pack begins with a card that the album lacks.
constexpr int kSureHitLevel = 6;

/// In percent, by pack level; the last row serves all the others.
constexpr Array<PasterManager::Odds, 5> kOdds{{
    {35, 26, 20, 11, 7, 1},
    {32, 24, 20, 12, 10, 2},
    {28, 22, 19, 15, 11, 5},
    {23.5f, 21, 19, 17, 12, 7.5f},
    {19, 19, 19, 20, 14, 9},
}};

const SaveFile<PasterGameData> kAlbumSave{"PasterConfigs.save"};

/// The month's free pack until its popup has shown it. Written after the album, which holds its cards.
struct MonthPackData {
    int month = 0;
    List<Vector2IntNew> cards;
    List<bool> isNew;

    RECORD(MonthPackData, month, cards, isNew)
};

const SaveFile<MonthPackData> kMonthPackSave{"AlbumMonthPack.save"};

/// By its place in `dataList`.
Vector2IntNew CardAt(int index) {
    // Index 25 is group 2, place 7, as 25 = 2 * 9 + 7. The constructor and `MergeArrayToList` use
    // the same order.
    return {index / PasterManager::kCardsPerGroup, index % PasterManager::kCardsPerGroup};
}

}  // namespace

PasterManager::PasterManager() : pasterConfigs(Resources::LoadTable<PasterConfigs>("Configs/PasterConfigs")) {
    List<int>& owned = kAlbumSave->dataList;
    // Brings the list of a fresh save to 90 entries, so that the reads below stay in range.
    owned.resize(kCards);
    for (int group = 0; group < kGroups; ++group) {
        m_cards[group] = Resources::LoadTable<PasterConfig>(fmt::format("Configs/pasterConfig{}", group + 1));
        for (int index = 0; index < kCardsPerGroup; ++index) {
            Paster_Arr[group][index] = owned[group * kCardsPerGroup + index];
            const PasterData& card = m_cards[group].datas[index];
            // A gold card goes to the sixth list whatever its star; a plain card of 3 stars goes
            // to the third. `DrawSingleCard` finds its lists by the same numbering.
            pasterByStar[(card.isGold ? kClasses : card.star) - 1].push_back({group, index});
        }
    }
}

PasterGameData& PasterManager::GetPasterData() {
    return *kAlbumSave;
}

void PasterManager::SaveData() {
    Instance().MergeArrayToList();
    kAlbumSave.Save();
}

void PasterManager::MergeArrayToList() const {
    List<int>& owned = kAlbumSave->dataList;
    // The grid is appended below, so without this the list would grow by 90 at each save.
    owned.clear();
    for (int group = 0; group < kGroups; ++group) std::ranges::copy(Paster_Arr[group], std::back_inserter(owned));
}

// Leaves `startMonth` and `frameType` alone, so the frame goes on from one album to the next.
void PasterManager::Empty() {
    Instance().Paster_Arr.Fill(0);
    Instance().Paster_new.Fill(false);
    kAlbumSave->totalStar = 0;
    kAlbumSave->bigReward = false;
    kAlbumSave->smallRewards.clear();
}

void PasterManager::ResetData() {
    Empty();
    SaveData();
}

void PasterManager::StartAlbum(int month) {
    // Set before the draw, since it is part of the seed. The `SaveData` inside `DrawPack` writes
    // it together with the emptied album and the new cards.
    kAlbumSave->startMonth = month;
    Empty();
    const DrawnPack& pack = Instance().m_monthPack.emplace(DrawPack(kMonthPackLevel));
    MonthPackData shown{.month = month};
    for (const DrawnCard& drawn : pack.cards) {
        shown.cards.push_back(drawn.card);
        shown.isNew.push_back(drawn.isNew);
    }
    *kMonthPackSave = std::move(shown);
}

bool PasterManager::IsMonthPackToShow() {
    // The month is compared because the file may still hold the pack of an earlier album.
    return Instance().m_monthPack ||
           (kMonthPackSave->month == kAlbumSave->startMonth && !kMonthPackSave->cards.empty());
}

std::optional<DrawnPack> PasterManager::TakeMonthPack() {
    std::optional<DrawnPack> pack = std::exchange(Instance().m_monthPack, std::nullopt);
    MonthPackData& kept = *kMonthPackSave;
    // After a restart the pack is rebuilt from the file. It gets no groups, no grand prize and no
    // `starsOnTheWay`, so its popup replays the cards and stars without announcing prizes again or
    // lowering `StarsShown`.
    if (!pack && kept.month == kAlbumSave->startMonth && !kept.cards.empty()) {
        // Its stars are in the total already.
        pack.emplace(DrawnPack{.level = kMonthPackLevel});
        for (int i = 0; i < kept.cards.Count(); ++i) {
            // A card without a stored mark counts as a duplicate.
            const bool isNew = i < kept.isNew.Count() && kept.isNew[i];
            pack->cards.push_back({kept.cards[i], isNew});
            if (!isNew) pack->stars += GetCardData(kept.cards[i]).star;
        }
    }
    return pack;
}

void PasterManager::MonthPackShown() {
    if (!kMonthPackSave->cards.empty()) *kMonthPackSave = {};
    // Its popup has done its work, whether the pack came from memory, the file or neither.
    UIPopManager::Seen(PopLayerName::CardPark);
}

int PasterManager::GetPasterTotalCount() {
    int total = 0;
    for (int group = 0; group < kGroups; ++group) total += GetPasterListCount(group);
    return total;
}

int PasterManager::GetPasterListCount(int group) {
    return static_cast<int>(std::ranges::count_if(Instance().Paster_Arr[group], [](int count) { return count > 0; }));
}

DrawnPack PasterManager::DrawPack(int level) {
    DrawnPack pack = BookPack(level);
    SaveData();
    GrantPrizes(pack);
    const std::shared_ptr<int>& toCome = Instance().m_starsToCome;
    *toCome += pack.stars;
    // A shared pointer runs its deleter even when it holds null, so this serves as a counter's
    // release: it fires when the last copy of the pack lets go. A pack worth 7 raises the counter
    // by 7 and `StarsShown` stays 7 below the total until then. The lambda copies the shared
    // pointer behind `toCome`, which keeps the counter alive as long as the pack needs it.
    pack.starsOnTheWay = std::shared_ptr<void>(nullptr, [toCome, stars = pack.stars](void*) { *toCome -= stars; });
    return pack;
}

void PasterManager::DrawUnseen(int level, int packs) {
    const int stars = kAlbumSave->totalStar;
    // These packs get no `starsOnTheWay`, so their stars show at once; the event is sent once for
    // the whole batch.
    for (int pack = 0; pack < packs; ++pack) Instance().m_unseenPrizes.push_back(BookPack(level));
    if (kAlbumSave->totalStar != stars) Trigger(Event::ChangePasterStar);
}

void PasterManager::SaveUnseen() {
    SaveData();
    // The list is emptied as it is taken, so a second call grants nothing more.
    for (const DrawnPack& pack : std::exchange(Instance().m_unseenPrizes, {})) GrantPrizes(pack);
}

DrawnPack PasterManager::BookPack(int level) {
    DrawnPack pack{.level = level, .cards = DrawCards(level)};
    for (const DrawnCard& drawn : pack.cards) {
        if (!drawn.isNew) pack.stars += GetCardData(drawn.card).star;
    }
    PasterGameData& album = *kAlbumSave;
    album.totalStar += pack.stars;
    // `DrawCards` has already put the whole pack into the grid, so these checks see the finished
    // state, not one card at a time.
    for (const DrawnCard& drawn : pack.cards) {
        if (!IsGroupRewardDue(drawn.card.x)) continue;
        // Entered at once, which makes `IsGroupRewardDue` false for a later card of the same
        // group. Two cards of a group completed by this pack thus pay it once.
        album.smallRewards.push_back(drawn.card.x);
        pack.groups.push_back(drawn.card.x);
    }
    pack.isAlbumPaid = CheckBigReward();
    if (pack.isAlbumPaid) {
        album.bigReward = true;
        // Runs 0, 1, 2, 3 and back to 0.
        album.frameType = (album.frameType + 1) % kFrameTypes;
    }
    return pack;
}

void PasterManager::GrantPrizes(const DrawnPack& pack) {
    for (const int group : pack.groups) SaveManager::SaveRewardData(GetGroupData(group).reward, kRewardReason);
    if (!pack.isAlbumPaid) return;
    SaveManager::SaveRewardData(LoadPasterConfigs().rewards, kRewardReason);
    // `BookPack` has already moved the frame on, so the first grand prize sets "frame_ani_1".
    Prefs::SetInt(fmt::format("frame_ani_{}", kAlbumSave->frameType), 1);
}

List<DrawnCard> PasterManager::DrawCards(int level) {
    // Seeded by the album and the pack alone: a pack that a kill left to be drawn again at the next launch brings the
    // same cards.
    const PasterGameData& album = *kAlbumSave;
    RandomSource dice = (SeedMix() << level << album.startMonth << album.totalStar << album.frameType)
                            .All(album.dataList)
                            .All(album.smallRewards)
                            .Source();
    List<DrawnCard> pack;
    // Level 1 draws 2 cards and level 5 draws 6; level 6 would give 7 and is held at 6. A class
    // without cards makes the pack shorter.
    for (int i = 0; i < std::min(level + 1, kLargestPack); ++i) {
        const auto card = i == 0 && level == kSureHitLevel ? DrawRightCard(dice) : DrawSingleCard(level, dice);
        if (!card) continue;
        // Ownership is read before the card is added. If the same new card comes twice in a pack,
        // the first is new and the second a duplicate worth stars.
        pack.push_back({*card, !Owns(*card)});
        if (!pack.back().isNew) continue;
        AddPasterArray(*card);
        Instance().Paster_new[card->x][card->y] = true;
    }
    return pack;
}

int PasterManager::DetermineCardLevel(int level, float roll) {
    // Levels 1 to 5 take their own row, and any other level takes row 5.
    const int row = level >= 1 && level <= kOdds.Count() ? level : kOdds.Count();
    const Odds sums = CalculatePackage(kOdds[row - 1]);
    for (int i = 0; i < kClasses; ++i) {
        // At level 1 the sums are 35, 61, 81, 92, 99 and 100, so a roll of 0.5 becomes 50 and
        // stops at 61, class 2.
        if (sums[i] >= roll * 100) return i + 1;
    }
    // Each row adds up to 100, so a roll from 0 to 1 returns inside the loop.
    return 1;
}

PasterManager::Odds PasterManager::CalculatePackage(Odds odds) {
    // Sums in place, on a copy of the row, since `odds` is passed by value.
    std::partial_sum(odds.begin(), odds.end(), odds.begin());
    return odds;
}

std::optional<Vector2IntNew> PasterManager::DrawSingleCard(int packageLv, RandomSource& dice) {
    const int cardClass = DetermineCardLevel(packageLv, dice.Value());
    const List<Vector2IntNew>& cards = Instance().pasterByStar[cardClass - 1];
    if (!cards.empty()) return dice.Pick(cards);
    Log::Error("无法抽取等级{0}的卡片", cardClass);
    return std::nullopt;
}

Vector2IntNew PasterManager::DrawRightCard(RandomSource& dice) {
    List<Vector2IntNew> missing;
    for (int index = 0; index < kCards; ++index) {
        if (!Owns(CardAt(index))) missing.push_back(CardAt(index));
    }
    // With a full album the first card comes out, which `DrawCards` then books as a duplicate.
    return missing.empty() ? CardAt(0) : dice.Pick(missing);
}

int PasterManager::StarsShown() {
    return kAlbumSave->totalStar - StarsToCome();
}

void PasterManager::AddStars(int stars) {
    // Nothing here checks the balance. Whoever spends must first see that the stars cover the
    // price, as `PasterRecycle::OnClaimBox` does.
    kAlbumSave->totalStar += stars;
    SaveData();
    Trigger(Event::ChangePasterStar);
}

bool PasterManager::IsGroupRewardDue(int group) {
    return GetPasterListCount(group) == kCardsPerGroup && !HasRewardGroup(group);
}

bool PasterManager::CheckBigReward() {
    return GetPasterTotalCount() == kCards && !kAlbumSave->bigReward;
}

}  // namespace vireo
