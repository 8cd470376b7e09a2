// What explains the pass: its rules and the time that it has left.

#include "core/Core.h"
#include "core/widgets/CountdownLabel.h"
#include "engine/base/Strings.h"

namespace vireo {

/// The rules, as pictures that pop in one after another. A tap closes it once they all have.
class VireoGuide : public BaseUI {
    COMPONENT(VireoGuide, BaseUI, m_liziObj1, m_liziObj2)

    void Start() override {
        isPointer = false;
        Find("page")->SetScale(scale);
        PopScale("title", 0.1f);
        PopScale("image1", 0.4f);
        PopScale("jiantou1", 0.55f);
        PopScale("image2", 0.7f);
        PopScale("jiantou2", 0.85f);
        PopScale("image3", 1).OnComplete([this] { m_liziObj1->SetActive(true); });
        PopScale("image4", 1.3f).OnComplete([this] { m_liziObj2->SetActive(true); });
        PopScale("continue", 1.6f);
        After(2, [this] { isPointer = true; });
    }

    Tween PopScale(std::string_view name, float delay) {
        const Ref<Object> node = Find("page")->Find(name);
        node->SetActive(true);
        node->SetScale(0);
        return Tween(node).Wait(delay).Scale(1.1f, 0.3f).Then().Scale(1, 0.3f);
    }

    Ref<Object> m_liziObj1, m_liziObj2;
};
DEFINE_COMPONENT(VireoGuide)

/// On a `<Countdown>`: the days left in the month, and on its last day the time until midnight. Without `inDays`, as on
/// the map's side button, where every time left reads alike, it counts down to the month's end throughout: "27d 13h".
class PassDay : public Component {
    COMPONENT(PassDay, Component, inDays)

public:
    bool inDays = true;

private:
    void Start() override {
        const Ref<CountdownLabel> label = GetComponent<CountdownLabel>();
        const DateTime now = DateTime::Now();
        const int days = DateTime::DaysInMonth(now.Year(), now.Month()) - now.Day();
        if (days > 0 && inDays) return label->ShowText(Counted(days, "day", "days"));
        label->RunUntil(DateTime(now.Year(), now.Month(), 1).AddMonths(1));
    }
};
DEFINE_COMPONENT(PassDay)

}  // namespace vireo
