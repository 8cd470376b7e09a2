/*
 * Lays out the main save as plain nested records, with SaveData at the root holding one section
 * for each area. The member initialisers are what a new player starts with, such as 1000 coins and
 * 5 lives. Each record names its members a second time in RECORD, and each enumeration its values
 * in ENUMERATION, so an addition has to be made in both places and in the same order. Optional
 * members tell what has never been created from what is merely empty.
 */
#pragma once

// The records of the main save. Their names, members and order are part of the file, unused and misspelt ones too.

#include "engine/io/Reflect.h"
#include "engine/time/DateTime.h"

namespace vireo {

/// The stock of one booster, and its period of unlimited use.
struct Booster {
    int num = 0;
    bool isUnLock = false;
    bool isUnlimit = false;  ///< a period has been started; it may have run out since
    // A period started at 12:00:00 with a continueCount of 1800 runs out at 12:30:00.
    DateTime unlimitTime;    ///< its start
    int continueCount = 0;   ///< its length in seconds

    /// Of the unlimited period; 0 when there is none or it has run out.
    int UnlimitSecondsLeft() const;

    RECORD(Booster, num, isUnLock, isUnlimit, unlimitTime, continueCount)
};

/// What the player owns.
struct WalletData {
    int curLevel = 1;  ///< the next level to play
    int key = 0;       ///< keys of the merge board
    int coin = 1000;
    int energy = 5;  ///< lives
    // Each booster carries its own stock and its own clock, so unlimited periods of several
    // boosters can run side by side.
    Booster tool_bring_1;
    Booster tool_bring_2;
    Booster tool_bring_3;
    Booster tool_game_1;
    Booster tool_game_2;
    Booster tool_game_3;
    Booster tool_game_4;
    Booster tool_double_reward;
    bool removeAds = false;
    int championLv = 0;  ///< the round past the last level
    int championGet = 0;
    bool isChampion = false;
    bool guide_tool_8 = false;
    bool guide_tool_14 = false;
    bool guide_tool_17 = false;
    bool guide_tool_19 = false;

    RECORD(WalletData, curLevel, key, coin, energy, tool_bring_1, tool_bring_2, tool_bring_3, tool_game_1, tool_game_2,
           tool_game_3, tool_game_4, tool_double_reward, removeAds, championLv, championGet, isChampion, guide_tool_8,
           guide_tool_14, guide_tool_17, guide_tool_19)
};

enum class OfferType { Starter, Special, Level, Energy, RemoveAd };
// The names stand in the order of the enumerators; a new offer type needs its name at the same
// place here.
ENUMERATION(OfferType, "OfferManger+OfferType", "Starter Special Level Energy RemoveAd")

/// One entry of `OfferManger`'s list.
struct OfferCountdown {
    DateTime recordTime;
    int continueTimeNum = 0;
    bool isActive = false;
    OfferType offerType = OfferType::Starter;

    // All four members take part, so OfferManger::RemoveOffer needs an exact copy of the entry;
    // one whose isActive has since changed no longer matches.
    bool operator==(const OfferCountdown&) const = default;

    RECORD(OfferCountdown, recordTime, continueTimeNum, isActive, offerType)
};

/// The lives' clocks, the win streak, and the bookkeeping of ads and analytics.
struct SingleData {
    // The default is taken when the record is created, so a new save's life clock starts then and
    // not at the zero date.
    DateTime lastTime = DateTime::Now();  ///< when the next life began to grow
    bool unlimitOpen = false;
    // Held as 64-bit seconds, where a booster keeps its start as a DateTime; an int would span
    // only about 68 years of seconds.
    int64_t unlimitTime = 0;  ///< start of unlimited lives, in seconds since the zero date
    int unlimitNum = 0;       ///< their length in seconds
    int welcomeDay = 0;
    int winCount = 0;  ///< the win streak
    bool winStreakOpen = true;
    int languageId = 0;
    // OfferManger creates the list if it is absent and keeps a reference to it, so this must not
    // be reset while that object is in use.
    std::optional<List<OfferCountdown>> offerDict;
    int total_login_time = 0;
    int is_open_app_day = 0;
    int total_login_day = 0;
    int total_login_num = 0;
    // Starts at -1, which sets a value never written apart from a stored 0; the same goes for the
    // other members here that start at -1.
    int today_first_open = -1;
    int free_lives_day = -1;
    // A fixed moment, unlike the default of lastTime, so new records all begin with the same one.
    DateTime last_iap_time = DateTime::Parse("2023-01-01T13:22:17.740675+08:00");
    int is_IAP_player = -1;
    int is_buy_noads = -1;
    int reward_highads_fail = 0;
    int reward_mediumads_fail = 0;
    int intert_highads_fail = 0;
    int high_watch_day = 0;
    int free_reward_lives = 0;
    int video_fuhuo_accumulate_num = 0;
    int video_win_accumulate_num = 0;
    int video_all_accumulate_num = 0;
    int insert_all_accumulate_num = 0;
    int is_currut_app_day = 0;
    int total_activity_day = 0;
    int ad_daycount = 0;
    int createSpecialRate = 0;
    std::string user_type;

    RECORD(SingleData, lastTime, unlimitOpen, unlimitTime, unlimitNum, welcomeDay, winCount, winStreakOpen, languageId,
           offerDict, total_login_time, is_open_app_day, total_login_day, total_login_num, today_first_open,
           free_lives_day, last_iap_time, is_IAP_player, is_buy_noads, reward_highads_fail, reward_mediumads_fail,
           intert_highads_fail, high_watch_day, free_reward_lives, video_fuhuo_accumulate_num, video_win_accumulate_num,
           video_all_accumulate_num, insert_all_accumulate_num, is_currut_app_day, total_activity_day, ad_daycount,
           createSpecialRate, user_type)
};

/// Where each event and offer stands.
struct GameProgress {
    bool first_load_language = false;
    DateTime firstLoginDate;
    int loginDay = 0;
    int levelFailCount = 0;  ///< failures of the current level

    // From here on the members stand in groups by event. No nested record holds a group together,
    // so starting an event afresh means resetting each of its members by hand.
    int cicle_pack_index = 0;
    int cicle_pack_buy = 0;
    int cicle_pack_start_day = 0;
    int cicle_type = 0;
    bool cicle_first = false;
    int cicle_pop_day = 0;

    int carnie_start_day = 0;
    int carnie_progress_lv = 0;
    int carnie_reward_index = 0;
    bool carnie_open = false;
    int carnie_type = 0;
    bool carnie_finish = false;

    int grandpaPackIndex = 0;
    int grandpa_start_month = 0;
    bool grandpaAlreadyBuy = false;
    int grandpa_pop_day = 0;

    int packIndex1 = 0;
    int packIndex2 = 0;
    int team_start_day = 0;
    int buySuperTeamPack = 0;
    int buyVireoTeamPack = 0;
    int buyStarTeamPack = 0;
    int black_friday_day = 0;
    bool Trick_is_show = false;
    DateTime Last_Login_time = DateTime::Now();  ///< the server's date at the last launch

    int daily_get_num = 0;
    bool is_daily_get_today = false;
    int daily_start_week = 0;
    int daily_start_day = 0;
    int get_item_count = 0;

    List<int> bingoNumList;
    int bingoLevel = 0;
    int bingoRewardGet = 0;
    int bingoCount = 0;
    int bingoCardNum = 0;
    int bingo_start_day = 0;
    bool bingo_open = false;
    int bingo_type = 0;
    bool bingo_finish = false;
    bool bingoGuide = false;

    int superball_start_day = 0;
    bool superball_appear = false;
    bool superball_open = false;
    int superball_count = 0;
    bool superball_guide = false;

    int piggy_coin = 0;
    // The only flag of this record that starts as true, so clearing the whole group to zero is not
    // the same as restoring its defaults.
    bool piggy_first = true;
    int piggy_get = 0;
    bool piggy_open = false;
    bool piggy_finish = false;
    int piggy_start_day = 0;
    int piggy_pop_day = 0;
    int piggy_buy_day = 0;

    // A full DateTime, although piggy_buy_day is an int, so the two cannot be handled alike.
    DateTime ice_buy_day;
    int ice_pop_day = 0;
    bool ice_has_buy = false;
    bool ice_reward_1 = false;
    bool ice_reward_2 = false;
    bool ice_reward_3 = false;
    bool ice_finish = false;
    // Three entries exist from the start, so indexes 0 to 2 can be used in a new save; the type
    // itself does not fix the length.
    List<bool> has_unlocks{false, false, false};

    float coupon_num = 0;
    DateTime coupon_day;
    int coupon_week = 0;
    bool coupon_open = false;
    bool coupon_first_open = false;

    int task_num = 0;
    int task_type = 0;
    bool task_open = false;
    int task_index = 0;
    int task_day = 0;
    bool task_reward_1 = false;
    bool task_reward_2 = false;
    bool task_reward_3 = false;
    int task_pop_day = 0;

    RECORD(GameProgress, first_load_language, firstLoginDate, loginDay, levelFailCount, cicle_pack_index,
           cicle_pack_buy, cicle_pack_start_day, cicle_type, cicle_first, cicle_pop_day, carnie_start_day,
           carnie_progress_lv, carnie_reward_index, carnie_open, carnie_type, carnie_finish, grandpaPackIndex,
           grandpa_start_month, grandpaAlreadyBuy, grandpa_pop_day, packIndex1, packIndex2, team_start_day,
           buySuperTeamPack, buyVireoTeamPack, buyStarTeamPack, black_friday_day, Trick_is_show, Last_Login_time,
           daily_get_num, is_daily_get_today, daily_start_week, daily_start_day, get_item_count, bingoNumList,
           bingoLevel, bingoRewardGet, bingoCount, bingoCardNum, bingo_start_day, bingo_open, bingo_type, bingo_finish,
           bingoGuide, superball_start_day, superball_appear, superball_open, superball_count, superball_guide,
           piggy_coin, piggy_first, piggy_get, piggy_open, piggy_finish, piggy_start_day, piggy_pop_day, piggy_buy_day,
           ice_buy_day, ice_pop_day, ice_has_buy, ice_reward_1, ice_reward_2, ice_reward_3, ice_finish, has_unlocks,
           coupon_num, coupon_day, coupon_week, coupon_open, coupon_first_open, task_num, task_type, task_open,
           task_index, task_day, task_reward_1, task_reward_2, task_reward_3, task_pop_day)
};

/// The book and drone collection.
struct BookData {
    enum class TaskType { book, drone };

    DateTime endDate;
    int level = 0;
    int score = 0;
    int curScore = 0;
    bool isOpen = false;
    bool compeled = false;
    TaskType taskType = TaskType::book;

    RECORD(BookData, endDate, level, score, curScore, isOpen, compeled, taskType)
};
ENUMERATION(BookData::TaskType, "BookData+TaskType", "book drone")

/// The season pass.
struct VireoData {
    int passLv = 0;
    int passExp = 0;
    int getExp = 0;
    bool buyGoldPass = false;
    // Absent until something creates it, which differs from an empty list; both claim lists have
    // to be tested before they are read.
    std::optional<List<int>> passFreeClaimList;
    std::optional<List<int>> passGoldClaimList;
    // Separate from GameProgress::piggy_coin; a change to one does not reach the other.
    int pigCoin = 0;
    int startMonth = 0;
    bool isStart = false;
    int buy_pop_day = 0;

    RECORD(VireoData, passLv, passExp, getExp, buyGoldPass, passFreeClaimList, passGoldClaimList, pigCoin, startMonth,
           isStart, buy_pop_day)
};

/// The root of "GameConfig.save".
struct SaveData {
    WalletData walletData;
    SingleData singleData;
    GameProgress gameProgress;
    // The one section that a new save lacks, so it has to be tested before use; the other four
    // exist as soon as the root does.
    std::optional<BookData> bookData;
    VireoData vireoData;

    RECORD(SaveData, walletData, singleData, gameProgress, bookData, vireoData)
};

}  // namespace vireo
