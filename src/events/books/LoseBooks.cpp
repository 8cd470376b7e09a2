/*
 * Builds the warning once, at start: the book score and the win streak each switch on their own
 * picture, and together they decide the one sentence shown. ShowGift runs after ShowPoints because
 * both write the same text, and the later call is the one that can name both losses.
 */
#include "core/Core.h"
#include "events/books/BookEvent.h"

namespace vireo {

/// Warns that giving the level up costs its points, the win streak's gift, or both. Its template's text is the one for
/// books alone.
class LoseBooks : public Component {
    COMPONENT(LoseBooks, Component, m_bookObj, m_giftObj, m_detailText, m_bookNumText, m_droneSprite, m_giftSprites)

    void Start() override {
        const int points = Global().bookScore;
        // The cap keeps `streak - 1` a valid index in ShowGift: with three sprites, a streak of 7
        // shows the third.
        const int streak = std::min(SaveManager::GetSingleData().winCount, m_giftSprites.Count());
        if (points > 0) ShowPoints(points);
        if (streak > 0) ShowGift(streak, points > 0);
        Utils::PopScale3(Child(0), 0);
        Utils::PopScale3(Child(1), 0.1f);
    }

    void ShowPoints(int points) {
        m_bookObj->SetActive(true);
        m_bookNumText->SetText(points);
        if (!BookEvent::IsDrones()) return;
        m_bookObj->SetSprite(m_droneSprite);
        Warn("drones");
    }

    void ShowGift(int streak, bool withPoints) {
        m_giftObj->SetActive(true);
        m_giftObj->SetSprite(m_giftSprites[streak - 1]);
        if (!withPoints) return Warn("Tovira's Gift");
        Warn(fmt::format("Tovira's Gift <color=#A7282E>and</color> {}", BookEvent::IsDrones() ? "drones" : "books"));
    }

    void Warn(std::string_view loss) { m_detailText->SetText("<color=#A7282E>You will lose your</color> {}!", loss); }

    Ref<Image> m_bookObj, m_giftObj;
    Ref<Text> m_detailText, m_bookNumText;
    Sprite m_droneSprite;
    List<Sprite> m_giftSprites;
};
DEFINE_COMPONENT(LoseBooks)

}  // namespace vireo
