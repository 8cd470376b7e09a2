#pragma once

#include "engine/base/Containers.h"
#include "engine/scene/Signal.h"

namespace vireo {

/// The card packs that a reward has brought to the map and that no popup has opened yet, by level. They are kept in the
/// owed record from the reward's frame on, so that neither leaving the map nor a kill loses them, and each is drawn
/// once even if a kill falls between the album's write and the record's.
void OweCardPacks(const List<int>& levels);
/// Opens one of `level` in its popup, which calls `done`; false when none is owed, and then nothing opens.
bool OpenOwedCardPack(int level, Action done);
/// Draws all that are owed into the album, unseen: the map is being left, or a launch was killed before their popups.
void OpenOwedCardPacksUnseen();

}  // namespace vireo
