#pragma once

#include "board/pieces/Element.h"
#include "core/Core.h"
#include "drive/BoardPlay.h"
#include "support/EngineTest.h"

namespace vireo {

/// Plays levels drawn in the text form of docs/levels.md, with ";" for a line break.
class BoardTest : public GameTest {
protected:
    /// Below every booster, offer and event.
    static constexpr int kPlainLevel = 3;

    /// The app runs, with no scene, so that a test can prepare the save.
    BoardTest();

    /// Runs to the end of the level's opening.
    void Load(std::string_view text, int level = kPlainLevel);
    /// The picture under a lid, so that nothing refills and the outcome is certain. A spare rocket on the lid keeps the
    /// board from being reshuffled. `header` holds the lines before the picture.
    void LoadSealed(std::string_view picture, std::string_view header = "", int level = kPlainLevel);
    /// The board as `Load` takes it, without spaces and without the lid.
    std::string Picture() const;
    /// The symbols of the special pieces in it, sorted.
    std::string SpecialsOnBoard() const;

    static GameControl& Game() { return OpenBoard(); }
    static Ref<Element> Piece(int r, int c) { return Game().Element_Arr[r][c]; }
    /// Runs driver commands, waits for rest and checks the board.
    void Play(std::string_view script);

private:
    bool m_sealed = false;
};

}  // namespace vireo
