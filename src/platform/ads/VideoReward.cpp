#include "platform/ads/VideoReward.h"

#include "core/save/OwedBundle.h"
#include "core/save/SaveManager.h"

namespace vireo {
namespace {

/// The video's count, always 1.
constexpr std::string_view kVideo = "video";

using Payments = std::map<std::string, std::function<Owed::Payment()>, std::less<>>;

/// By play entry. Filled as the program starts, by the constants of the screens.
Payments& Registered() {
    static Payments payments;
    return payments;
}

std::string OwnerOf(std::string_view entry) {
    return fmt::format("video {}", entry);
}

/// The entry's payees with the count's, and their writes with the main save's.
Owed::Payment PaymentOf(const std::function<Owed::Payment()>& payment) {
    Owed::Payment whole = payment();
    whole.payees.push_back({"count", std::string(kVideo),
                            [] { return SaveManager::GetSingleData().video_all_accumulate_num; },
                            [](int videos) { SaveManager::GetSingleData().video_all_accumulate_num += videos; }});
    whole.persist = [persist = std::move(whole.persist)] {
        WriteMainSave();
        if (persist) persist();
    };
    return whole;
}

}  // namespace

VideoReward::VideoReward(std::string_view entry, std::function<Owed::Payment()> payment) {
    Registered().emplace(entry, std::move(payment));
}

void VideoReward::Pay(std::string_view entry, Owed::Amounts amounts) {
    const auto found = Registered().find(entry);
    if (found == Registered().end()) throw Error("no VideoReward pays the videos of {}", entry);
    const std::string owner = OwnerOf(entry);
    const Owed::Payment payment = PaymentOf(found->second);
    // Keeping replaces what is owed: a payment that a kill cut off is finished first.
    Owed::Pay(owner, payment);
    amounts[std::string(kVideo)] = 1;
    Owed::Keep(owner, amounts);
    Owed::Pay(owner, payment);
}

void VideoReward::PayOwed() {
    for (const auto& [entry, payment] : Registered()) Owed::Pay(OwnerOf(entry), PaymentOf(payment));
}

}  // namespace vireo
