/*
 * Checks conversion between JSON text, the Json tree and declared records. Topping and Cake
 * combine a base record, an enum, an optional, a nested value and a list, and initialisers such as
 * a count of 1 show whether a member was read or left alone. The tests write and read them, and
 * match error messages against the place of the fault.
 */
#include "engine/io/Json.h"

#include "engine/io/IoTest.h"

namespace vireo {
namespace {

enum class Flavour { Plain, Sweet };
ENUMERATION(Flavour, "", "plain sweet")

struct Topping {
    int count = 1;
    RECORD(Topping, count)
};

struct Cake : Topping {
    float price = 0;
    bool iced = false;
    std::string name;
    std::optional<std::string> note;
    Flavour flavour{};
    Vec2 at;
    List<Topping> toppings{{5}};
    DERIVED_RECORD(Cake, Topping, price, iced, name, note, flavour, at, toppings)
};

TEST(Json, KeepsOrderAndSpelling) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the round trip shows that whole
    // numbers do not pass through one.
    const std::string text = R"({"z":[1,-2.5,20.0,true,null],"a":{"é":"\"\n\u0001"},"big":9007199254740993,"no":[]})";
    const Json json = Json::Parse("\xEF\xBB\xBF" + text);
    EXPECT_EQ(json.Dump(), text);
    EXPECT_EQ(json.KeyAt(1), "a");
    EXPECT_TRUE(json["absent"]["deeper"].IsNull());
    EXPECT_EQ(Json::Object({{"a", Json::Array({0.7f})}}).Dump(1), "{\n \"a\": [\n  0.7\n ]\n}");
    EXPECT_EQ(Json::Array({"\xff", NAN}).Dump(), "[\"\xEF\xBF\xBD\",null]");
}

TEST(Json, WritesRecordsInFullOrWithoutDefaults) {
    Cake cake;
    cake.price = 20;
    cake.toppings.clear();
    EXPECT_EQ(ToJson(cake), R"({"count":1,"price":20.0,"iced":false,"name":"","note":null,"flavour":0,)"
                            R"("at":{"x":0.0,"y":0.0},"toppings":[]})");
    // Omission goes by false, null and zero, not by the initialiser: count stays although 1 is its
    // initial value, as do the empty name and list.
    EXPECT_EQ(ToJson(cake, {.omitDefaults = true}),
              R"({"count":1,"price":20.0,"name":"","at":{"x":0.0,"y":0.0},"toppings":[]})");
}

TEST(Json, ReadsRecordsLeniently) {
    // 17 becomes "17", "12" becomes 12 and "sweet" its index 1; the null price stays 0, and the
    // empty topping keeps count 1. The toppings read replace the initial list.
    const auto cake = FromJson<Cake>(
        R"({"name":17,"count":"12","price":null,"extra":[],"flavour":"sweet","at":{"y":2},"toppings":[{},{"count":3.0}]})");
    EXPECT_EQ(ToJson(cake, {.omitDefaults = true}),
              R"({"count":12,"name":"17","flavour":1,"at":{"x":0.0,"y":2.0},"toppings":[{"count":1},{"count":3}]})");
}

TEST(Json, ErrorsNameTheSourceAndThePlace) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "cake.json: parse error at line 1"},
        {"{\n\"count\": 1", "cake.json: parse error at line 2"},
        {"{} {}", "cake.json: parse error"},
        {std::string(100'000, '['), "cake.json: nested more than"},
        {"[]", "cake.json: an object is needed"},
        {R"({"price":1e999})", "cake.json: number overflow"},
        {R"({"count":5000000000})", "cake.json: count: 5000000000 is too large"},
        {R"({"count":1e300})", "cake.json: count: 1e+300 is not a whole number"},
        {R"({"toppings":[{},{"count":[]}]})", "cake.json: toppings.1.count: a list where a number is needed"},
        {R"({"toppings":[{"cuont":1}]})", "cake.json: toppings.0: Topping has no member \"cuont\""},
    };
    // Refuse is what makes the misspelt "cuont" an error; the lenient read above skips "extra".
    // Places count list items from 0.
    for (const auto& [text, message] : cases)
        EXPECT_TRUE(Mentions(ErrorOf([&] { FromJson<Cake>(text, "cake.json", UnknownMembers::Refuse); }), message));
}

}  // namespace
}  // namespace vireo
