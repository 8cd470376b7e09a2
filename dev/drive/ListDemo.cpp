#include "engine/ui/Text.h"
#include "engine/ui/controls/ListView.h"

namespace vireo {

/// Fills the virtual list of "dev/Widgets" with numbered rows.
class ListDemo : public Component {
    COMPONENT(ListDemo, Component, m_list, m_rows)

    void Start() override {
        m_list->Init(this, m_rows, [](int index, const Ref<Object>& row) {
            row->GetComponentInChildren<Text>()->SetText("Team {}", index + 1);
            return true;
        });
    }

    Ref<ListView> m_list;
    int m_rows = 0;
};
DEFINE_COMPONENT(ListDemo)

}  // namespace vireo
