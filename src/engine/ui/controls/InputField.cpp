/*
 * Edits text at a caret. Typing, deleting keys and SetText all go through Splice, which filters
 * the input, applies the limit, stores the result and raises `changed`. Positions count decoded
 * characters, not bytes, so a letter of several bytes is one step. The label and the caret object
 * catch up with `text` once a frame in LateUpdate.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/base/Strings.h"
#include "engine/scene/Screen.h"

namespace vireo {

DEFINE_COMPONENT(InputField)

namespace {

constexpr double kBlinkSeconds = 1;
constexpr char32_t kDeleteCode = 0x7f;

}  // namespace

void InputField::SetText(std::string_view newText) {
    Splice(0, Length(), newText);
}

void InputField::BeginEditing() {
    if (!IsEditing()) Input::SetFocus(this);
    MoveCaret(Length());
}

void InputField::EndEditing() {
    // Clears the focus only when it is this field's own; otherwise disabling one field would take
    // the keyboard from another.
    if (IsEditing()) Input::SetFocus(nullptr);
}

bool InputField::IsEditing() const {
    return Input::Focus().Get() == this;
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!interactable) return;
    BeginEditing();
    // BeginEditing puts the caret at the end, so the move to the pressed character has to come
    // after it.
    MoveCaret(label->IndexAt(label->WorldToLocal(Screen::ToWorld(event.position))));
}

void InputField::OnText(std::string_view utf8) {
    Splice(m_caretIndex, m_caretIndex, utf8);
}

void InputField::OnKey(std::string_view name) {
    // Text typed earlier in this frame has not reached the label yet, and the moves by line
    // measure on the label.
    label->text = text;
    const float width = label->LocalRect().Size().x;
    // Moves and ranges may run past the ends, since Splice and MoveCaret clamp them: backspace at
    // index 0 asks for -1 to 0, which becomes an empty range and changes nothing.
    const std::pair<std::string_view, Action> keys[] = {
        {"backspace", [&] { Splice(m_caretIndex - 1, m_caretIndex, ""); }},
        {"delete", [&] { Splice(m_caretIndex, m_caretIndex + 1, ""); }},
        {"left", [&] { MoveCaret(m_caretIndex - 1); }},
        {"right", [&] { MoveCaret(m_caretIndex + 1); }},
        {"up", [&] { MoveCaret(IndexBeside(0, 1)); }},
        {"down", [&] { MoveCaret(IndexBeside(0, -1)); }},
        {"home", [&] { MoveCaret(IndexBeside(-width, 0)); }},
        {"end", [&] { MoveCaret(IndexBeside(width, 0)); }},
        {"enter", [&] { Enter(); }},
        {"escape", [&] { EndEditing(); }},
        {"tab", [&] { EndEditing(); }}};
    for (const auto& [key, act] : keys) {
        if (key == name) act();
    }
}

void InputField::Awake() {
    label->rich = false;
    label->wrap = multiLine;
    caret->SetActive(false);
}

void InputField::OnDisable() {
    EndEditing();
}

void InputField::LateUpdate() {
    label->text = text;
    if (placeholder) placeholder->SetActive(text.empty());
    // Lit for the first half of each period since the caret last moved, so it shows at once after
    // every move.
    const bool lit = std::fmod(Time::UnscaledNow() - m_blinkStart, kBlinkSeconds) < kBlinkSeconds / 2;
    caret->SetActive(IsEditing() && lit);
    if (!IsEditing()) return;
    const Rect place = label->CaretAt(m_caretIndex);
    caret->SetSize({caret->Size().x, place.Size().y});
    caret->SetLocalPosition(place.Centre());
}

int InputField::Length() const {
    return static_cast<int>(DecodeUtf8(text).size());
}

void InputField::Splice(int first, int end, std::string_view typed) {
    // `erase` throws for a start past the end, which a caret index left over from a longer text
    // would give.
    first = std::clamp(first, 0, Length());
    std::u32string codes = DecodeUtf8(text).erase(first, std::max(end - first, 0));
    std::u32string added = DecodeUtf8(typed);
    std::erase_if(added,
                  [&](char32_t code) { return code == U'\n' ? !multiLine : code < U' ' || code == kDeleteCode; });
    // Room is counted after the removal: with a limit of 10, replacing 3 of 8 characters leaves 5,
    // so 5 more fit.
    if (limit > 0) added = added.substr(0, std::max(limit - static_cast<int>(codes.size()), 0));

    const std::string before = std::exchange(text, EncodeUtf8(codes.insert(first, added)));
    if (text == before) return;
    // The caret is set after the text, whose length bounds it, and before `changed`, so a handler
    // that edits again has the last word.
    MoveCaret(first + static_cast<int>(added.size()));
    changed(text);
}

void InputField::MoveCaret(int index) {
    m_caretIndex = std::clamp(index, 0, Length());
    m_blinkStart = Time::UnscaledNow();
}

int InputField::IndexBeside(float across, int linesUp) const {
    const Rect place = label->CaretAt(m_caretIndex);
    return label->IndexAt(place.Centre() + Vec2(across, linesUp * place.Size().y));
}

void InputField::Enter() {
    if (multiLine) return OnText("\n");
    // Editing ends before `submitted` is raised, so a handler may call BeginEditing to keep the
    // keyboard.
    EndEditing();
    submitted(text);
}

}  // namespace vireo
