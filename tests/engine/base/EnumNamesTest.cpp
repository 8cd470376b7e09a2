#include <gtest/gtest.h>

#include "engine/base/EnumNames.h"

namespace vireo {
namespace {

enum class Fruit { Apple, Pear, Plum };
struct Basket {
    enum class Size { small, large };
};

// A table checked against an enumeration relies on these holding on every compiler that builds the game.
TEST(EnumNames, AreTheDeclaredOnesAndStopAtTheFirstNumberWithout) {
    static_assert(EnumeratorCount<Fruit>() == 3 && EnumeratorCount<Basket::Size>() == 2);
    static_assert(EnumeratorName<Fruit::Plum>() == "Plum" && EnumeratorName<static_cast<Fruit>(3)>().empty());
    EXPECT_EQ(NameOf(Fruit::Apple), "Apple");
    EXPECT_EQ(NameOf(Basket::Size::large), "large");
    EXPECT_EQ(NameOf(static_cast<Fruit>(7)), "");
}

}  // namespace
}  // namespace vireo
