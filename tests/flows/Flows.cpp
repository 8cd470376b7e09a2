// Every .flow script in this folder is a test.

#include "support/EngineTest.h"

namespace vireo {
namespace {

class Flow : public GameTest {
public:
    explicit Flow(std::string file) : m_file(std::move(file)) {}
    void TestBody() override { driver.Run(Files::Read(TestFile(m_file)), m_file); }

private:
    std::string m_file;
};

// Initialising this constant is what registers the tests, which has to happen before the test run
// starts; its value is not used.
[[maybe_unused]] const bool kRegistered = [] {
    for (const std::string& name : Files::List(TestFile("flows"))) {
        if (!name.ends_with(".flow")) continue;
        // The factory keeps its own copy of `name`, because it is called after this loop has
        // ended.
        testing::RegisterTest("Flow", name.substr(0, name.rfind('.')).c_str(), nullptr, nullptr, __FILE__, __LINE__,
                              [name]() -> GameTest* { return new Flow("flows/" + name); });
    }
    return true;
}();

}  // namespace
}  // namespace vireo
