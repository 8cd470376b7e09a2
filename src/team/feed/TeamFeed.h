#pragma once

#include <variant>

#include "engine/ui/controls/ScrollView.h"
#include "team/client/Records.h"

namespace vireo {

class AskItem;

/// The rows of a team's feed: messages, requests for lives and gifts, kept in step with the server's latest lists.
class TeamFeed : public Component {
    COMPONENT(TeamFeed, Component, scrollRect)

public:
    using Item = std::variant<MyTeam::ChatInfo, MyTeam::LivesInfo, MyTeam::OrderInfo>;

    /// Adds what is new, oldest first, and drops the messages and requests that the batch lacks. Gifts stay.
    void Merge(List<Item> batch);
    /// Shows what the player has just posted, unless a merge was quicker.
    void AddOwn(const Item& item);
    /// Requests that the player can help, and gifts to claim.
    int WaitingCount() const;

private:
    /// An item as it was first seen, and its row if it has one.
    template <class Info, class Row>
    struct Entry {
        Info info;
        Ref<Row> row;
    };

    /// True for an item that is new.
    bool Add(const Item& item);
    bool Show(const MyTeam::ChatInfo& message);
    bool Show(const MyTeam::LivesInfo& request);
    bool Show(const MyTeam::OrderInfo& order);
    void ScrollToBottom();

    Ref<ScrollView> scrollRect;
    std::map<int, Entry<MyTeam::ChatInfo, Object>> m_chatDict;
    std::map<int, Entry<MyTeam::LivesInfo, AskItem>> m_livesDict;
    std::map<int, MyTeam::OrderInfo> m_orderDict;
};

}  // namespace vireo
