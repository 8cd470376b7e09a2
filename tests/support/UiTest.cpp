/*
 * Gives a running app a bare scene with two roots for its interface, and lets a test hang objects
 * under the first. The roots are kept in `Global()` and have to be made anew after each launch.
 */
#include "support/UiTest.h"

#include "engine/assets/Templates.h"

namespace vireo {

UiTest::UiTest(AppOptions options) : EngineTest(std::move(options)) {
    MakeRoots();
}

void UiTest::MakeRoots() {
    Templates::Override("scenes/UiTest", R"(
        <Node><Node name="Canvas" stretch="both">
          <Node name="UIRoot" stretch="both"/><Node name="UIRoot2" stretch="both"/>
        </Node></Node>)");
    Scene::Load("UiTest");
    Step();
    Global().UIRoot = Scene::Find("Canvas/UIRoot");
    Global().UIRoot2 = Scene::Find("Canvas/UIRoot2");
}

void UiTest::Relaunch(bool kill) {
    kill ? driver.Kill() : driver.Quit();
    driver.LaunchBare();
    MakeRoots();
}

Ref<Object> UiTest::Show(std::string xml) {
    const std::string path = fmt::format("shown{}", ++m_templatesShown);
    Templates::Override(path, std::move(xml));
    const Ref<Object> object = Instantiate(path, Global().UIRoot);
    Step();
    return object;
}

std::shared_ptr<int> UiTest::Count(EventTag<> tag) {
    // Held by the listener as well, so counting can go on even if the test drops its pointer.
    const auto count = std::make_shared<int>();
    Listen(AppOwner(), tag, [count] { ++*count; });
    return count;
}

}  // namespace vireo
