#include "fuzz/FuzzTarget.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

class Fuzz : public testing::TestWithParam<std::string> {
protected:
    const std::unique_ptr<fuzz::Target> target = fuzz::Target::Make(GetParam());
};

// Seeds that the game has come to refuse would leave the fuzzer nothing to explore.
TEST_P(Fuzz, SeedsAreAcceptedAndKeptFindingsStayMended) {
    List<std::string> seeds = target->Seeds();
    ASSERT_FALSE(seeds.empty());
    if (GetParam() == "level") seeds.resize(2);  // The shipped levels are played by tests of their own.
    for (const std::string& seed : seeds) EXPECT_TRUE(target->Run(seed)) << fuzz::Labelled(seed).label;

    const std::string folder = TestFile("fuzz/" + GetParam());
    for (const std::string& name : Files::List(folder))
        EXPECT_NO_THROW(target->Run(Files::Read(fmt::format("{}/{}", folder, name)))) << name;
}

INSTANTIATE_TEST_SUITE_P(Targets, Fuzz, testing::Values("save", "table", "level", "reply"),
                         [](const auto& target) { return target.param; });

}  // namespace
}  // namespace vireo
