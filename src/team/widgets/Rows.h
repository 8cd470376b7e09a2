#pragma once

#include "engine/Engine.h"
#include "engine/ui/controls/ListView.h"

namespace vireo {

/// Shows one of a row's two name labels: the second is for owners of the premium pass.
void ShowPlayerName(const Ref<Text>& plain, const Ref<Text>& premium, const std::string& name, int isGoldenPass);

/// Fills a list whose rows carry a `Row`, and scrolls it to the top. The list keeps its own copy of the records.
template <class Row, class Record>
void FillList(const Ref<ListView>& list, const List<Record>& records) {
    list->Init(list, records.Count(), [records](int index, const Ref<Object>& row) {
        RequireComponent<Row>(row)->Init(index, records[index]);
        return true;
    });
}

/// Base of a row in a ranking: a medal for the first three places, then a number.
class RankedRow : public Component {
    COMPONENT(RankedRow, Component, m_rankImage, m_rankText, randSprs)

protected:
    /// From 0.
    void ShowRank(int index);

private:
    Ref<Image> m_rankImage;
    Ref<Text> m_rankText;
    Array<Sprite, 3> randSprs;
};

/// Base of the bubble with one button that a tap on a row opens. The end of any touch closes it.
class RowBubble : public Component {
    COMPONENT(RowBubble, Component, m_upObj, m_downObj, m_viewBtn)

public:
    /// `id` and `names` are those of the row's team or member.
    void ShowUp(int id, std::string names = {}) { Show(true, id, std::move(names)); }
    void ShowDown(int id, std::string names = {}) { Show(false, id, std::move(names)); }
    /// Hangs below its place, pointing up, unless `reference` is low on the screen.
    void ShowFor(const Ref<Object>& reference, int id, std::string names = {});

protected:
    virtual void OnView(int id, const std::string& names) = 0;
    void Start() override;
    void Update() override;

private:
    void Show(bool pointsUp, int id, std::string names);

    Ref<Object> m_upObj;
    Ref<Object> m_downObj;
    Ref<Button> m_viewBtn;
    int m_id = 0;
    std::string m_names;
};

}  // namespace vireo
