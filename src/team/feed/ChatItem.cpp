/*
 * Fills a message's row and fits its height to the text.
 */
#include "team/feed/ChatItem.h"

#include "team/widgets/Rows.h"

namespace vireo {
namespace {
constexpr float kHeightAroundText = 110;
}  // namespace

DEFINE_COMPONENT(ChatItem)
DEFINE_COMPONENT(JoinItem)

void ChatItem::InitData(const MyTeam::ChatInfo& info) {
    ShowPlayerName(m_nameText, m_nameText2, info.userName, info.isGoldenPass);
    m_contentText->SetText(info.descn);
    m_timeText->SetText(info.time);
    // Comes after the text is set, since the height is measured from it: text 40 high makes a row
    // of 150.
    SetSize({Size().x, m_contentText->PreferredSize().y + kHeightAroundText});
}

}  // namespace vireo
