/*
 * Keeps the countdowns behind one save handle, and has a first run's defaults written, since they
 * hold the start times.
 */
#include "core/save/VideoManager.h"

#include "engine/io/SaveFile.h"

namespace vireo {
namespace {
const SaveFile<VideoData> kVideoSave{"VideoConfig.save"};
}

VideoData& VideoManager::GetVideoData() {
    return *kVideoSave;
}

void VideoManager::SaveData() {
    kVideoSave.Save();
}

void VideoManager::StartFirstRun() {
    if (kVideoSave.IsNew()) SaveData();
}

}  // namespace vireo
