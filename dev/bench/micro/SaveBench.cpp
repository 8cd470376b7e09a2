// What the frame's commit costs the main thread when nothing has changed: every loaded save serialised and compared
// with what was last written. Figures mean something only in a release build.

#include <benchmark/benchmark.h>

#include "core/save/SaveManager.h"
#include "drive/Driver.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SaveFile.h"

namespace vireo {
namespace {

/// The game on the map after a launch at level 45, with the saves that the map and its popups load.
class MapWithSaves {
public:
    MapWithSaves() {
        m_driver.print = [](std::string_view) {};
        m_driver.Run("set walletData.curLevel 45\nset walletData.removeAds true\nlaunch\ndismiss");
    }

private:
    Driver m_driver;
};

void CommitOfAnUnchangedFrame(benchmark::State& state) {
    const MapWithSaves game;
    const int64_t writes = DataFolder::WritesMade();
    for (auto _ : state) AnySaveFile::Commit();
    if (DataFolder::WritesMade() != writes) state.SkipWithError("an unchanged frame wrote");
}
BENCHMARK(CommitOfAnUnchangedFrame)->Unit(benchmark::kMicrosecond);

void CommitOfACoin(benchmark::State& state) {
    const MapWithSaves game;
    for (auto _ : state) {
        ++SaveManager::GetWalletData().coin;
        AnySaveFile::Commit();
    }
}
BENCHMARK(CommitOfACoin)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vireo
