#pragma once

#include "rules/AlgorithmBase.h"

namespace vireo {

struct BonusEarnings;

/// Decides what follows once the board is at rest: another move, a reshuffle, the win or the loss.
class AlgorithmValidate : public AlgorithmBase<AlgorithmValidate> {
public:
    void Init(GameControl& control);

    /// The settle check; it does nothing unless `IsAtRest`. Ask for it with `GameControl::RequestSettleCheck`.
    void CheckFallEnd();
    /// Input is on, no counter is held and every piece is idle.
    bool IsAtRest() const;

    /// The player has a move.
    bool CheckCanMatch() const;
    /// The cell holds a piece that nothing covers or cages.
    bool CheckCanMove(int r, int c) const;
    /// Swapping the piece with that cell makes a match.
    bool CheckSwap(Element& box1, int row2, int col2) const;
    /// The cell to the right or above with which the piece makes a match, or `kNoCell`.
    CellPos FindMatchingSwap(Element& piece) const;
    /// Reshuffles the plain and special pieces, again and again until there is a move.
    void ExchangeBox();

    // LevelWin.cpp
    bool CheckWin() const;
    /// Books the win; during the bonus phase, fires the next wave of special pieces or ends it.
    void CheckGame();
    void ImmediateWin();
    /// Ends the bonus phase.
    void OnSkipPanelClick();

    // LevelLoss.cpp
    void ShowFuhuo();
    /// The paid revive.
    void OnFuhuo();
    void OnFuhuoVideo();
    /// Gives up: the second-chance offer, or the lose screen. Does nothing in a level that is won.
    void OnShowLose();

    /// The bonus phase is firing special pieces.
    bool m_harvesting = false;
    /// The second chance has been offered.
    bool SecondChange = false;

private:
    bool CanSwapWith(int r, int c) const;
    void FinishShuffle(const List<Ref<Element>>& pieces);

    void BookWin();
    void BookPlayRecord() const;
    void LevelComplete();
    void EndShow();
    Routine DoFireWork();
    void ChangeCoinTarget();
    Routine HarvestTimeTor();
    void LaunchConversion(const Ref<Element>& piece);
    Routine DoHarvest();
    bool HasSpecial() const;
    void PayBonusPhase();
    void ShowWinLayer();
    /// Book points with the level's multiple and the double reward.
    int WithMultiple(int bookPoints) const;
    /// What the bonus phase owes if it ended now, with so many moves not converted.
    BonusEarnings BonusSoFar(int unconverted) const;
    Routine KeepBonusEachFrame();

    void ShowReviveOffer();
    void ResumePlay(int moves);
    bool DeservesSecondChance() const;
    void ShowSecondChance();
    void ShowLoseLayer();

    Ref<Object> m_logoSpine;
    Timer m_nextShuffle, m_reviveOffer;

    /// What the won level booked as its win was saved, from which the bonus phase counts on.
    struct Booked {
        int coins = 0;
        int bookPoints = 0;  ///< before the multiple
        int taskCount = 0;
        int specials = 0;  ///< in the play record
    } m_booked;
    Timer m_keepingBonus;
};

}  // namespace vireo
