#pragma once

#include <string>

namespace vireo {

/// The colours that a spawn cell drops, in turn and over again.
class SpawnSequence {
public:
    /// `txt` holds a digit for each colour.
    void Init(std::string txt) {
        codeString = std::move(txt);
        index = 0;
    }
    /// The cell has no sequence.
    bool IsEmpty() const { return codeString.empty(); }
    int GetCurType() {
        if (index >= codeString.size()) index = 0;
        return codeString.at(index++) - '0';
    }

private:
    std::string codeString;
    size_t index = 0;
};

/// A sequence that the level file fixes.
using CycleData = SpawnSequence;
/// A sequence drawn when the board is built, with more or fewer pairs by the player's difficulty setting.
using DynamicData = SpawnSequence;

}  // namespace vireo
