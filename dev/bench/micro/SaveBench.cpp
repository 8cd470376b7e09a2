// What the frame's commit costs the main thread: every loaded save compared with what was last written, and those
// that changed serialised and written. Figures mean something only in a release build.

#include <benchmark/benchmark.h>

#include "core/save/SaveManager.h"
#include "drive/Driver.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SaveFile.h"
#include "engine/io/nrbf/Nrbf.h"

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

/// What a change to the main save costs its commit before the disk: its bytes.
void WriteOfTheMainSave(benchmark::State& state) {
    const MapWithSaves game;
    const auto all = AnySaveFile::All();
    const auto main = std::ranges::find(all, "GameConfig.save", &AnySaveFile::FileName);
    if (main == all.end()) return state.SkipWithError("no main save");
    for (auto _ : state) benchmark::DoNotOptimize(Nrbf::Write((*main)->Root()));
}
BENCHMARK(WriteOfTheMainSave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vireo
