/*
 * Steps through the sprites in a cancellable routine, from a random start and with growing pauses,
 * until it lands on the target.
 */
#include "core/widgets/motion/TextureScroller.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace vireo {

DEFINE_COMPONENT(TextureScroller)

void TextureScroller::StartScrolling(int targetIndex) {
    if (targetIndex < 0 || targetIndex >= textures.Count()) return Log::Error("目标纹理索引无效");
    // Two rolls at once would both set the image, so the earlier one is dropped first.
    m_roll.Cancel();
    m_roll = StartRoutine(Roll(targetIndex));
}

Routine TextureScroller::Roll(int targetIndex) {
    constexpr int kStepsAtFullSpeed = 3;
    int current = Decor::Range(0, textures.Count());
    float interval = initialSpeed;
    bool stopping = false;
    for (int step = 1; !stopping || current != targetIndex; ++step) {
        current = (current + 1) % textures.Count();
        SetTexture(current);
        co_await Wait(interval);
        if (stopping) continue;
        if (step > kStepsAtFullSpeed) interval *= slowDownFactor;
        // With the default values the pause first passes 0.1 s at step 12, at about 0.103 s. From
        // then on it stays constant, and the roll goes on until the target comes up.
        stopping = step >= kStepsAtFullSpeed && interval >= minInterval;
    }
    Log::Info("已停在目标纹理：{}", targetIndex);
}

}  // namespace vireo
