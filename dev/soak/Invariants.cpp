/*
 * Looks at the live game's wallet, shown texts and open popups, and reports a broken rule by
 * throwing an Error that names the path, text or screen at fault. A check keeps nothing between
 * calls and stops at its first fault, so one call gives one finding at most.
 */
#include "soak/Invariants.h"

#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "engine/base/Strings.h"
#include "engine/io/SaveFile.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Text.h"

namespace vireo::soak {
namespace {

// The path grows by one field name at each level, so field b inside field a of the wallet is
// reported as walletData.a.b. Only Int values are tested, and only records are entered.
void CheckNotNegative(Value value, const std::string& path) {
    if (value.type->kind == Type::Int && value.As<int>() < 0) throw Error("{} is {}", path, value.As<int>());
    if (value.type->kind != Type::Record) return;
    const FieldList fields = value.Fields();
    for (int i = 0; i < fields.Count(); ++i)
        CheckNotNegative(fields.At(i), fmt::format("{}.{}", path, fields.NameAt(i)));
}

bool IsGarbled(const std::string& word) {
    const size_t minus = word.find('-');
    // A minus is a sign only before a digit, and at the start or after one of : / x +, so "x-1"
    // and "0:-5" are caught and "1-2" passes. For a minus at the end, the next character is the
    // string's closing null, which is no digit.
    const bool isNegative = minus != word.npos && std::isdigit(static_cast<unsigned char>(word[minus + 1])) &&
                            (minus == 0 || std::string_view(":/x+").find(word[minus - 1]) != word.npos);
    const bool isDiscount = word.ends_with('%');
    return (isNegative && !isDiscount) || word == "nan" || word == "-nan" || word.find("{0}") != word.npos;
}

bool IsLifeAtStake(const Text& text) {
    // The exemption needs both parts: "-2" under QuitLayer, or "-1" elsewhere, still fails.
    return text.PlainText() == "-1" && text.Path().find("QuitLayer") != std::string::npos;
}

}  // namespace

void CheckWallet() {
    CheckNotNegative(ValueOf(SaveManager::GetWalletData()), "walletData");
}

void CheckTexts() {
    for (const ShownGraphic& shown : ListShownGraphics()) {
        const auto* text = dynamic_cast<const Text*>(shown.graphic);
        if (text && std::ranges::any_of(SplitWords(text->PlainText()), IsGarbled) && !IsLifeAtStake(*text))
            throw Error("{} reads \"{}\"", text->Path(), text->PlainText());
    }
}

void CheckPopups() {
    List<std::string> names;
    for (const Ref<Object>& screen : UIManager::OpenScreens()) {
        const Ref<BaseUI> popup = screen->GetComponent<BaseUI>();
        // A closing copy does not count, so a screen may open again while its predecessor is going
        // away.
        if (!popup || popup->IsClosing()) continue;
        if (names.Contains(screen->Name())) throw Error("{} is open twice", screen->Name());
        names.push_back(screen->Name());
    }
}

bool IsMapIdle() {
    return Time::Delta() > 0 && UIManager::GetListCount() == 0;
}

void LoadEverySave() {
    for (const AnySaveFile* file : AnySaveFile::All()) file->Root();
}

}  // namespace vireo::soak
