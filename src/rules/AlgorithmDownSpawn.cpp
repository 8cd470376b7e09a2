/*
 * Picks the piece that refills a column from above and sets it falling. `AddNewElement` asks
 * `ChooseNewElement`, which tries its sources in a fixed order: a plain random colour for a
 * finished or runaway board, the cell's cycle, its spawner, a walker, and last the pool. A source
 * that has nothing to give returns an empty `Ref`, and control passes to the next one. Goal pieces
 * go through `IsNeeded`, which weighs those on the board against the level's targets. Here `r` is
 * the column and `c` the height, so `c - 1` is the cell below.
 */
#include "rules/AlgorithmCollect.h"
#include "rules/AlgorithmDown.h"

namespace vireo {

/// A goal piece that the refill can make.
struct AlgorithmDown::Drop {
    /// As an entry of `objBoxes` would place it.
    BoxKind kind;
    int type, level;
    /// It is dropped while the board has fewer than this goal needs; without one, always.
    Goal goal;
    /// Its `Element::m_type`, by which those on the board are counted.
    int countedType;
};

namespace {

using Drop = AlgorithmDown::Drop;

// With `Goal::None`, `IsNeeded` answers before it counts anything, so the last field is not used
// for this drop.
constexpr Drop kCoin{BoxKind::Piece, kCoinOrEmptyType, kCoinLevel, Goal::None, 0};
constexpr Drop kClaw{BoxKind::Claw, 1, 1, Goal::Claw, kClawType};
constexpr Drop kVase{BoxKind::Vase, 1, 2, Goal::Vase, kVaseType};
constexpr Drop kShell{BoxKind::Vase, 2, 2, Goal::Shell, kShellType};
constexpr Drop kChick{BoxKind::Chick, kChickType, 1, Goal::None, 0};
constexpr Drop kMonster{BoxKind::Chick, kMonsterType, 1, Goal::None, 0};
// This and `kStrongBear` share a goal and a counted type and differ only in level, so bears of
// either strength on the board count against the same need. The two ovens are paired in the same
// way.
constexpr Drop kBear{BoxKind::Bear, 0, 1, Goal::Bear, 0};
constexpr Drop kStrongBear{BoxKind::Bear, 0, 3, Goal::Bear, 0};
constexpr Drop kRingBox{BoxKind::RingBox, 0, 3, Goal::RingBox, 0};
constexpr Drop kFlowerPot{BoxKind::FlowerPot, 0, 2, Goal::FlowerPot, 0};
constexpr Drop kRock{BoxKind::Rock, 0, 2, Goal::Rock, 0};
constexpr Drop kOpenOven{BoxKind::Oven, 0, 1, Goal::Oven, 0};
constexpr Drop kShutOven{BoxKind::Oven, 0, 0, Goal::Oven, 0};
constexpr Drop kPropsBag{BoxKind::PropsBag, 0, 3, Goal::None, 0};
constexpr Drop kLantern{BoxKind::Lantern, 0, 2, Goal::Lantern, 0};
constexpr Drop kPizza{BoxKind::Pizza, 0, 4, Goal::Pizza, 0};
constexpr Drop kHoneyBottle{BoxKind::HoneyBottle, 0, 2, Goal::HoneyBottle, kHoneyBottleType};

// Keyed by the codes in `Only_Arr`. `OneOfDigits` and `Special` have no row because
// `DropFromSpawner` handles them before it searches here.
constexpr std::pair<SpawnerCode, Drop> kSpawnerDrops[] = {
    {SpawnerCode::Coin, kCoin},
    {SpawnerCode::Claw, kClaw},
    {SpawnerCode::Vase, kVase},
    {SpawnerCode::RingBox, kRingBox},
    {SpawnerCode::Bear, kBear},
    {SpawnerCode::Rock, kRock},
    {SpawnerCode::FlowerPot, kFlowerPot},
    {SpawnerCode::OpenOven, kOpenOven},
    {SpawnerCode::ShutOven, kShutOven},
    {SpawnerCode::PropsBag, kPropsBag},
    {SpawnerCode::Lantern, kLantern},
    {SpawnerCode::Pizza, kPizza},
    {SpawnerCode::Shell, kShell},
    {SpawnerCode::HoneyBottle, kHoneyBottle},
    {SpawnerCode::StrongBear, kStrongBear},
};

// Keyed by the code that `GetBoxType` draws, which is a different enum from the spawners'. A code
// without a row makes no goal piece, and `DropFromPool` then takes a colour.
constexpr std::pair<CreatorCode, Drop> kCreatorDrops[] = {
    {CreatorCode::Claw, kClaw},
    {CreatorCode::Coin, kCoin},
    {CreatorCode::RingBox, kRingBox},
    {CreatorCode::Bear, kBear},
    {CreatorCode::FlowerPot, kFlowerPot},
    {CreatorCode::Vase, kVase},
    {CreatorCode::Rock, kRock},
    {CreatorCode::Oven, kOpenOven},
    {CreatorCode::Lantern, kLantern},
    {CreatorCode::Shell, kShell},
    {CreatorCode::HoneyBottle, kHoneyBottle},
};

constexpr int kClawDigit = 6;
constexpr int kRunawayDrops = 120;
/// A new piece starts this much behind the one below it, so that the column falls as one stream.
constexpr float kStreamLag = 0.02f;

template <class Table>
const Drop* FindDrop(const Table& table, int code) {
    // Rows are compared by the number of their code. The result points into the static table, so
    // it stays valid and nobody has to free it; an unknown code gives null.
    const auto found = std::ranges::find(table, code, [](const auto& row) { return Code(row.first); });
    return found == std::end(table) ? nullptr : &found->second;
}

/// One of the last four digits that is not 0; `fallback` when there is none.
int PickDigit(int digits, int fallback) {
    List<int> choices;
    // For 1062 the places give 1, 0, 6 and 2; the 0 is skipped and one of 1, 6 and 2 is drawn. A
    // digit that occurs twice is listed twice and so is twice as likely. Zero or a negative number
    // gives the fallback.
    for (int place = 1000; place > 0 && digits > 0; place /= 10) {
        if (digits / place % 10 != 0) choices.push_back(digits / place % 10);
    }
    return choices.empty() ? fallback : Random::Pick(choices);
}

}  // namespace

Ref<Element> AlgorithmDown::AddNewElement(int r, int c) {
    const Ref<Element> piece = ChooseNewElement(r, c);
    // The piece starts one cell above the one it is meant for, so that it is seen to fall in.
    piece->SetLocalPosition(GetPoint(r, c + 1));
    piece->isNew = true;
    piece->SetMaskMaterial(gameControl->SpawnClip(c));
    const Element* below = PieceAt(r, c - 1);
    // Over a piece falling at 5 the new one starts at 4.98. Over a resting piece, or none, its own
    // starting speed is kept.
    if (below && below->GetVelocity() > 0) piece->SetVelocity(below->GetVelocity() - kStreamLag);
    return piece;
}

/// A level that drops one colour only, or nearly so, would cascade for ever. True once column `r` has taken far more
/// pieces than any move can clear; drawing from all colours then brings the board to rest.
bool AlgorithmDown::CountTowardsRunaway(int r) {
    // The counts of all columns are cleared together, by the first refill after the number of
    // moves has changed.
    if (m_countedAtMove != gameControl->m_moveNum) m_dropsThisMove = {};
    m_countedAtMove = gameControl->m_moveNum;
    // The count is raised before it is compared, so 120 pieces pass as usual and the 121st in one
    // column is the first to be drawn from all colours.
    return ++m_dropsThisMove[r] > kRunawayDrops;
}

Ref<Element> AlgorithmDown::ChooseNewElement(int r, int c) {
    GameControl& board = *gameControl;
    // This test comes first because it must override every other source: a cycle or a spawner
    // could go on feeding the same colour.
    if ((board.m_isWin && board.m_isComplete) || CountTowardsRunaway(r))
        return board.CreateElement(r, c, Random::Range(1, kColourCount + 1));
    if (CycleData& cycle = board.CycleData_Arr[r][c]; !cycle.IsEmpty()) {
        return board.CreateElement(r, c, cycle.GetCurType());
    }
    // An empty result also covers a spawner whose goal is met or whose allowance is spent, so such
    // a cell still gets a piece from the sources below.
    if (Ref<Element> piece = DropFromSpawner(r, c)) return piece;
    if (Ref<Element> piece = DropWalker(r, c)) return piece;
    return DropFromPool(r, c, board.GetBoxType());
}

Ref<Element> AlgorithmDown::DropFromSpawner(int r, int c) {
    const int code = Only_Arr[r][c];
    if (code == Code(SpawnerCode::OneOfDigits)) return DropFromDigits(r, c);
    if (code == Code(SpawnerCode::Special)) {
        // The upper bound is exclusive, which keeps `Fly_Clear` out of the fallback. It can still
        // come from a digit.
        const int anyButPropeller = Random::Range(Code(SpecialType::Row_Clear), Code(SpecialType::Fly_Clear));
        return gameControl->CreateSpecial(r, c, SpecialType(PickDigit(OnlySpecified_Arr[r][c], anyButPropeller)));
    }
    const Drop* drop = FindDrop(kSpawnerDrops, code);
    if (!drop) return {};
    // The need is tested before the allowance, so that a refill which drops nothing does not use
    // up one of the spawner's pieces.
    const bool drops = drop->goal == Goal::None || (IsNeeded(*drop) && TakeAllowance(r, c));
    return drops ? Create(*drop, r, c) : nullptr;
}

Ref<Element> AlgorithmDown::DropFromDigits(int r, int c) {
    const int digit = PickDigit(OnlySpecified_Arr[r][c], Code(PieceColour::Pink));
    // Colours are tested first. Of the digits above them, 6 makes a claw and the rest a bear, with
    // no check of whether the level still needs one.
    if (digit <= kColourCount) return gameControl->CreateElement(r, c, digit);
    return Create(digit == kClawDigit ? kClaw : kBear, r, c);
}

/// Chicks and monsters that have left are replaced, half of the time, until enough have come.
Ref<Element> AlgorithmDown::DropWalker(int r, int c) {
    GameControl& board = *gameControl;
    // The smaller of the two limits holds. With 3 in `m_curNutNums` and 2 in `m_remainNutNums`,
    // nothing more comes once `m_existNutNums` is 2.
    if (board.m_existNutNums >= std::min(board.m_curNutNums, board.m_remainNutNums)) return {};
    if (Random::Range(0, 100) >= 50) return {};
    // Counted here, before the piece lands, so that another column refilled in the same moment
    // sees it.
    ++board.m_existNutNums;
    return Create(GetCountByTarget(Goal::Monster) > 0 ? kMonster : kChick, r, c);
}

Ref<Element> AlgorithmDown::DropFromPool(int r, int c, int code) {
    const Drop* drop = FindDrop(kCreatorDrops, code);
    // The drawn code serves only to pick a goal piece; it is not itself used as a colour below.
    if (drop && IsNeeded(*drop)) return Create(*drop, r, c);
    DynamicData& sequence = gameControl->DynamicData_Arr[r][c];
    // The cell's own sequence is read only when the code named no goal piece. One that was named
    // but is not needed is replaced by `GetBoxType2`, and the sequence is left unread.
    return gameControl->CreateElement(r, c,
                                      drop || sequence.IsEmpty() ? gameControl->GetBoxType2() : sequence.GetCurType());
}

Ref<Element> AlgorithmDown::Create(const Drop& drop, int r, int c) {
    return gameControl->CreateGoalPiece({Code(drop.kind), drop.type, drop.level, "", r, c});
}

bool AlgorithmDown::IsNeeded(const Drop& drop) const {
    if (drop.goal == Goal::None) return true;
    // Shells are for the curtain windows that collect them.
    const int wanted =
        drop.goal == Goal::Shell ? AlgorithmCollect::Instance().GetWindowNum(drop.goal) : GetCountByTarget(drop.goal);
    // With a target of 3 and 2 on the board another is made; with 3 on the board none is. A goal
    // the level does not have counts as 0, so its piece is never needed.
    return GetElementCountByBroad(Code(drop.kind), drop.countedType) < wanted;
}

bool AlgorithmDown::TakeAllowance(int r, int c) {
    // For goal spawners this number is an allowance: 0 is used up, a positive one counts down to
    // 0, and a negative one never runs out. For the digit and special spawners the same array
    // holds digits, and this method is not called.
    int& allowance = OnlySpecified_Arr[r][c];
    if (allowance == 0) return false;
    if (allowance > 0) --allowance;
    return true;
}

int AlgorithmDown::GetElementCountByBroad(int kind, int type) const {
    int count = 0;
    for (const auto [r, c] : Cells()) {
        // Only pieces in the grid are counted, and both kind and type must agree, since vases and
        // shells share a kind.
        const Element* piece = PieceAt(r, c);
        count += piece && piece->m_kind == kind && piece->m_type == type;
    }
    return count;
}

int AlgorithmDown::GetCountByTarget(Goal type) const {
    for (int i = 0; i < gameControl->m_targetNum; ++i) {
        if (gameControl->m_collectTargets[i].type == Code(type)) return gameControl->m_targetCounts[i];
    }
    // A goal that is not among the level's targets needs nothing, so callers need not test for it
    // first.
    return 0;
}

}  // namespace vireo
