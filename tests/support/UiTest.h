#pragma once

#include "core/Core.h"
#include "support/EngineTest.h"

namespace vireo {

/// A running app with nothing but the UI roots, for trying a screen out on its own.
class UiTest : public EngineTest {
protected:
    explicit UiTest(AppOptions options = {});

    /// Quits, or kills, the app and starts it again on the same data folder.
    void Relaunch(bool kill = false);
    /// Instantiates a template given as text under `UIRoot`, and lets it start.
    Ref<Object> Show(std::string xml);
    /// How often the event has fired from now on.
    static std::shared_ptr<int> Count(EventTag<> tag);

private:
    void MakeRoots();

    int m_templatesShown = 0;
};

}  // namespace vireo
