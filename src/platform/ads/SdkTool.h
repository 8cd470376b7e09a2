#pragma once

#include "core/base/Singleton.h"

namespace vireo {

/// What the level flow asks for ads through.
class SdkTool : public BaseSingelton<SdkTool> {
public:
    std::string m_intertStatusStr;
    std::string m_videoStatusStr;
    int m_insertFailCount = 0;

    /// Callers ask `RemoteConfigData::IsInsertAdDue` first.
    static void ShowInsertAd(std::string status = "");

    static bool HasVideoAd();
    /// Plays a video whose reward reaches nobody; screens use a `VideoButton`.
    static void ShowVideoAd(std::string status);
    static void VideoComplete();
    static void VideFail();
    static void VideoLoaded();
};

}  // namespace vireo
