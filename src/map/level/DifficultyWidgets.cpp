// Components that dress a template for the current level. Each looks at it once, when it starts.

#include "core/Core.h"
#include "core/base/Countdown.h"
#include "map/level/CurrentLevel.h"

namespace vireo {
namespace {

bool IsNormal() {
    return CurrentLevel::Difficulty() == LevelDifficulty::Normal;
}

bool IsSuperHard() {
    return CurrentLevel::Difficulty() == LevelDifficulty::SuperHard;
}

}  // namespace

/// Gives its object's image the first sprite on a hard level, the second on a super-hard one, and a third, if there is
/// one, in a champion round.
class DifficultyImage : public Component {
    COMPONENT(DifficultyImage, Component, m_diffBgSprites, m_labels, m_outlines)

protected:
    void Start() override {
        constexpr int kChampion = 2;
        if (!IsNormal()) return Dress(IsSuperHard() ? 1 : 0);
        if (CurrentLevel::IsChampionRound() && m_diffBgSprites.Count() > kChampion) Dress(kChampion);
    }

private:
    void Dress(int look) {
        GetComponent<Image>()->SetSprite(m_diffBgSprites[look]);
        for (const Ref<Text>& label : m_labels) label->outlineColor = m_outlines[look];
    }

    List<Sprite> m_diffBgSprites;
    /// Texts on the image, and the outline that suits each sprite.
    List<Ref<Text>> m_labels;
    List<Color> m_outlines;
};
DEFINE_COMPONENT(DifficultyImage)

/// A level's button or title, which also names the difficulty under the level.
class DifficultyBtn : public DifficultyImage {
    COMPONENT(DifficultyBtn, DifficultyImage, m_lvText, m_hardText)

    void Start() override {
        DifficultyImage::Start();
        if (IsNormal() || !m_hardText) return;
        m_hardText->SetActive(true);
        if (IsSuperHard()) m_hardText->SetText("Super Hard");
        m_lvText->SetLocalPosition({0, m_lvText->LocalPosition().y + 15});
    }

    Ref<Text> m_lvText;
    OptionalRef<Text> m_hardText;
};
DEFINE_COMPONENT(DifficultyBtn)

/// Colours its object's text.
class DifficultyText : public Component {
    COMPONENT(DifficultyText, Component)

    void Start() override {
        if (!IsNormal())
            GetComponent<Text>()->color = IsSuperHard() ? Color{0.3f, 0.13f, 0.6f} : Color{0.6f, 0.13f, 0.5f};
    }
};
DEFINE_COMPONENT(DifficultyText)

/// Hints at the higher reward of a hard level.
class DifficultRewardCtrl : public Component {
    COMPONENT(DifficultRewardCtrl, Component, m_bg, m_superSprite, m_coinText, m_infoText)

    void Start() override {
        if (IsNormal()) return m_coinText->Parent()->SetActive(false);
        if (IsSuperHard()) m_bg->SetSprite(m_superSprite);
        m_infoText->SetText(IsSuperHard() ? "x10" : "x6");
        m_coinText->SetText(IsSuperHard() ? "+150" : "+100");
    }

    Ref<Image> m_bg;
    Sprite m_superSprite;
    Ref<Text> m_coinText, m_infoText;
};
DEFINE_COMPONENT(DifficultRewardCtrl)

/// The plate of the double reward. It is also what ends that booster's period, so every screen with Play has one.
class DoubleRewardCtrl : public Component {
    COMPONENT(DoubleRewardCtrl, Component, m_timeText, m_paiObj, m_timeBg, m_otherBg)

    void Start() override {
        OnTimer();
        Every(1, 1, &DoubleRewardCtrl::OnTimer);
    }

    void OnTimer() {
        Booster& booster = SaveManager::GetWalletData().tool_double_reward;
        const int seconds = booster.UnlimitSecondsLeft();
        booster.isUnlimit = seconds > 0;
        m_paiObj->SetActive(booster.isUnlimit);
        m_timeBg->SetActive(booster.isUnlimit);
        if (m_otherBg) m_otherBg->SetActive(!booster.isUnlimit && !IsNormal());
        m_timeText->SetText(FormatHoursOrMinutes(seconds));
    }

    Ref<Text> m_timeText;
    Ref<Object> m_paiObj, m_timeBg;
    /// Stands in for the plate on a hard level.
    OptionalRef<Object> m_otherBg;
};
DEFINE_COMPONENT(DoubleRewardCtrl)

}  // namespace vireo
