// vireo-fuzz TARGET FOLDER [libFuzzer's options]; tools/fuzz builds and runs it. FOLDER gets "corpus" and "findings".

#include <set>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/main/Coverage.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*run)(const uint8_t*, size_t));
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace vireo::fuzz {
namespace {

/// libFuzzer's callbacks carry no context, and it ends the process itself.
struct Campaign {
    std::unique_ptr<Target> target;
    std::string folder;
    // Holds the shortened messages that Report compares, not the full ones.
    std::set<std::string> faultsSeen;
    long accepted = 0;
} * campaign;

std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Keeps the first input for each message, numbers aside. The run goes on, so one fault does not hide the others.
void Report(std::string_view input, std::string_view fault) {
    constexpr size_t kTellingLength = 90;
    std::string gist(fault);
    // "cell -3,12 is bad" and "cell 4,5 is bad" both become "cell , is bad", so only the first is
    // kept.
    std::erase_if(gist, [](char letter) { return letter == '-' || (letter >= '0' && letter <= '9'); });
    // Messages that differ only after the first 90 remaining characters count as the same fault.
    if (!campaign->faultsSeen.insert(gist.substr(0, kTellingLength)).second) return;
    const std::string path =
        fmt::format("{}/findings/fault-{:x}", campaign->folder, std::hash<std::string_view>()(input));
    Files::Write(path, input);
    fmt::print(stderr, "FINDING {}: {}\n", path, fault);
}

int RunOne(const uint8_t* data, size_t size) {
    try {
        // Adds 1 or 0. An input whose run throws is reported and not counted as accepted.
        campaign->accepted += campaign->target->Run(AsText(data, size));
    } catch (const std::exception& fault) {
        Report(AsText(data, size), fault.what());
    }
    // Zero even after a fault, as libFuzzer may then still keep the input in its corpus for the
    // coverage it brought.
    return 0;
}

// Takes the words by value because libFuzzer is handed pointers into these strings.
int Fuzz(List<std::string> words) {
    Log::SetConsoleLevel(Log::Level::Off);
    campaign = new Campaign{Target::Make(words[1]), words[2]};
    const std::string corpus = campaign->folder + "/corpus", findings = campaign->folder + "/findings/";
    Files::MakeFolders(corpus);
    Files::MakeFolders(findings);
    int number = 0;
    // The seeds must be on disk before the driver starts, since it reads the corpus folder first.
    for (const std::string& seed : campaign->target->Seeds())
        Files::Write(fmt::format("{}/seed{}", corpus, ++number), seed, Durability::Cached);
    // The driver may exit without returning, so the totals are printed here. The target is
    // destroyed here too, as nothing deletes the campaign.
    std::atexit([] {
        fmt::print(stderr, "inputs accepted: {}\nblocks reached: {}\n", campaign->accepted, CountReachedBlocks());
        campaign->target.reset();
    });

    // The target and folder give way to libFuzzer's own arguments; later options pass through
    // unchanged. The prefix is joined directly to file names, hence the slash that ends
    // `findings`.
    words[1] = "-artifact_prefix=" + findings;
    words[2] = corpus;
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    int argc = words.Count();
    char** argv = arguments.data();
    return LLVMFuzzerRunDriver(&argc, &argv, RunOne);
}

}  // namespace
}  // namespace vireo::fuzz

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    using namespace vireo::fuzz;
    vireo::RandomSource random(seed);
    const std::string variant = campaign->target->Mutate(AsText(data, size), random);
    // An empty variant means that the target has none to offer; one that is too long would not fit
    // the buffer.
    if (variant.empty() || variant.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    return variant.copy(reinterpret_cast<char*>(data), maxSize);
}

int main(int argc, char** argv) try {
    if (argc < 3) throw vireo::Error("usage: vireo-fuzz save|table|level|reply FOLDER [OPTION...]");
    return vireo::fuzz::Fuzz({argv, argv + argc});
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
