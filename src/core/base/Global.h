#pragma once

#include <string>

#include "engine/base/AppLocal.h"
#include "engine/scene/Object.h"
#include "engine/time/DateTime.h"

namespace vireo {

/// What one launch remembers and every feature may read. None of it is saved.
struct GlobalState {
    // The level.
    int curLevel = 1;       ///< being played or offered; the scenes copy it from the save when they start
    bool playNext = false;  ///< a level was won, and the map has yet to celebrate it
    bool freeBoosts = false;
    bool doubleReward = false;
    Array<bool, 3> bringBoosts;  ///< rocket, TNT, light ball
    bool boostsPaid = false;     ///< the start screen spent those with the level's life; the board only places them
    bool isOpenBooks = false;
    int bookScore = 0;  ///< of the level being played, before its multiple, until its win books them
    int taskNum = 0;    ///< the daily task's count in the level being played, until its win books it
    // What a won level has booked already, for the win screen to show.
    int winStreakBefore = 0;  ///< the streak as the level found it
    int fuhuo_step = 0;
    int left_step = 0;
    int invalid3steps = 0;
    int invalid5steps = 0;

    // Counters of this launch.
    int playCount = 0;
    int winCount = 0;
    int popLayerNum = 0;  ///< popup events handled since the last level started
    bool firstLogin = true;
    bool firstPopLayer = true;
    int isShowInters = 0;
    bool popHardLevelPack = false;
    int WelcomeType = -1;  ///< the welcome-back gift's tier, 0 to 3

    // Set by each scene when it starts. Positions are in world units.
    Ref<Object> UIRoot;
    Ref<Object> UIRoot2;
    Ref<Object> UIRoot3;
    Ref<Object> touchPanel;
    Vec2 coinPos{};
    Vec2 lifePos{};
    Vec2 BottomPos1{};
    Vec2 startBtnPos{};

    // Switches.
    bool isGaming = false;
    bool isDebug = false;
    bool isTestDevice = false;
    bool isOpenAutoTestMode = false;
    bool test_close_inter = false;
    bool test_close_next = false;
    bool isEdiorMode = false;
    bool noStreakGift = false;  ///< a board laid out by hand keeps its pieces: the win streak's gift places none
    List<int> levelNumList;

    // The social server.
    std::string team_prefix_string = "android_vireo_";
    int TeamMaxLevel = 5000;
    DateTime NetTime = DateTime::Now();

    // Analytics and ads.
    DateTime life_login_time = DateTime::Now();  ///< the launch, or the last regain of focus
    DateTime watch_adv_time = DateTime::Now();
    DateTime cache_time_reward = DateTime::Now();
    DateTime cache_time_interval = DateTime::Now();
    DateTime highRewardAdTime = DateTime::Now();
    int adIndexofReward = 0;
    int adIndexofInter = 0;
    Array<int, 3> is_adv_cache_finish{-1, -1, -1};

    // Noted by their features; nothing depends on them.
    int curPart = 0;
    bool isOpenVireoPass = false;
    bool isSdkInit = false;
    bool isChristMas = false;
    bool is_show_daily = false;
    bool isSkipThisLevelGuide = false;
    bool is_show_EnergyBall = false;
    bool firstPopHighAdView = false;
    int successLoadHighRewardAdCount = 0;
    float OffsetHeight = 50;
    DateTime netDateTime;
};

inline GlobalState& Global() {
    return AppLocal<GlobalState>();
}

}  // namespace vireo
