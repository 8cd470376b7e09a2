// The animal rescue and the sticker album.

#include "events/album/PasterManager.h"
#include "events/animals/AnimalManager.h"
#include "map/gates/Gates.h"

namespace vireo {
namespace {

/// The week's opening of the rescue, until it has reached its pointer or the board has been closed.
bool AnimalUnseen() {
    const AnimalSaveData& rescue = AnimalManager::GetAnimalData();
    return rescue.animal_open && rescue.first_open;
}
POPUP_CHECKS(Animal, .stillApplies = AnimalUnseen);

/// The album's month pack, until its popup has taken it to show.
bool MonthPackUnseen() {
    return PasterManager::Instance().openCardPack && PasterManager::IsMonthPackToShow();
}
POPUP_CHECKS(CardPark, .stillApplies = MonthPackUnseen);

}  // namespace

void InitAnimalBtn(MapEntry& entry) {
    AnimalSaveData& rescue = AnimalManager::GetAnimalData();
    rescue.animal_open = entry.level >= AnimalManager::kOpenLevel;
    const bool isNewWeek =
        !IsSameWeek(rescue.animal_day, entry.now) || rescue.stepLists.Count() != AnimalSaveData::kRows;
    // The week's popup opens the board, and the queue owes it until the board has been seen; at the opening level the
    // button introduces itself instead. It is owed before the new week is written: a kill between the two leaves the
    // week to begin again at the next entry, never a week begun whose popup nothing owes.
    if (isNewWeek && entry.level > AnimalManager::kOpenLevel) UIPopManager::AddPopListFirst(PopLayerName::Animal);
    if (isNewWeek) {
        rescue.animal_day = entry.now;
        AnimalManager::ResetAnimalData();
        AnimalManager::SaveData();
    }
    entry.AddButton(entry.left, "UI/animals/animalBtn", "AnimalBtn");
}

void InitCardPack(MapEntry& entry) {
    const bool isOpen = entry.level >= PasterManager::kOpenLevel;
    PasterManager::Instance().openCardPack = isOpen;
    if (!isOpen) return;
    const bool isNewMonth = PasterManager::GetPasterData().startMonth != entry.now.Month();
    if (!isNewMonth) return;
    // Its popup shows the pack that the album's start draws, and is owed before the album is written: the queue keeps
    // it until the popup has taken the pack to show.
    UIPopManager::AddPopListFirst(PopLayerName::CardPark);
    PasterManager::StartAlbum(entry.now.Month());
}

}  // namespace vireo
