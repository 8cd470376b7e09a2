#pragma once

#include "engine/anim/Tween.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// Small animations, calendar sums and tips that screens of every feature use.
namespace vireo::Utils {

// Each `PopScale` shows the object and grows it.

/// From nothing, past `scale` and back, in 0.4 s.
void PopScale(const Ref<Object>& node, float delay, float scale);
/// The same, more gently, in 0.3 s.
void PopScaleSoon(const Ref<Object>& node, float delay, float scale);
/// From nothing, by way of `scale`, to 1.
void PopScale2(const Ref<Object>& node, float scale);
/// From nothing straight to 1.
void PopScale3(const Ref<Object>& node, float delay);
void PopScale4(const Ref<Object>& node, float startScale, float endScale, float seconds);
/// Swells, then shrinks to nothing; the object stays shown.
void HideScale(const Ref<Object>& node, float delay);

/// A text or image also turns white, and a text is shown.
Tween DoFade(const Ref<Text>& node, float from, float to, float seconds, float delay, Action complete = {});
Tween DoFade(const Ref<Image>& node, float from, float to, float seconds, float delay, Action complete = {});
Tween DoFade(const Ref<CanvasGroup>& node, float from, float to, float seconds, float delay, Action complete = {});
/// Scales the object and each of its descendants.
void SetLiziScale(const Ref<Object>& node, float scale);

// Rolling numbers, for `StartRoutine`. `format` holds "{0}" where the number goes.

/// Up, a step a frame, in at most 50 frames.
Routine RollNumber(Ref<Text> text, std::string format, int from, int to);
/// Up by ones, in 0.8 s.
Routine RollNumber2(Ref<Text> text, std::string format, int from, int to);
/// Down in 20 steps, in 0.8 s.
Routine RollNumber3(Ref<Text> text, std::string format, int from, int to);

// The calendar.

inline int GetWeekOfYear(DateTime date) {
    return date.WeekOfYear();
}
inline int GetMonthOfYear(DateTime date) {
    return date.Month();
}
inline int GetDayOfYear(DateTime date) {
    return date.DayOfYear();
}
/// Calendar days from the given day to `date`; negative when `date` lies before it.
int ContnueTime(DateTime date, int year, int month, int day);
/// Calendar days from `earlier` to `later`.
int ContnueDays(DateTime later, DateTime earlier);

// Tips and waiting layers, under `UIRoot2`.

/// A bubble that stays until it is tapped.
void ShowGuideTip(std::string text);
/// A toast that goes by itself.
void ShowGuideTip2(std::string text);
/// How long a toast stands readable before it fades: two seconds, and more for a long text, at fifteen characters a
/// second.
float ReadingSeconds(std::string_view text);
/// These block the screen until the caller destroys them.
Ref<Object> ShowVideoLoad();
Ref<Object> ShowBuyLoad();

/// Draws the object by this order instead of its place in the tree.
inline void AddCanvasLayer(const Ref<Object>& object, int order) {
    object->SetSortingOrder(order);
}
/// The height, in design units, of the strips above and below the safe area together.
float GetSafeTop();

}  // namespace vireo::Utils
