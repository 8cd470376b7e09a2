#pragma once

#include <optional>

#include "engine/io/DataFolder.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Text.h"

namespace vireo {

/// Tells the player, on whatever screen is up, that progress cannot reach the disk, for as long as the data folder's
/// commits fail, and that it is saved again once one lands. It takes no taps: the game plays on, and keeps trying.
class SaveNotice : public Component {
    COMPONENT(SaveNotice, Component, fullText, failingText, savedText, toast, noticeText)

public:
    /// Starts watching the folder for the rest of the app's life; again is harmless.
    static void Watch();
    /// The text on screen, or none.
    static std::string Shown();
    /// When the folder's commits began to fail, by the wall clock, while they still do.
    static std::optional<DateTime> TroubleSince();

private:
    void Awake() override;
    void Update() override;
    void Show(const std::string& text);

    std::string fullText;
    std::string failingText;
    std::string savedText;
    Ref<Object> toast;
    Ref<Text> noticeText;
    DataFolder::SaveTrouble m_told = DataFolder::SaveTrouble::None;
};

}  // namespace vireo
