#pragma once

#include "core/base/Singleton.h"
#include "core/data/Vector2IntNew.h"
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

/// A pack drawn ahead of its popup, with what booked it.
struct DrawnPack {
    int level = 1;
    List<DrawnCard> cards;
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
    /// Stars stored with a pack drawn to be seen whose popup has not yet shown them land: the star counters leave them
    /// out till then. Not saved.
    int starsLanding = 0;

    /// Reads the save and the tables now, rather than at the first pack.
    static void LoadAllPasterStar() { Instance(); }
    static PasterGameData& GetPasterData();
    static void SaveData();
    /// Empties the album for a new month, and saves.
    static void ResetData();

    static const PasterConfigs& LoadPasterConfigs() { return Instance().pasterConfigs; }
    static const PasterGroup& GetGroupData(int group) { return LoadPasterConfigs().configs[group]; }
    static const PasterData& GetCardData(Vector2IntNew card) { return Instance().m_cards[card.x].datas[card.y]; }

    static bool Owns(Vector2IntNew card) { return Instance().Paster_Arr[card.x][card.y] > 0; }
    static void AddPasterArray(Vector2IntNew card) { ++Instance().Paster_Arr[card.x][card.y]; }
    static int GetPasterTotalCount();
    static int GetPasterListCount(int group);

    // The draw. A pack's level is 1 to 6.

    /// Draws a pack's cards, stores the new ones, turns the duplicates into stars and saves, all in one write: whoever
    /// shows the pack only shows what is stored. Tells nobody of the stars; the show does when they land.
    static List<DrawnCard> DrawPack(int level);
    /// Spends `stars` on packs of `levels` and draws them as above, in the same write.
    static List<DrawnPack> BuyPacks(int stars, const List<int>& levels);
    /// Draws packs that nobody is to see, as above, but unwritten until `SaveData`.
    static void DrawUnseen(int level, int packs);
    /// What the duplicates of a pack drawn are worth.
    static int StarsOf(const List<DrawnCard>& pack);
    /// The class, from 1, that a `roll` between 0 and 1 gives.
    static int DetermineCardLevel(int level, float roll);
    /// Running sums.
    static Odds CalculatePackage(Odds odds);
    /// None when the class drawn has no cards.
    static std::optional<Vector2IntNew> DrawSingleCard(int packageLv);
    /// A missing card, or the first when none is.
    static Vector2IntNew DrawRightCard();

    // Stars and prizes. Each change is saved, and a claim before its grant.

    /// Negative to spend.
    static void AddStars(int stars);
    static bool HasRewardGroup(int group) { return GetPasterData().smallRewards.Contains(group); }
    /// The group is complete and not yet paid.
    static bool IsGroupRewardDue(int group);
    static void PayGroupReward(int group);
    /// The album is complete and not yet paid.
    static bool CheckBigReward();
    static void PayBigReward();

private:
    /// Stores a pack's new cards and its duplicates' stars, unwritten.
    static List<DrawnCard> DrawCards(int level);
    void MergeArrayToList() const;

    PasterConfigs pasterConfigs;
    Array<PasterConfig, kGroups> m_cards;
    Array<List<Vector2IntNew>, kClasses> pasterByStar;
    /// The working copy of `dataList`.
    Grid<int> Paster_Arr{kGroups, kCardsPerGroup};
};

}  // namespace vireo
