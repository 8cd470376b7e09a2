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

    std::string Write(int width, bool exists = true) {
        const std::string path = PathOf(width);
        Bitmap page(width, 1);
        page.At(0, 0) = kGlow;
        exists ? page.SavePng(path) : Files::Write(path, "no picture", Durability::Cached);
        return path;
    }

    std::string PathOf(int width) const { return fmt::format("{}/{}.png", m_folder.Path(), width); }

    void Ask(int width, bool exists = true) { Add(Write(width, exists)); }

    void Add(const std::string& path) {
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

TEST_F(PageLoading, EachDeliveryHandsOverNoMoreThanItMay) {
    // Without patience a page arrives only once it is decoded, one at a time; with it, as many as allowed.
    const std::tuple<std::chrono::milliseconds, size_t, int> cases[] = {{0ms, SIZE_MAX, 1}, {1min, 2, 2}, {1min, 1, 1}};
    for (const auto& [patience, atMost, most] : cases) {
        m_arrived.clear();
        for (int width = 1; width <= 5; ++width) Ask(width);
        while (!m_loader.IsIdle()) {
            const int before = m_arrived.Count();
            m_loader.Deliver(patience, atMost);
            const int handed = m_arrived.Count() - before;
            ASSERT_LE(handed, most);
            if (patience > 0ms && !m_loader.IsIdle()) {
                ASSERT_EQ(handed, most);
            }
        }
        EXPECT_EQ(m_arrived, (List<int>{1, 2, 3, 4, 5}));
    }
}

TEST_F(PageLoading, PrefetchedPagesKeepTheOrderAskedAndThoseNobodyAsksForAreDropped) {
    ErrorWatch errors;
    for (int width = 1; width <= 5; ++width) Write(width, width != 3);
    // Five is asked for only later, and nine never: it has no file, which must go unreported.
    for (const int width : {4, 2, 3, 5, 9}) m_loader.Prefetch(PathOf(width));
    for (const int width : {1, 2, 3, 4}) Add(PathOf(width));
    m_loader.Deliver(1min);
    EXPECT_EQ(m_arrived, (List<int>{1, 2, 4}));
    EXPECT_TRUE(errors.Saw("3.png"));

    Add(PathOf(5));
    m_loader.Deliver(1min);
    EXPECT_EQ(m_arrived.Count(), 4);
    EXPECT_EQ(m_arrived.back(), 5);
    EXPECT_FALSE(errors.Saw("9.png"));
}

TEST_F(PageLoading, AGreyPageArrivesGreyedEvenWhenItsColoursWerePrefetched) {
    const std::string path = Write(1);
    m_loader.Prefetch(path);
    std::vector<Pixel> arrived;
    for (const bool grey : {true, false}) {
        m_loader.Add(
            path, [&](const Bitmap& page) { arrived.push_back(page.At(0, 0)); }, grey);
    }
    m_loader.Deliver(1min);
    EXPECT_EQ(arrived, (std::vector<Pixel>{{120, 120, 120, 3}, kGlow}));
}

}  // namespace
}  // namespace vireo
