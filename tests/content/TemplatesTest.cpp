#include "engine/assets/Templates.h"

#include "support/EngineTest.h"

namespace vireo {

using Content = EngineTest;

TEST_F(Content, EveryTemplateLoadsAndBinds) {
    const auto paths = Templates::All();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        try {
            Templates::Prototype(path);
        } catch (const Error& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

}  // namespace vireo
