/*
 * Keeps the rows of the feed in line with the server's lists. Merge sorts a batch, lets Add send
 * each item to the Show for its kind, then removes chats and requests that the batch lacks. The
 * dictionaries, keyed by id, tell what has been seen, so a repeated item brings no second row.
 * Merge and AddOwn scroll down only when Add reports something new.
 */
#include "team/feed/TeamFeed.h"

#include "team/TeamRules.h"
#include "team/UserManager.h"
#include "team/feed/ChatItem.h"
#include "team/feed/OrderItem.h"
#include "team/lives/AskItem.h"

namespace vireo {
namespace {

const MyTeam::ItemInfo& InfoOf(const TeamFeed::Item& item) {
    // The lambda returns a pointer because it would otherwise return a copy; the result is valid
    // as long as the item is.
    return *std::visit([](const MyTeam::ItemInfo& info) { return &info; }, item);
}

bool IsOwn(const MyTeam::ItemInfo& item) {
    return item.userId == UserManager::GetUserInfo().id;
}

bool IsOpen(const MyTeam::LivesInfo& request) {
    return request.helpCount < TeamRules::kHelpsPerRequest;
}

/// The batch holds an item of the same kind and id.
template <class Info>
bool IsValidItem(const Info& info, const List<TeamFeed::Item>& batch) {
    // Ids are compared within a kind only, so message 7 does not keep request 7 in the feed.
    return std::ranges::any_of(
        batch, [&](const auto& item) { return std::holds_alternative<Info>(item) && InfoOf(item).id == info.id; });
}

template <class Entries>
void DropMissing(Entries& entries, const List<TeamFeed::Item>& batch, std::string_view kind) {
    std::erase_if(entries, [&](const auto& pair) {
        const auto& [id, entry] = pair;
        if (IsValidItem(entry.info, batch)) return false;
        Log::Info("不存在的{} {}", kind, id);
        if (entry.row) entry.row->Destroy();
        return true;
    });
}

}  // namespace

DEFINE_COMPONENT(TeamFeed)

void TeamFeed::Merge(List<Item> batch) {
    std::stable_sort(batch.begin(), batch.end(), [](const Item& a, const Item& b) { return InfoOf(a) < InfoOf(b); });
    bool hasNews = false;
    // Unlike ||, |= still calls Add after the first new item.
    for (const Item& item : batch) hasNews |= Add(item);
    DropMissing(m_chatDict, batch, "chat");
    DropMissing(m_livesDict, batch, "lives");
    if (hasNews) ScrollToBottom();
}

void TeamFeed::AddOwn(const Item& item) {
    if (Add(item)) ScrollToBottom();
}

// With three open requests of others, one of them helped already, and two gifts, one claimed, the
// count is 2 + 1 = 3.
int TeamFeed::WaitingCount() const {
    int count = 0;
    for (const auto& [id, request] : m_livesDict)
        count += !IsOwn(request.info) && !UserManager::IsHelpUser(id) && IsOpen(request.info);
    for (const auto& [id, order] : m_orderDict) count += !UserManager::IsClaimOrderReward(id);
    return count;
}

bool TeamFeed::Add(const Item& item) {
    return std::visit([this](const auto& info) { return Show(info); }, item);
}

bool TeamFeed::Show(const MyTeam::ChatInfo& message) {
    if (m_chatDict.contains(message.id)) return false;
    const char* path = IsOwn(message) ? "team/chat/chatItem_own" : "team/chat/chatItem";
    const Ref<ChatItem> row = Instantiate<ChatItem>(path, scrollRect->content);
    row->InitData(message);
    m_chatDict[message.id] = {message, row};
    return true;
}

bool TeamFeed::Show(const MyTeam::LivesInfo& request) {
    const auto [found, isNew] = m_livesDict.insert({request.id, {request, nullptr}});
    Ref<AskItem>& row = found->second.row;
    // Another member's request that is full when first seen is remembered without a row, and later
    // merges do not give it one.
    if (isNew && (IsOwn(request) || IsOpen(request))) {
        const char* path = IsOwn(request) ? "team/chat/askingItem_own" : "team/chat/askingItem";
        row = Instantiate<AskItem>(path, scrollRect->content);
    }
    // Runs for known requests too, which is how a row gets the new help count.
    if (row) row->InitData(request);
    return isNew;
}

bool TeamFeed::Show(const MyTeam::OrderInfo& order) {
    const std::string& joined = UserManager::GetUserInfo().joinTeamTime;
    // The insertion is tried last, so a gift from before the player joined stays out of the
    // dictionary and out of WaitingCount.
    if (joined.empty() || order.time <= joined || !m_orderDict.emplace(order.id, order).second) return false;
    OrderItem::Create(order, scrollRect->content);
    return true;
}

void TeamFeed::ScrollToBottom() {
    Tween(this).Value(scrollRect->VerticalPosition(), 0, 0.2f,
                      [this](float position) { scrollRect->SetVerticalPosition(position); });
}

}  // namespace vireo
