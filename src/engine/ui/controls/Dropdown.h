#pragma once

#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace vireo {

/// One of several options, chosen from a menu that opens in front of everything. Its tag also gives the object an
/// `Image`.
class Dropdown : public Component, public ClickHandler {
    COMPONENT(Dropdown, Component, options, value, interactable, maxRows, caption, menu)

public:
    static constexpr bool kIsWidget = true;
    static constexpr const char* kCompanion = "Image";

    List<std::string> options;
    /// The chosen option's index. Setting the field tells nobody; `SetValue` does.
    int value = 0;
    bool interactable = true;
    /// A longer menu scrolls.
    int maxRows = 8;
    Ref<Text> caption;
    /// A hidden model holding a `ListView`, whose item is a button with a text and, for the chosen row, a "tick".
    Ref<Object> menu;
    Signal<int> changed;

    /// Keeps the index among the options; raises `changed` when that gives another one than before.
    void SetValue(int index);
    void AddOptions(const List<std::string>& more);
    /// Also goes back to index 0, without raising `changed`.
    void ClearOptions();
    void Open();
    void Close();
    bool IsOpen() const { return static_cast<bool>(m_backdrop); }

    void OnPointerClick(const PointerEvent&) override;

private:
    void OnDisable() override { Close(); }
    void LateUpdate() override;
    void PlaceMenu(const Ref<Object>& copy, float height) const;
    bool FillRow(int index, const Ref<Object>& row);

    /// Covers the screen while the menu, its child, is open.
    Ref<Object> m_backdrop;
};

}  // namespace vireo
