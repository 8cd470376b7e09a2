#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/DataFolder.h"

/// The form of a commit's record on disk: a start that names the form, the record's number, the number of the record
/// that it adds its changes to (0 for none), the count of changes, each change with a checksum of its own, and a
/// checksum of all that comes before it. The first form had neither number; it is still read, as the oldest of records.
namespace vireo::DataFolder {

std::string RecordOf(int64_t sequence, int64_t base, const List<Change>& changes);

struct ReadRecord {
    enum Kind {
        /// No bytes at all.
        Empty,
        Whole,
        /// Cut short, or with a byte that is not as it was written.
        Damaged,
    } kind = Empty;
    /// None when it cannot be read.
    std::optional<int64_t> sequence;
    /// The record that this one adds its changes to, or 0.
    int64_t base = 0;
    /// Every change, when whole; when damaged, those that can still be read, each whole by its own checksum.
    List<Change> changes;
    /// Of a damaged record: the names of the changes whose bytes cannot be read, as far as they can be.
    List<std::string> unreadable;
};
ReadRecord ParseRecord(std::string_view bytes);

}  // namespace vireo::DataFolder
