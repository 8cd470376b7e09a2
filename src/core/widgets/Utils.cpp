/*
 * Gathers helpers that screens share: scale and fade tweens, rolling numbers, day counts, and
 * layers opened on `UIRoot2`. The pops and fades set a starting look and then hand over to a
 * tween, and the rolling numbers are routines that write the text step by step and finish by
 * writing the exact end value.
 */
#include "core/widgets/Utils.h"

#include "core/Core.h"
#include "core/guide/GuideTip.h"
#include "engine/base/Strings.h"

namespace vireo::Utils {
namespace {

void PopFromNothing(const Ref<Object>& node, float delay, float peak, float rest, float stepSeconds) {
    node->SetActive(true);
    // Set at once, so the object stays invisible through the delay instead of showing at its old
    // size.
    node->SetScale(0);
    Tween(node).Wait(delay).Scale(peak, stepSeconds).Then().Scale(rest, stepSeconds);
}

Tween FadeLater(const Owner& node, float to, float seconds, float delay, Action complete) {
    Tween fade(node);
    fade.Wait(delay).Fade(to, seconds);
    // An empty action is not registered; the tween is returned either way, so the caller can keep
    // hold of it.
    if (complete) fade.OnComplete(std::move(complete));
    return fade;
}

void ShowNumber(const Ref<Text>& text, std::string_view format, int number) {
    text->SetText(Replace(format, "{0}", FormatCount(number)));
}

Ref<Object> OpenOnTop(std::string_view path) {
    AudioManger::PlayButtonSound();
    return Instantiate(path, Global().UIRoot2);
}

}  // namespace

void PopScale(const Ref<Object>& node, float delay, float scale) {
    // With `scale` 2 it grows to 2.2 in 0.2 s and settles at 2 in another 0.2 s, after the delay.
    PopFromNothing(node, delay, 1.1f * scale, scale, 0.2f);
}

void PopScaleSoon(const Ref<Object>& node, float delay, float scale) {
    PopFromNothing(node, delay, 1.04f * scale, scale, 0.15f);
}

void PopScale2(const Ref<Object>& node, float scale) {
    // `scale` is only the peak here: at 1.2 it swells to 1.2 and then comes to rest at 1.
    PopFromNothing(node, 0, scale, 1, 0.1f);
}

void PopScale3(const Ref<Object>& node, float delay) {
    node->SetActive(true);
    node->SetScale(0);
    Tween(node).Wait(delay).Scale(1, 0.1f);
}

void PopScale4(const Ref<Object>& node, float startScale, float endScale, float seconds) {
    node->SetActive(true);
    node->SetScale(startScale);
    Tween(node).Scale(endScale, seconds).Eased(Ease::OutBack, 0.9f);
}

void HideScale(const Ref<Object>& node, float delay) {
    // No starting scale is set, so it swells or shrinks to 1.1 from whatever size the object has.
    Tween(node).Wait(delay).Scale(1.1f, 0.2f).Then().Scale(0, 0.2f);
}

Tween DoFade(const Ref<Text>& node, float from, float to, float seconds, float delay, Action complete) {
    node->SetActive(true);
    // The starting alpha applies before the delay, and any tint the text had is replaced by white.
    node->color = kWhite.WithAlpha(from);
    return FadeLater(node, to, seconds, delay, std::move(complete));
}

Tween DoFade(const Ref<Image>& node, float from, float to, float seconds, float delay, Action complete) {
    node->color = kWhite.WithAlpha(from);
    return FadeLater(node, to, seconds, delay, std::move(complete));
}

Tween DoFade(const Ref<CanvasGroup>& node, float from, float to, float seconds, float delay, Action complete) {
    node->alpha = from;
    return FadeLater(node, to, seconds, delay, std::move(complete));
}

void SetLiziScale(const Ref<Object>& node, float scale) {
    node->SetScale(scale);
    // Each descendant's own scale is replaced by the same value, not multiplied by it.
    for (const Ref<Object>& child : node->Children()) SetLiziScale(child, scale);
}

// Text and format are taken by value, because the routine still reads them in later frames, after
// the caller's arguments may be gone.
Routine RollNumber(Ref<Text> text, std::string format, int from, int to) {
    constexpr int kMaxFrames = 50;
    co_await EndOfFrame();
    const int frames = std::min(to - from, kMaxFrames);
    for (int frame = 1; frame <= frames; ++frame) {
        // The step is a whole number: from 0 to 120 it is 2, so 50 frames reach 100 and the last
        // call jumps to 120. When `to` is not above `from`, the loop is skipped and `to` shows at
        // once.
        ShowNumber(text, format, from + (to - from) / frames * frame);
        co_await NextFrame();
    }
    ShowNumber(text, format, to);
    Tween(text).Scale(1, 0.1f);
}

Routine RollNumber2(Ref<Text> text, std::string format, int from, int to) {
    for (int number = from + 1; number <= to; ++number) {
        // The 0.8 s are shared out among the steps, so going from 0 to 4 waits 0.2 s before each
        // number. Equal ends never enter the loop, which also avoids dividing by zero.
        co_await Wait(0.8f / static_cast<float>(to - from));
        ShowNumber(text, format, number);
    }
    ShowNumber(text, format, to);
}

Routine RollNumber3(Ref<Text> text, std::string format, int from, int to) {
    constexpr int kSteps = 20;
    for (int step = 1; step <= kSteps; ++step) {
        co_await Wait(0.04f);
        // Whole-number division again: from 100 to 50 the step is 2, so the loop ends on 60 and
        // the last call shows 50.
        ShowNumber(text, format, from - (from - to) / kSteps * step);
    }
    ShowNumber(text, format, to);
}

int ContnueTime(DateTime date, int year, int month, int day) {
    // Only the date part of `date` counts, so one o'clock at night on the 12th is two days after
    // the 10th.
    return (date.Date() - DateTime(year, month, day)).Days();
}

int ContnueDays(DateTime later, DateTime earlier) {
    const int days = (later.Date() - earlier.Date()).Days();
    Log::Info(" allDate.Days {}", days);
    return days;
}

void ShowGuideTip(std::string text) {
    RequireComponent<GuideTip>(OpenOnTop("guide/GuidePanel"))->SetText(std::move(text));
}

void ShowGuideTip2(std::string text) {
    const Ref<ShowTextCtrl> toast = RequireComponent<ShowTextCtrl>(OpenOnTop("guide/ShowText"));
    toast->SetText(std::move(text));
    toast->SetLocalPosition({0, -50});
}

float ReadingSeconds(std::string_view text) {
    constexpr float kShortest = 2, kCharactersPerSecond = 15;
    // Counts decoded characters rather than bytes, so multi-byte scripts are not given extra time.
    // Up to 30 characters take 2 s, and 45 take 3 s.
    return std::max(kShortest, static_cast<float>(DecodeUtf8(text).size()) / kCharactersPerSecond);
}

Ref<Object> ShowVideoLoad() {
    return OpenOnTop("guide/VideoLoad");
}

Ref<Object> ShowBuyLoad() {
    return OpenOnTop("guide/GuideBuy");
}

float GetSafeTop() {
    const float outside = static_cast<float>(Screen::Height()) - Screen::SafeArea().Size().y;
    // Pixels become design units by the ratio of the widths: if the design is two thirds as wide
    // as the screen, 90 pixels become 60 units.
    return ConfigData::designWidth / static_cast<float>(Screen::Width()) * outside;
}

}  // namespace vireo::Utils
