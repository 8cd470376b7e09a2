/*
 * Fills debug sheets with labelled values. DebugView's Start scales the sheet, gathers its texts
 * and then calls the subclass's ShowText, which addresses the texts by number. Those numbers tie
 * the code to the template: adding, removing or moving a text there shifts every line after it.
 * Values are read once, at the start, so an open sheet does not follow later changes; closing and
 * reopening it does.
 */
#include "core/Core.h"
#include "core/difficulty/LevelRecordManager.h"
#include "platform/config/RemoteConfigData.h"

namespace vireo {

/// A sheet of read-outs that any tap closes. Its texts are numbered in the template's order; those that `ShowText`
/// leaves alone keep the template's words.
class DebugView : public Component, public ClickHandler {
    COMPONENT(DebugView, Component)

public:
    void OnPointerClick(const PointerEvent&) override { Destroy(); }

protected:
    void Start() override {
        SetScale(Screen::NarrowFactor());
        // Must come before ShowText, since Show indexes straight into this list.
        texts = GetComponentsInChildren<Text>(true);
        ShowText();
    }

    virtual void ShowText() = 0;

    template <class T>
    void Show(int line, std::string_view label, const T& value) {
        // `line` is not checked here, so the template needs more texts than the highest number
        // used: at least 44 for TestAdSwitchPanel, whose last line is 43, and 26 for RecordPanel.
        texts[line]->SetText("{}: {}", label, value);
    }

    List<Ref<Text>> texts;
};
DEFINE_COMPONENT(DebugView)

/// The remote ad and difficulty values in force, and the save's ad counters.
class TestAdSwitchPanel : public DebugView {
    COMPONENT(TestAdSwitchPanel, DebugView)

    struct RemoteLine {
        int line;
        std::string_view label;
        // A pointer to the member rather than a value, so that the table can be constant while the
        // number is read from the current configuration when the sheet opens.
        int AdValues::*value;
    };
    // Line numbers need not follow on from each other: 29 and 35 are set nowhere in this class and
    // keep the template's words. From 36 on the labels are shortened forms of the field names.
    static constexpr RemoteLine kRemoteLines[] = {
        {0, "ad_insert_open", &AdValues::ad_insert_open},
        {1, "ad_insert_day", &AdValues::ad_insert_day},
        {2, "ad_insert_lv", &AdValues::ad_insert_lv},
        {3, "ad_insert_step", &AdValues::ad_insert_step},
        {4, "ad_insert_day_limit", &AdValues::ad_insert_day_limit},
        {5, "ad_video_open", &AdValues::ad_video_open},
        {6, "ad_video_lv", &AdValues::ad_video_lv},
        {7, "ad_video_day", &AdValues::ad_video_day},
        {8, "ad_video_day_limit", &AdValues::ad_video_day_limit},
        {9, "ad_video_fuhuo", &AdValues::ad_video_fuhuo},
        {10, "ad_video_fuhuo_day_limit", &AdValues::ad_video_fuhuo_day_limit},
        {11, "ad_video_double_day_limit", &AdValues::ad_video_double_day_limit},
        {12, "ad_video_openboosts_lv", &AdValues::ad_video_openboosts_lv},
        {13, "ad_video_open_add3_lv", &AdValues::ad_video_open_add3_lv},
        {14, "ad_video_fuhuo_lv", &AdValues::ad_video_fuhuo_lv},
        {15, "ad_video_double_lv", &AdValues::ad_video_double_lv},
        {16, "ad_banner_open", &AdValues::ad_banner_open},
        {17, "ad_banner_lv", &AdValues::ad_banner_lv},
        {18, "ad_banner_day", &AdValues::ad_banner_day},
        {19, "dda_open", &AdValues::dda_open},
        {20, "dda_lv", &AdValues::dda_lv},
        {21, "dda_coin", &AdValues::dda_coin},
        {34, "dda_coin_big", &AdValues::dda_coin_big},
        {36, "video_day_limit_small", &AdValues::ad_video_day_limit_small},
        {37, "fuhuo_small", &AdValues::ad_video_fuhuo_small},
        {38, "fuhuo_day_limit_small", &AdValues::ad_video_fuhuo_day_limit_small},
        {39, "double_day_limit_small", &AdValues::ad_video_double_day_limit_small},
        {40, "day_limit_big", &AdValues::ad_video_day_limit_big},
        {41, "fuhuo_big", &AdValues::ad_video_fuhuo_big},
        {42, "fuhuo_day_limit_big", &AdValues::ad_video_fuhuo_day_limit_big},
        {43, "double_day_limit_big", &AdValues::ad_video_double_day_limit_big},
    };
    // Drawn in red. These are line numbers from the table above, not positions in it, so
    // renumbering a row there means changing it here too.
    static constexpr int kLimitLines[] = {4, 8, 9, 10, 11};
    static constexpr int kSeparatorLines[] = {22, 23, 32, 33};

    void ShowText() override {
        for (const auto& [line, label, value] : kRemoteLines) Show(line, label, RemoteConfigData::Instance().*value);
        for (const int line : kLimitLines) texts[line]->color = {1, 0, 0, 1};
        for (const int line : kSeparatorLines) texts[line]->SetText("--------------------------");

        const SingleData& single = SaveManager::GetSingleData();
        // The labels read, in order: reward ads in total, insert ads in total, revive videos in
        // total, days logged in, win videos in total, attribution tier, and whether ads are
        // removed.
        Show(24, "累计reward广告", single.video_all_accumulate_num);
        Show(25, "累计insert广告", single.insert_all_accumulate_num);
        Show(26, "复活视频累计", single.video_fuhuo_accumulate_num);
        Show(27, "登录天数", single.total_activity_day);
        Show(28, "胜利视频累计", single.video_win_accumulate_num);
        Show(30, "归因分层", single.user_type);
        Show(31, "是否去广告", SaveManager::GetWalletData().removeAds ? "True" : "False");
    }
};
DEFINE_COMPONENT(TestAdSwitchPanel)

/// The play statistics that tune the difficulty.
class RecordPanel : public DebugView {
    COMPONENT(RecordPanel, DebugView)

    /// To two decimals, halves to even.
    void ShowRounded(int line, std::string_view label, double value) {
        // For example, 0.125 becomes 12.5, then 12, and shows as 0.12, while 0.375 becomes 37.5,
        // then 38, and shows as 0.38.
        Show(line, label, std::nearbyint(value * 100) / 100);
    }

    void ShowText() override {
        const LevelRecordData& data = LevelRecordManager::GetRecordData();
        Show(0, "count_all", data.count_all);
        Show(1, "count_10", data.count_10);
        Show(2, "count_hard_all", data.count_hard_all);
        Show(3, "count_hard_10", data.count_hard_10);
        // The "all" figures are stored as sums and divided here by their number of levels; the
        // "10" figures are shown as stored. The divisor is at least 1, so a record without any
        // levels does not divide by zero.
        ShowRounded(6, "texiao_count_all", data.texiao_count_all / std::max(data.count_all, 1));
        ShowRounded(7, "texiao_count_10", data.texiao_count_10);
        ShowRounded(8, "texiao_hard_all", data.texiao_hard_all / std::max(data.count_hard_all, 1));
        ShowRounded(9, "texiao_hard_10", data.texiao_hard_10);
        if (data.winLevelCount > 0) {
            ShowRounded(12, "leftmoves_all", data.AvgRemainingMovesPct_all / data.winLevelCount);
            ShowRounded(13, "leftmoves_10", data.AvgRemainingMovesPct_10);
        }
        if (data.winHardLevelCount > 0) {
            ShowRounded(14, "leftmoves_hard_all", data.AvgRemainingMovesPct_hard_all / data.winHardLevelCount);
            ShowRounded(15, "leftmoves_hard_10", data.AvgRemainingMovesPct_hard_10);
        }
        ShowRounded(24, "oneTimeRate_10", data.oneTimeRate_10);
        ShowRounded(25, "fuhuo_10", data.fuhuo_10);
    }
};
DEFINE_COMPONENT(RecordPanel)

}  // namespace vireo
