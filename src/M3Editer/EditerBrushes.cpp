/*
 * Holds the brush: a layer type, with its detail either in a member (cell code, teleport type,
 * spawner kind) or in the three dropdowns, plus a typed note. Choosing a brush goes through
 * BeginBrush, which wipes the previous choice. For catalogue layers the lists then fill in a
 * chain, kind, type, level, which ends by redrawing the preview. BrushEntry turns this state into
 * the entry that a click places. The eraser switch is separate and survives a change of brush.
 */
#include "M3Editer/EditerScene.h"

// Choosing what a click on a cell does.

namespace vireo {
namespace {

template <class Named>
List<std::string> NamesOf(const List<Named>& items) {
    List<std::string> names;
    for (const Named& item : items) names.push_back(item.name);
    return names;
}

void Offer(const Ref<Dropdown>& drop, const List<std::string>& options) {
    drop->ClearOptions();
    drop->AddOptions(options);
    drop->SetActive(!options.empty());
}

}  // namespace

void EditerScene::BeginBrush(ObjectType type) {
    m_objectType = type;
    for (const Ref<Dropdown>& drop : {dropKind, dropType, dropLevel}) Offer(drop, {});
    m_brushHint->SetActive(true);
    SetBadge(m_curImage, {});
    SetNote("");
}

void EditerScene::SeletBorad(int index) {
    // Cell codes may be negative: -2 takes picture 2.
    m_curImage->SetSprite(boardSps[std::abs(index)]);
    BeginBrush(ObjectType::BORAD);
    m_boardType = index;
}

void EditerScene::SeletObjType(int type) {
    Attempt("The catalog lacks this layer", [&] { setDropdown(static_cast<ObjectType>(type)); });
}

void EditerScene::SeletSpecailType(int type) {
    SeletObjType(Code(ObjectType::BOX));
    // Types count from 1 and dropdown rows from 0, hence the less one. The type goes first because
    // the level list belongs to it.
    dropType->SetValue(kSpecialPieceType - 1);
    dropLevel->SetValue(type);
}

void EditerScene::TpClick(int type) {
    m_curImage->SetSprite(tpSps[type]);
    BeginBrush(ObjectType::TP);
    m_tpType = type;
}

void EditerScene::SetupClick(int kind) {
    m_curImage->SetSprite(setupSps[0]);
    BeginBrush(ObjectType::SETUP);
    // Has to follow BeginBrush, which clears the badge.
    SetBadge(m_curImage, m_spawnerIcons[kind]->sprite);
    m_onlyKind = kind;
}

void EditerScene::setDropdown(ObjectType type) {
    // Read before BeginBrush: a layer that the catalogue lacks throws here and leaves the present
    // brush as it was.
    const List<std::string> kinds = NamesOf(m_catalogue.Kinds(type));
    BeginBrush(type);
    m_brushHint->SetActive(false);
    Offer(dropKind, kinds);
    OnDropKind();
}

void EditerScene::OnDropKind() {
    Offer(dropType, NamesOf(m_catalogue.Kinds(m_objectType)[dropKind->value].types));
    OnDropType();
}

void EditerScene::OnDropType() {
    Offer(dropLevel, m_catalogue.Kinds(m_objectType)[dropKind->value].types[dropType->value].levels);
    OnDropLevel();
}

void EditerScene::OnDropLevel() {
    m_curImage->SetSprite(m_catalogue.SpriteOf(m_objectType, BrushEntry({})));
    SetNote("");
}

void EditerScene::OnOkEvent() {
    SetNote(specifiedInput->text);
}

void EditerScene::SetNote(std::string note) {
    m_specified = std::move(note);
    specifiedInput->SetText(m_specified);
    SetLabel(m_curImage, m_specified);
}

void EditerScene::OnDeleteClick() {
    m_isDelete = !m_isDelete;
    deleteBtn->SetSprite(m_isDelete ? deleteSp2 : deleteSp);
}

ObjElement EditerScene::BrushEntry(CellPos cell) const {
    ObjElement entry{.kind = m_objectType == ObjectType::SETUP ? m_onlyKind : dropKind->value,
                     .type = m_objectType == ObjectType::TP ? m_tpType : dropType->value + 1,
                     .specified = m_specified,
                     .x = cell.x,
                     .y = cell.y};
    // Needs the kind and type filled in above. Dropdown row 2 gives level 3 where levels start at
    // 1, and 2 where they start at 0.
    entry.level = FirstLevelOf(m_objectType, entry) + dropLevel->value;
    return entry;
}

}  // namespace vireo
