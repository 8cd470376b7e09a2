#include "engine/render/PageLoader.h"

#include <gtest/gtest.h>

#include "drive/ErrorWatch.h"
#include "engine/io/Files.h"

namespace vireo {
namespace {

using namespace std::chrono_literals;

/// Files of one row, each as wide as its number, and the widths that have arrived.
class PageLoading : public testing::Test {
protected:
    /// Light without cover, as only a premultiplied picture holds it.
    static constexpr Pixel kGlow{200, 100, 7, 3};

    void Ask(int width, bool exists = true) {
        const std::string path = fmt::format("{}/{}.png", m_folder.Path(), width);
        Bitmap page(width, 1);
        page.At(0, 0) = kGlow;
        exists ? page.SavePng(path) : Files::Write(path, "no picture", Durability::Cached);
        m_loader.Add(path, [this](const Bitmap& loaded) {
            EXPECT_EQ(loaded.At(0, 0), kGlow);
            m_arrived.push_back(loaded.width);
        });
    }

    TempFolder m_folder;
    PageLoader m_loader;
    List<int> m_arrived;
};

TEST_F(PageLoading, PagesArriveInOrderAndADamagedOneIsLoggedAndLeftOut) {
    ErrorWatch errors;
    for (int width = 1; width <= 7; ++width) Ask(width, width != 3);
    m_loader.Deliver(1min);
    EXPECT_EQ(m_arrived, (List<int>{1, 2, 4, 5, 6, 7}));
    EXPECT_TRUE(errors.Saw("3.png"));
}

TEST_F(PageLoading, WithoutPatienceThePagesStillArriveOneAtATime) {
    for (int width = 1; width <= 6; ++width) Ask(width);
    while (!m_loader.IsIdle()) {
        const int before = m_arrived.Count();
        m_loader.Deliver(0s);
        ASSERT_LE(m_arrived.Count(), before + 1);
    }
    EXPECT_EQ(m_arrived.Count(), 6);
}

}  // namespace
}  // namespace vireo
