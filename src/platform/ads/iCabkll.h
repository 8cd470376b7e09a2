#pragma once

#include "engine/scene/Component.h"

namespace vireo {

/// A component that asks for a rewarded video and hears how it ended.
class iCabkll : public Component {
public:
    /// It ended, or never began, without paying out.
    virtual void onCloseCallBack() = 0;
    virtual void onCompleteCallBack() = 0;
};

}  // namespace vireo
