#include "engine/io/CommitRecord.h"

#include <array>

#include "engine/io/Files.h"

namespace vireo::DataFolder {
namespace {

constexpr std::string_view kStart = "VIREO-COMMIT-2\n", kFirstFormStart = "VIREO-COMMIT-1\n";
/// More than any of the game's files, and far less than a damaged length could claim.
constexpr size_t kLongestName = 1024;

uint32_t Checksum(std::string_view bytes) {
    static constexpr auto kTable = [] {
        std::array<uint32_t, 256> table{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t value = i;
            for (int bit = 0; bit < 8; ++bit) value = value & 1 ? 0xEDB88320u ^ (value >> 1) : value >> 1;
            table[i] = value;
        }
        return table;
    }();
    uint32_t value = ~0u;
    for (const char byte : bytes) value = kTable[(value ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (value >> 8);
    return ~value;
}

void AddNumber(std::string& bytes, uint64_t number, int size = 4) {
    for (int shift = 0; shift < 8 * size; shift += 8) bytes += static_cast<char>((number >> shift) & 0xFF);
}

/// Takes bytes from the front of a record, and tells when it has run out.
struct Reader {
    std::string_view bytes;
    size_t at = 0;
    bool isShort = false;

    std::string_view Take(size_t count) {
        if (bytes.size() - at < count) {
            isShort = true;
            count = bytes.size() - at;
        }
        at += count;
        return bytes.substr(at - count, count);
    }
    uint64_t Number(int size = 4) {
        const std::string_view digits = Take(size);
        uint64_t value = 0;
        for (size_t i = 0; i < digits.size(); ++i)
            value |= static_cast<uint64_t>(static_cast<uint8_t>(digits[i])) << 8 * i;
        return value;
    }
};

bool IsPlausibleName(std::string_view name) {
    return !name.empty() && name.size() <= kLongestName && !Files::ClimbsOut(name) &&
           std::ranges::all_of(name, [](char c) { return c >= ' ' && c <= '~'; });
}

}  // namespace

std::string RecordOf(int64_t sequence, int64_t base, const List<Change>& changes) {
    std::string bytes(kStart);
    AddNumber(bytes, sequence, 8);
    AddNumber(bytes, base, 8);
    AddNumber(bytes, changes.Count());
    // Each change's checksum covers the record's number too: a change of an older record that a torn write left in
    // place is no change of this one.
    const std::string number = bytes.substr(kStart.size(), 8);
    for (const Change& change : changes) {
        std::string entry(1, change.bytes ? 'w' : 'r');
        AddNumber(entry, change.name.size());
        entry += change.name;
        const std::string_view content = change.bytes ? std::string_view(*change.bytes) : std::string_view();
        AddNumber(entry, content.size());
        entry += content;
        AddNumber(entry, Checksum(number + entry));
        bytes += entry;
    }
    AddNumber(bytes, Checksum(bytes));
    return bytes;
}

ReadRecord ParseRecord(std::string_view bytes) {
    ReadRecord record;
    if (bytes.empty()) return record;
    record.kind = ReadRecord::Damaged;
    Reader reader{bytes};
    const std::string_view start = reader.Take(kStart.size());
    // What each change's checksum covers besides the change, which the first form did not have.
    std::string number;
    if (start == kFirstFormStart) {
        record.sequence = 0;
    } else {
        // A damaged start is read as the present form's: the changes' own checksums tell whether it is one.
        number = std::string(bytes.substr(reader.at, 8));
        record.sequence = static_cast<int64_t>(reader.Number(8));
        record.base = static_cast<int64_t>(reader.Number(8));
    }
    bool isWhole = start == kFirstFormStart || start == kStart;
    if (reader.isShort) record.sequence.reset();
    for (uint64_t count = reader.Number(); count > 0 && !reader.isShort; --count) {
        const size_t entryStart = reader.at;
        const std::string_view kindByte = reader.Take(1);
        const char kind = kindByte.empty() ? '\0' : kindByte.front();
        const std::string_view name = reader.Take(reader.Number());
        const std::string_view content = reader.Take(reader.Number());
        const bool isSound =
            !reader.isShort && (kind == 'w' || kind == 'r') && IsPlausibleName(name) &&
            reader.Number() == Checksum(number + std::string(bytes.substr(entryStart, reader.at - 4 - entryStart)));
        if (!isSound || reader.isShort) {
            isWhole = false;
            if (IsPlausibleName(name)) record.unreadable.push_back(std::string(name));
            if (reader.isShort) break;
            continue;
        }
        Change change{.name = std::string(name)};
        if (kind == 'w') change.bytes = std::string(content);
        record.changes.push_back(std::move(change));
    }
    // Unless a change has shown it to be one, the record's number is none.
    if (start != kStart && start != kFirstFormStart && record.changes.empty()) record.sequence.reset();
    const size_t end = reader.at;
    const uint32_t whole = reader.Number();
    if (isWhole && !reader.isShort && reader.at == bytes.size() && whole == Checksum(bytes.substr(0, end)))
        record.kind = ReadRecord::Whole;
    return record;
}

}  // namespace vireo::DataFolder
