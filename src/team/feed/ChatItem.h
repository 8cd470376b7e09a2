#pragma once

#include "engine/Engine.h"
#include "team/client/Records.h"

namespace vireo {

/// A message in the feed; the row is as high as its text needs.
class ChatItem : public Component {
    COMPONENT(ChatItem, Component, m_nameText, m_nameText2, m_contentText, m_timeText)

public:
    void InitData(const MyTeam::ChatInfo& info);

private:
    Ref<Text> m_nameText, m_nameText2;
    Ref<Text> m_contentText;
    Ref<Text> m_timeText;
};

/// A line that says who came or went. The server lists no such events, so the feed shows none.
class JoinItem : public Component {
    COMPONENT(JoinItem, Component, m_contentText)

public:
    void InitJoin(const std::string& name) { m_contentText->SetText(name + " joined the team."); }
    void InitLeave(const std::string& name) { m_contentText->SetText(name + " left the team."); }

private:
    Ref<Text> m_contentText;
};

}  // namespace vireo
