/*
 * Turns each hit on a pipe's head into one step along the pipe. TakeHit looks at the part ahead,
 * lets the head take over that cell, and looks again from there for the other head. With two body
 * cells between the heads, the first hit eats one, and the second eats the other and sends both
 * heads to the goal. `m_level` steers all this, since it holds a head's direction.
 */
#include "obstacles/BoardAccess.h"
#include "obstacles/Looks.h"
#include "obstacles/Obstacle.h"

namespace vireo {
namespace {

struct HeadPose {
    Vec2 offset;
    float scaleY, degrees;
};
/// By `PipeHead`.
constexpr Array<HeadPose, 4> kHeadPoses{{{{-10, -9}, 1, -90}, {{10, 9}, 1, 90}, {{5, -5}, 1, 0}, {{-5, -5}, -1, 180}}};
/// By `PipeCorner`.
constexpr Array<Vec2, 4> kCornerOffsets{{{5.5f, 9}, {-9, 5.5f}, {9, -5}, {-10, -9}}};

// A corner is named by its two open sides: a head going Down enters TopRight at the top and leaves
// to the Right. Only two corners fit each heading, so the second falls to the other branch.
PipeHead HeadingAfter(PipeHead heading, PipeCorner corner) {
    switch (heading) {
        case PipeHead::Down: return corner == PipeCorner::TopRight ? PipeHead::Right : PipeHead::Left;
        case PipeHead::Up: return corner == PipeCorner::BottomRight ? PipeHead::Right : PipeHead::Left;
        case PipeHead::Right: return corner == PipeCorner::TopLeft ? PipeHead::Up : PipeHead::Down;
        default: return corner == PipeCorner::BottomRight ? PipeHead::Down : PipeHead::Up;
    }
}

}  // namespace

/// One cell of a pipe with a head at each end. A head that is hit eats its way one cell along, until the two meet.
/// `m_type` is a `PipePart`, and `m_level` a head's direction or another part's shape.
class BubbleGunObs : public Obstacle {
    COMPONENT(BubbleGunObs, Obstacle, m_image, bodySprites, cornorSprites)

    void Init(const ObjElement& entry) override {
        Obstacle::Init(entry);
        m_type = entry.type;
        m_level = entry.level;
        if (IsHead(*this)) return InitHead(false);
        m_type == Code(PipePart::Body) ? InitBody() : InitCornor();
    }

    void InitBody() { ShowSprite(m_image, bodySprites[m_level - 1]); }

    void InitCornor() {
        ShowSprite(m_image, cornorSprites[m_level - 1]);
        m_image->SetLocalPosition(kCornerOffsets[m_level - 1]);
    }

    void InitHead(bool ani) {
        const HeadPose& pose = kHeadPoses[m_level - 1];
        m_image->SetLocalPosition(pose.offset);
        m_image->SetScale({1, pose.scaleY});
        // At set-up the angle is set at once; after a corner the head turns to it in 0.1 s.
        if (!ani) return m_image->SetRotation(pose.degrees);
        Tween(m_image).Rotate(pose.degrees, 0.1f);
    }

    static bool IsHead(const Obstacle& part) { return part.m_type == Code(PipePart::Head); }
    PipeHead Heading() const { return static_cast<PipeHead>(m_level); }
    CellPos Ahead() const { return CellPos{m_row, m_col} + StepOf(Heading()); }
    /// The part of a pipe in front of the head; null where a level lays none, which the level check refuses.
    Ref<Obstacle> PartAhead() const {
        const CellPos cell = Ahead();
        if (!DoObj().CheckAvail(cell.x, cell.y)) return nullptr;
        const Ref<Obstacle>& part = DoObj().Obstacle_Arr[cell];
        return part && part->Is(ObstacleKind::BubbleGun) ? part : nullptr;
    }

    // A head's level is its direction, so lowering it would turn the head.
    void Weaken() override {}
    bool MatchObs(int, int) override { return IsHead(*this) && !m_matching; }

    void TakeHit(const Hit&) override {
        const Ref<Obstacle> ahead = PartAhead();
        if (!ahead) return;
        AudioManger::PlaySound("bubblemachine_collect");
        if (!IsHead(*ahead)) BubbleGunMoveNext(ahead);
        CheckBuubleGunEnd();
    }

    void BubbleGunMoveNext(const Ref<Obstacle>& eaten) {
        // Both are read before a corner changes `m_level`, which would point them elsewhere.
        const CellPos next = Ahead(), step = StepOf(Heading());
        // TakeHit holds its own reference to the eaten part, so writing over its slot does not
        // lose it.
        DoObj().Obstacle_Arr[next] = this;
        if (eaten->m_type != Code(PipePart::Body)) {
            m_level = Code(HeadingAfter(Heading(), static_cast<PipeCorner>(eaten->m_level)));
            InitHead(true);
        }
        eaten->Destroy();
        Effects().BubbleAction(next.x, next.y);

        m_matching = true;
        SetAsLastSibling();
        Tween(this).MoveBy(Vec2(step.x, step.y) * kCellSize, 0.15f).Call([this] { m_matching = false; });
        // This must run before the row and column change, or it would empty the cell just taken.
        FreeCell(*this);
        m_row = next.x;
        m_col = next.y;
    }

    void CheckBuubleGunEnd() {
        const Ref<Obstacle> other = PartAhead();
        if (!other || !IsHead(*other)) return;
        // The list holds a reference to each head, which keeps them usable after their slots are
        // cleared.
        for (const Ref<Obstacle>& head : {Ref<Obstacle>(this), other}) {
            head->m_closing = true;
            FreeCell(*head);
            FlyToGoal(head->m_row, head->m_col, Goal::BubbleGun, head);
        }
    }

    static void FreeCell(const Obstacle& head) {
        DoObj().Obstacle_Arr[head.m_row][head.m_col] = nullptr;
        Refill(head.m_row, head.m_col);
    }

    Ref<Image> m_image;
    List<Sprite> bodySprites, cornorSprites;
};
DEFINE_COMPONENT(BubbleGunObs)

}  // namespace vireo
