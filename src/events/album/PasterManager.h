#pragma once

#include <memory>

#include "core/base/Singleton.h"
#include "core/data/Vector2IntNew.h"
#include "engine/base/Random.h"
#include "events/album/PasterConfigs.h"

namespace vireo {

/// The root of "PasterConfigs.save".
struct PasterGameData {
    List<int> dataList;  ///< 1 for each card owned, group by group
    int totalStar = 0;   ///< from duplicates, not yet spent
    int startMonth = 0;  ///< of the running album; 0 before the first
    int frameType = 0;   ///< counts the grand prizes, from 0 to 3 and round again
    bool bigReward = false;
    List<int> smallRewards;  ///< the groups whose prize has been paid

    RECORD(PasterGameData, dataList, totalStar, startMonth, frameType, bigReward, smallRewards)
};

/// A card out of a pack; `x` is its group and `y` its place there.
struct DrawnCard {
    Vector2IntNew card;
    bool isNew = false;
};

/// What a pack brings. All of it is booked as the pack is drawn; its popup only shows it.
struct DrawnPack {
    /// 1 to 6.
    int level = 1;
    List<DrawnCard> cards;
    /// What its duplicates are worth.
    int stars = 0;
    /// Whose prize it paid, in the order their cards were drawn.
    List<int> groups;
    /// Whether it paid the grand prize.
    bool isAlbumPaid = false;
    /// Keeps `stars` out of `StarsShown` until its popup shows them arriving, or until every copy of the pack is gone
    /// unshown, as with a screen or a timer that a change of scene drops.
    std::shared_ptr<void> starsOnTheWay;
};

/// The monthly sticker album: which cards are owned, the draw, and the prizes.
class PasterManager : public BaseSingelton<PasterManager> {
public:
    static constexpr int kOpenLevel = 73;
    static constexpr int kGroups = 10;
    static constexpr int kCardsPerGroup = 9;
    static constexpr int kCards = kGroups * kCardsPerGroup;
    /// Stars 1 to 5, then gold.
    static constexpr int kClasses = 6;
    static constexpr const char* kRewardReason = "paster";
    using Odds = Array<float, kClasses>;

    PasterManager();

    /// Whether other events use their reward tables with card packs. Set at every map entry.
    bool openCardPack = true;
    /// Marks, by group and card, that last until the group's page has shown them. Not saved.
    Grid<bool> Paster_new{kGroups, kCardsPerGroup};

    /// Reads the save and the tables now, rather than at the first pack.
    static void LoadAllPasterStar() { Instance(); }
    static PasterGameData& GetPasterData();
    static void SaveData();
    /// Empties the album for a new month, and saves.
    static void ResetData();
    /// Begins this month's album: empties it and draws its free pack, booked in the same write, so that neither a
    /// kill nor a quit before the pack is shown can lose it or bring it twice.
    static void StartAlbum(int month);
    /// The month's free pack, for the album's first popup to show once, even after a kill or a quit; none once shown,
    /// or when a kill fell between the album's write and the pack's, its cards then in the album all the same. It is
    /// kept on disk until `MonthPackShown`, so that a kill during its reveal shows it again at the next launch.
    static std::optional<DrawnPack> TakeMonthPack();
    /// Its reveal is over, or there was nothing to reveal.
    static void MonthPackShown();
    /// Whether the month's free pack waits for its popup to show it.
    static bool IsMonthPackToShow();
    static constexpr int kMonthPackLevel = 3;

    static const PasterConfigs& LoadPasterConfigs() { return Instance().pasterConfigs; }
    static const PasterGroup& GetGroupData(int group) { return LoadPasterConfigs().configs[group]; }
    static const PasterData& GetCardData(Vector2IntNew card) { return Instance().m_cards[card.x].datas[card.y]; }

    static bool Owns(Vector2IntNew card) { return Instance().Paster_Arr[card.x][card.y] > 0; }
    static void AddPasterArray(Vector2IntNew card) { ++Instance().Paster_Arr[card.x][card.y]; }
    static int GetPasterTotalCount();
    static int GetPasterListCount(int group);

    // The draw. A pack's level is 1 to 6.

    /// Draws a pack's cards, stores the new ones, and books with them the stars of the duplicates and the prizes that
    /// they complete: a kill before the pack's popup has shown them loses none of it.
    static DrawnPack DrawPack(int level);
    /// Draws packs that nobody is to see, booked as `DrawPack` books them, but all unwritten until `SaveUnseen`.
    static void DrawUnseen(int level, int packs);
    /// Writes the album with what `DrawUnseen` drew, and then grants the prizes that it booked.
    static void SaveUnseen();
    /// The class, from 1, that a `roll` between 0 and 1 gives.
    static int DetermineCardLevel(int level, float roll);
    /// Running sums.
    static Odds CalculatePackage(Odds odds);
    /// None when the class drawn has no cards.
    static std::optional<Vector2IntNew> DrawSingleCard(int packageLv, RandomSource& dice);
    /// A missing card, or the first when none is.
    static Vector2IntNew DrawRightCard(RandomSource& dice);

    // Stars and prizes. Each change is saved, and a claim before its grant.

    /// Negative to spend.
    static void AddStars(int stars);
    /// The stars in hand less those that a pack's popup has still to fly in.
    static int StarsShown();
    /// Stars of duplicates drawn into the total but not yet shown arriving, kept by the packs that hold them. Not
    /// saved.
    static int StarsToCome() { return *Instance().m_starsToCome; }
    static bool HasRewardGroup(int group) { return GetPasterData().smallRewards.Contains(group); }
    /// The group is complete and not yet paid.
    static bool IsGroupRewardDue(int group);
    /// The album is complete and not yet paid.
    static bool CheckBigReward();
    /// Set when a pack's popup closes after paying the grand prize, for the album page to show it. Not saved.
    bool isGrandPrizeToShow = false;

private:
    /// Unwritten, as are the two below.
    static void Empty();
    static List<DrawnCard> DrawCards(int level);
    /// Draws and books a pack in the album's record, unwritten.
    static DrawnPack BookPack(int level);
    /// Into the main save: the prizes that a booked pack paid. After the album's write, so that a kill between the two
    /// can never pay them twice.
    static void GrantPrizes(const DrawnPack& pack);
    void MergeArrayToList() const;

    PasterConfigs pasterConfigs;
    Array<PasterConfig, kGroups> m_cards;
    Array<List<Vector2IntNew>, kClasses> pasterByStar;
    /// The working copy of `dataList`.
    Grid<int> Paster_Arr{kGroups, kCardsPerGroup};
    /// Drawn by `DrawUnseen`, their prizes not yet granted.
    List<DrawnPack> m_unseenPrizes;
    std::optional<DrawnPack> m_monthPack;
    /// Shared with the packs' `starsOnTheWay`, which may outlive the app that drew them.
    std::shared_ptr<int> m_starsToCome = std::make_shared<int>(0);
};

}  // namespace vireo
