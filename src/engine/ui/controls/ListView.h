#pragma once

#include <map>

#include "engine/ui/controls/ScrollView.h"

namespace vireo {

/// A vertical list of any length in which only the rows in view exist. They are copies of `item`, all of its height;
/// one that scrolls out is filled again for another index.
class ListView : public ScrollView {
    COMPONENT(ListView, ScrollView, item, spacing, padding)

public:
    /// Fills a shown row for an index; false leaves that place empty.
    using Provider = std::function<bool(int index, const Ref<Object>& row)>;

    /// The model; the list hides it.
    Ref<Object> item;
    float spacing = 0;
    /// Above the first row and below the last.
    float padding = 0;

    /// The provider is not called once its owner is gone.
    void Init(Owner owner, int count, Provider provider);
    /// Scrolls back to the top and fills the rows anew.
    void SetCount(int count);
    int Count() const { return m_count; }
    /// Fills the rows in view anew.
    void RefreshRows();
    /// Brings the row to the top of the view, or as near as the list's end allows.
    void ScrollToRow(int index);
    /// Empty when that row is out of view.
    Ref<Object> RowAt(int index) const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float Pitch() const;
    void ShowRowsInView();
    /// Keeps the rows from `first` to `last` and makes the others spare.
    void RecycleOutside(int first, int last);
    void Fill(int index);

    Owner m_owner;
    Provider m_provider;
    int m_count = 0;
    std::map<int, Ref<Object>> m_rows;
    List<Ref<Object>> m_spare;
};

}  // namespace vireo
