#pragma once

#include "board/level/Footprints.h"
#include "engine/Engine.h"
#include "obstacles/Quota.h"

namespace vireo {

/// A blind that shields a rectangle of cells until it has collected enough of one colour, or of shells.
class CurtainWindow : public Component {
    COMPONENT(CurtainWindow, Component, m_lockObj, m_tielian0, m_tielian1, m_leafItem, m_numText, m_lockSps)

public:
    void Init(const WindowSpec& spec);
    /// One item has arrived.
    void SetTarget();

    Quota m_quota;
    Ref<Image> m_lockObj;

private:
    void HangLock(int rows);

    Ref<Object> m_tielian0, m_tielian1;
    Ref<Object> m_leafItem;
    Ref<Text> m_numText;
    List<Sprite> m_lockSps;  ///< the colours, then the shell
    Tween m_lockAction;
};

}  // namespace vireo
