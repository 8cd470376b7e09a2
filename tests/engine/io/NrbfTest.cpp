/*
 * Checks reading and writing of NRBF, the .NET binary format, against sample files and byte
 * strings built by hand. Comparisons mostly go through ToJson, so one JSON text serves as the
 * expected value of a whole object graph. The small string builders assemble files of linked
 * Branch objects for the cases that must be refused. The last test cuts and alters a real sample
 * to show that failures come as an Error naming the source.
 */
#include "engine/io/nrbf/Nrbf.h"

#include "engine/base/Random.h"
#include "engine/io/IoTest.h"
#include "engine/io/Json.h"
#include "engine/io/nrbf/NrbfGraph.h"
#include "engine/time/DateTime.h"

namespace vireo {
namespace {

using namespace std::string_literals;

enum class SampleKind { First, Second, Third };
ENUMERATION(SampleKind, "Sample+Kind", "")

struct Cage {
    int size = 0;
    std::optional<List<std::string>> tags;
    RECORD_AS("Pen", size, tags)
};

struct Person {
    int id = 0;
    std::string name;
    RECORD_AS("Zoo.Person", id, name)
};

struct Keeper : Person {
    int64_t ticks = 0;
    bool onDuty = false;
    DERIVED_RECORD(Keeper, Person, ticks, onDuty)
};

struct Sample {
    bool flag = false;
    int count = 0;
    int64_t big = 0;
    float share = 0;
    double mean = 0;
    // The initialisers differ from what the sample holds, 0001-01-01 here and null for `absent`
    // below, so a member that was skipped would show.
    DateTime zero{2000, 1, 1}, local;
    std::optional<std::string> text, empty, absent = "preset";
    SampleKind kind{};
    std::shared_ptr<Cage> none;
    Keeper keeper;
    Array<bool, 4> marks;
    std::optional<List<int>> numbers, noNumbers, nullNumbers;
    List<bool> unlocks;
    List<Cage> pens;
    Queue<Cage> queue;
    RECORD(Sample, flag, count, big, share, mean, zero, local, text, empty, absent, kind, none, keeper, marks, numbers,
           noNumbers, nullNumbers, unlocks, pens, queue)
};

struct Branch {
    std::shared_ptr<Branch> left, right;
    RECORD(Branch, left, right)
};

constexpr std::string_view kSampleValues =
    R"({"flag":true,"count":-7,"big":5000000000,"share":0.7,"mean":0.125,"zero":"0001-01-01 00:00:00",)"
    R"("local":"2026-03-04 10:20:30","text":"héllo 世界","empty":"","absent":null,"kind":2,"none":null,)"
    R"("keeper":{"id":3,"name":"Ash","ticks":42,"onDuty":true},"marks":[true,false,false,true],"numbers":[5,6,7],)"
    R"("noNumbers":[],"nullNumbers":null,"unlocks":[false,true,false],)"
    R"("pens":[{"size":1,"tags":["a","b","a"]},{"size":2,"tags":null}],)"
    R"("queue":[{"size":12,"tags":null},{"size":13,"tags":null},{"size":14,"tags":null}]})";

std::string SampleFile(const char* name) {
    return Files::Read(Files::ExecutableFolder() + "/../test-sources/engine/io/samples/" + name);
}

/// Every class that can be reached from the slot, with its members' names and declared types.
void CollectLayouts(const Nrbf::Graph& graph, const Nrbf::Slot& slot, std::map<std::string, std::string>& layouts) {
    // The recursion keeps no record of visited nodes, so the graph must be free of cycles. Slots
    // are followed before the layout is tested, since a node without one can still lead to
    // classes.
    if (slot.kind != Nrbf::Slot::Reference) return;
    const auto& node = graph.Follow(slot);
    for (const auto& child : node.slots) CollectLayouts(graph, child, layouts);
    if (!node.layout) return;
    std::string members;
    for (int i = 0; i < node.slots.Count(); ++i) {
        const auto [shape, primitive] = node.layout->memberTypes[i];
        members += fmt::format("{}:{}/{} ", node.layout->memberNames[i], int(shape), int(primitive));
    }
    layouts[std::string(node.layout->name)] = members;
}

std::map<std::string, std::string> Layouts(const std::string& bytes) {
    const Nrbf::Graph graph(bytes);
    std::map<std::string, std::string> layouts;
    CollectLayouts(graph, graph.Root(), layouts);
    return layouts;
}

std::string Int(int32_t number) {
    // Copies the number's bytes in memory order, which matches the format's little-endian integers
    // on a little-endian machine.
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

std::string FileOf(const std::string& records) {
    // The `s` suffix keeps the leading zero byte, at which a plain literal would end. The first
    // Int(1) names object 1 as the root, so `records` has to define it.
    return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + records + "\x0b";
}

std::string Reference(int id) {
    return "\x09" + Int(id);
}

std::string FirstBranch(const std::string& members) {
    // Names carry their length in front, 6 for Branch. The octal escape matters: in "\x06Branch"
    // the hex escape would swallow the B.
    return "\x04" + Int(1) + "\6Branch" + Int(2) + "\4left\5right\2\2" + members;
}

std::string NextBranch(int id, const std::string& members) {
    // Int(1) refers back to object 1 for the class name and members, so FirstBranch has to come
    // earlier in the file.
    return "\x01" + Int(id) + Int(1) + members;
}

TEST(Nrbf, ReadsTheSamples) {
    EXPECT_EQ(ToJson(Nrbf::Read<Sample>(SampleFile("sample.bin"), "sample")), kSampleValues);
    EXPECT_EQ(ToJson(Nrbf::Read<std::map<int, int>>(SampleFile("dictionary.bin"), "dictionary")),
              R"({"12":3,"105":1,"4999":20})");
}

TEST(Nrbf, WritesTheSamplesNamesAndLayouts) {
    const std::string theirs = SampleFile("sample.bin");
    const Sample sample = FromJson<Sample>(kSampleValues);
    const std::string ours = Nrbf::Write(ValueOf(sample));
    EXPECT_EQ(Layouts(ours), Layouts(theirs));
    EXPECT_EQ(ToJson(Nrbf::Read<Sample>(ours, "ours")), kSampleValues);

    // The bytes agree up to the first list's storage, to which the other writer gives spare room.
    const size_t firstStorage = theirs.find("\x0f" + Int(15) + Int(4));
    const size_t queueCursors = theirs.find(Int(2) + Int(1) + Int(3) + Int(8));
    // The four integers take 16 bytes and end where the storage begins. A search that finds
    // nothing gives npos, which breaks the equality and stops the test here.
    ASSERT_EQ(queueCursors + 16, firstStorage);
    EXPECT_EQ(ours.substr(0, queueCursors), theirs.substr(0, queueCursors));

    const std::map<int, int> dictionary{{12, 3}, {105, 1}, {4999, 20}};
    EXPECT_EQ(Nrbf::Write(ValueOf(dictionary)), SampleFile("dictionary.bin"));
}

struct LaterSample {
    int added = 9;
    List<int> numbers{1}, nullNumbers{1};
    int64_t count = 0;
    RECORD_AS("Sample", added, numbers, nullNumbers, count)
};

TEST(Nrbf, MatchesMembersByName) {
    // `added` is not in the sample and keeps 9, the null list empties nullNumbers, which is not
    // optional, and the 32-bit count widens to 64 bits.
    EXPECT_EQ(ToJson(Nrbf::Read<LaterSample>(SampleFile("sample.bin"), "sample")),
              R"({"added":9,"numbers":[5,6,7],"nullNumbers":[],"count":-7})");
}

struct Containers {
    List<List<int>> rows;
    List<SampleKind> kinds;
    List<std::shared_ptr<Cage>> sparse;
    std::map<int, Cage> byNumber, nothing;
    Array<std::string, 2> words;
    std::optional<DateTime> when, never;
    Queue<int> emptyQueue;
    RECORD(Containers, rows, kinds, sparse, byNumber, nothing, words, when, never, emptyQueue)
};

TEST(Nrbf, NestedContainersRoundTrip) {
    auto written = FromJson<Containers>(R"({"rows":[[1,2],[]],"kinds":[2,0],"sparse":[null,{"size":4}],
        "byNumber":{"-3":{"size":1}},"when":"2026-01-02 03:04:05"})");
    // At 20,000 bytes the string's length needs three bytes in the format's 7-bit groups, since
    // two reach 16,383.
    written.words[1] = std::string(20'000, 'w');
    EXPECT_EQ(ToJson(Nrbf::Read<Containers>(Nrbf::Write(ValueOf(written)), "file")), ToJson(written));
}

TEST(Nrbf, RefusesHostileFiles) {
    std::string nested, doubling;
    // With no members given, each record is itself read as the first member of the one before,
    // which nests nearly 50,000 deep.
    for (int id = 2; id < 50'000; ++id) nested += NextBranch(id, "");
    // Each branch points twice at the next, so 50 objects unfold into 2^49 paths to the last.
    for (int id = 2; id < 50; ++id) doubling += NextBranch(id, Reference(id + 1) + Reference(id + 1));
    const std::pair<std::string, const char*> cases[] = {
        {SampleFile("sample.bin"), "does not hold a Branch"},
        {R"({"left": null, "right": null})", "not a binary save"},
        {FileOf(FirstBranch(Reference(1) + "\x0a")), "contain themselves"},
        {FileOf(FirstBranch(Reference(7) + "\x0a")), "object 7 is missing"},
        {FileOf(FirstBranch(nested)), "nested too deeply"},
        {FileOf(FirstBranch(Reference(2) + Reference(2)) + doubling + NextBranch(50, "\x0d\2")), "too often"},
        {FileOf("\x0f" + Int(1) + Int(INT32_MAX) + "\x08"), "cut short"},
        {FileOf("\x10" + Int(1) + Int(INT32_MAX) + "\x0e" + Int(INT32_MAX)), "too long"},
        {FileOf("\x11" + Int(1) + Int(-1)), "negative"},
        {FileOf("\x06" + Int(1) + "\xff\xff\xff\xff\x07"), "cut short"},
        {FileOf(FirstBranch("\x0d\2") + FirstBranch("\x0d\2")), "twice"},
    };
    for (const auto& [bytes, reason] : cases) {
        const std::string error = ErrorOf([&] { Nrbf::Read<Branch>(bytes, "tree.save"); });
        EXPECT_TRUE(Mentions(error, reason));
        EXPECT_TRUE(Mentions(error, "tree.save"));
    }
}

TEST(Nrbf, RefusesEveryTruncationAndSurvivesCorruption) {
    const std::string whole = SampleFile("sample.bin");
    const auto errorFor = [](const std::string& bytes) {
        return ErrorOf([&] { Nrbf::Read<Sample>(bytes, "a.save"); });
    };
    // Stops one byte short of the whole, so the loss of the final byte alone must be refused too.
    for (size_t length = 0; length < whole.size(); ++length)
        ASSERT_TRUE(Mentions(errorFor(whole.substr(0, length)), "a.save")) << length;

    RandomSource random(1);
    for (size_t position = 0; position < whole.size(); ++position) {
        std::string damaged = whole;
        // The replacement may equal the old byte or give another valid value, so a read without
        // error is accepted as well; the fixed seed repeats the same damage on each run.
        damaged[position] = random.Pick("\0\1\5\x09\x0e\x7f\xff"s);
        const std::string error = errorFor(damaged);
        ASSERT_TRUE(error.empty() || error.starts_with("a.save")) << error;
    }
}

}  // namespace
}  // namespace vireo
