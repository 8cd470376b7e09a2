#pragma once

#include "board/level/MapData.h"
#include "core/base/UpdateManager.h"
#include "engine/Engine.h"

namespace vireo {

class ElementSpecialCtrl;
class FSMElementManager;

enum class FSMElementState { Idle, Falling, Match, Clear, Combine, Null };
/// Of a swipe.
enum class Direction { Left = 1, Down, Right, Up };
/// Of a fall's next step; left and right are diagonal.
enum class FallDirection { Right = -2, Left = -1, Null = 0, Down = 1 };

/// `Element::m_kind` of a colour piece and of a special piece; above them come the `BoxKind`s of the goal pieces.
inline constexpr int kPlainKind = 0;
inline constexpr int kSpecialKind = -1;
/// `Element::m_type` of some goal pieces.
inline constexpr int kClawType = 10, kCoinType = 17;
inline constexpr int kVaseType = 1, kCarrotType = 2, kShellType = 3;
inline constexpr int kChickType = 1, kMonsterType = 2;
inline constexpr int kHoneyBottleType = 1;

/// Anything that stands in a cell and falls: a colour piece, a special piece or, as a subclass, a goal piece.
/// The rules decide what happens to it; its states (ElementStates.h) carry out the motion. Its first child is its
/// picture, and its object needs a touch area. A copy that is not in the grid takes no input.
class Element : public Component, public IUpdatable, public PressHandler, public DragHandler {
    COMPONENT(Element, Component, m_texture, m_elementSps, m_specialSps, m_type, m_kind, m_level)

public:
    Element();
    ~Element() override;

    /// Sets up a plain piece of colour `t`.
    virtual void Init(int r, int c, int t);
    /// Sets up a goal piece.
    virtual void Init(int r, int c) { SetCell(r, c); }
    /// Shows `m_level` after it has changed.
    virtual void SetLevel() {}
    /// Whether it accepts a hit of `type`: 0 a special hit, otherwise a colour.
    virtual bool MatchObs(int /*type*/) { return true; }
    /// After each landing and swap.
    virtual void FallEnd();
    /// A monster climbs.
    virtual void DoJump() {}

    void InitSpecial(int r, int c, SpecialType stype);
    void SetSpectial(SpecialType spType);
    /// Shades its picture, and undoes that.
    void SetColorGrey() { Tint(Color::Hex(0x808080)); }
    void SetColorWhite() { Tint(Color::Hex(0xffffff)); }
    /// After the delay, runs the action that was given last.
    void StartDelayAction(float delaytime, Action action);

    CellPos Cell() const { return {m_row, m_col}; }
    void SetCell(int r, int c) { m_row = r, m_col = c; }
    bool IsPlain() const { return m_kind == kPlainKind; }
    bool IsGoalPiece() const { return m_kind > kPlainKind; }
    /// A special piece that has yet to fire.
    bool IsSpecial() const { return m_specialType != SpecialType::No_Clear; }
    bool Is(BoxKind kind) const { return m_kind == Code(kind); }

    /// Ignored while frozen or in that state already. Only an idle piece starts to fall, and not before its swap ends.
    void SetCurState(FSMElementState state);
    FSMElementState GetCurrState() const;
    bool IsIdleStatus() const { return GetCurrState() == FSMElementState::Idle; }
    bool IsClearing() const { return GetCurrState() == FSMElementState::Clear; }
    /// Enters `Clear`; the piece is gone `clearTime` + 0.1 s later.
    void Clear(float clearTime);
    /// When cleared, the piece slides to that cell, where a special piece is built. The first call holds.
    void SetCombine(int taget_row, int target_col);

    /// The seconds for which its fall has been accelerating.
    float GetVelocity() const;
    void SetVelocity(float dt);
    /// Shows only what lies inside `area`, as a new piece enters the board; empty shows all of it again.
    void SetMaskMaterial(const Ref<Object>& area);

    /// A tween that moves the piece. It replaces the previous one and ends when the piece falls, so that no two
    /// movements ever pull at a piece.
    Tween& StartMotion();
    void StopMotion();
    /// Applies a fall that was asked for while `m_swaping`.
    void SwapEnd();

    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;

    int m_row = 0, m_col = 0;
    int m_type = 0;  ///< a plain piece's colour, 0 for a special piece, a goal piece's variant
    int m_kind = kPlainKind;
    int m_level = 0;  ///< hits that a goal piece still needs
    SpecialType m_specialType = SpecialType::No_Clear;
    SpecialType m_buildType = SpecialType::No_Clear;  ///< what it becomes when its match clears
    CellPos m_combineVec;
    float m_clearTime = 0.2f;
    int m_fallCeil = 0;  ///< cells started in this fall

    bool m_idling = false;       ///< rests, and may be matched and swiped
    bool m_matching = false;     ///< is used up
    bool m_closing = false;      ///< a goal piece that refuses hits
    bool isNew = false;          ///< is still entering its first cell
    bool m_combining = false;    ///< takes part in building a special piece
    bool m_jumping = false;      ///< is part of a jump or throw; the move does not settle meanwhile
    bool m_stoping = false;      ///< frozen by a light ball
    bool m_swaping = false;      ///< is sliding to its cell, and does not fall meanwhile
    bool m_willFalling = false;  ///< was asked to
    bool m_can = false;          ///< a lantern that was hit in this move
    bool m_isDestroy = false;

    OptionalRef<Image> m_texture;
    Ref<ElementSpecialCtrl> m_specialCtrl;  ///< a special piece's face, which is drawn in place of `m_texture`

protected:
    /// A subclass that overrides these calls them too.
    void Awake() override;
    void OnDestroy() override;

private:
    void Tint(Color tint);

    Action DelayEvent;
    List<Sprite> m_elementSps, m_specialSps;
    std::unique_ptr<FSMElementManager> manager;
    Tween m_motion;
};

}  // namespace vireo
