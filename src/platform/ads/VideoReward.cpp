#include "platform/ads/VideoReward.h"

#include "core/save/SaveManager.h"

namespace vireo {
namespace {

/// The video's count, always 1.
constexpr std::string_view kVideo = "video";

using Payments = std::map<std::string, std::function<Owed::Payees()>, std::less<>>;

/// By play entry. Filled as the program starts, by the constants of the screens.
Payments& Registered() {
    static Payments payments;
    return payments;
}

/// The entry's payees with the count's.
Owed::Payees PayeesOf(const std::function<Owed::Payees()>& payees) {
    Owed::Payees whole = payees();
    whole.emplace(kVideo, [](int videos) { SaveManager::GetSingleData().video_all_accumulate_num += videos; });
    return whole;
}

}  // namespace

VideoReward::VideoReward(std::string_view entry, std::function<Owed::Payees()> payees) {
    Registered().emplace(entry, std::move(payees));
}

void VideoReward::Pay(std::string_view entry, const Owed::Amounts& amounts) {
    const auto found = Registered().find(entry);
    if (found == Registered().end()) throw Error("no VideoReward pays the videos of {}", entry);
    const Owed::Payees payees = PayeesOf(found->second);
    for (const auto& [kind, amount] : amounts) {
        if (amount != 0) payees.at(kind)(amount);
    }
    payees.find(kVideo)->second(1);
}

void VideoReward::PayOwed() {
    for (const auto& [entry, payees] : Registered()) Owed::Pay(fmt::format("video {}", entry), PayeesOf(payees));
}

}  // namespace vireo
