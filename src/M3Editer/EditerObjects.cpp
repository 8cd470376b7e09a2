/*
 * Keeps the layer grids and the marks on screen in step. Clicks and opened files both come through
 * PlaceObject, which finds the picture, removes what the layer replaces and then fills the slot.
 * RemoveObject empties a slot and destroys its mark, and EntriesOf reads a grid back for saving
 * and counting. Teleports are numbered from two counters, which placing raises and removing
 * lowers.
 */
#include "M3Editer/EditerScene.h"

// Placing, removing and counting objects. Only an object's own cell is looked at, never the rest of its footprint.

namespace vireo {
namespace {

using enum ObjectType;

/// Kinds with how many there are of each, in order of first appearance.
List<std::pair<int, int>> CountByKind(const List<ObjElement>& entries) {
    List<std::pair<int, int>> counts;
    for (const ObjElement& entry : entries) {
        const auto found = std::ranges::find(counts, entry.kind, &std::pair<int, int>::first);
        // Both branches yield a reference into the list, so the increment reaches the stored pair.
        // Kinds 4, 7, 4 give {4, 2} and {7, 1}.
        ++(found == counts.end() ? counts.emplace_back(entry.kind, 0) : *found).second;
    }
    return counts;
}

}  // namespace

void EditerScene::PlaceObject(const Layer& layer, const ObjElement& entry) {
    // Found first, since it can throw: an entry without a picture then fails before anything is
    // removed from the cell.
    const Sprite sprite = MarkSprite(layer.type, entry);
    for (const Layer& other : Layer::All()) {
        if (layer.Replaces(other.type)) RemoveObject(other, entry.Pos());
    }
    std::optional<DataObject>& slot = GridOf(layer)[entry.x][entry.y];
    // Still filled only for GRASS and TP, which do not replace their own kind. The object already
    // there stays, and a teleport keeps its number.
    if (slot) return;

    const Ref<Image> mark = CreateMark(MarkParent(layer.type), sprite, entry.Pos(), MarkPose::Of(layer.type, entry));
    // Fields that the layer does not record are reset here, so they reach neither the grid nor a
    // saved file.
    slot = DataObject{layer.Stored(entry), mark};
    SetLabel(mark, slot->specified);
    if (int* counter = layer.type == TP ? TeleportCounter(entry.type) : nullptr) {
        // With two down teleports on the board the next is 3. Down and up count separately, and an
        // exit keeps level 0 and shows no number.
        slot->level = ++*counter;
        SetLabel(mark, std::to_string(slot->level));
    }
    if (layer.type == SETUP) {
        // MarkSprite has already checked this index.
        SetBadge(mark, m_spawnerIcons[entry.kind]->sprite);
        Log::Info("m_kind {}", entry.kind);
    }
}

void EditerScene::RemoveObject(const Layer& layer, CellPos cell) {
    // Empties the slot but keeps a copy, through which the mark can still be destroyed and the
    // teleport type read.
    const std::optional<DataObject> removed = std::exchange(GridOf(layer)[cell.x][cell.y], std::nullopt);
    if (!removed) return;
    removed->mark->Destroy();
    if (int* counter = layer.type == TP ? TeleportCounter(removed->type) : nullptr) --*counter;
}

List<ObjElement> EditerScene::EntriesOf(const Layer& layer) const {
    List<ObjElement> entries;
    for (const auto [x, y] : CellsInFileOrder()) {
        // Takes the entry and leaves the mark behind.
        if (const auto& object = GridOf(layer)[x][y]) entries.push_back(*object);
    }
    return entries;
}

int* EditerScene::TeleportCounter(int type) {
    if (type == Code(TeleportType::Exit)) return nullptr;
    // Whatever is neither an exit nor a down teleport counts as up.
    return type == Code(TeleportType::Down) ? &m_tpDownIndex : &m_tpUpIndex;
}

Ref<Object> EditerScene::MarkParent(ObjectType layer) const {
    switch (layer) {
        case BOX: return boxLayer;
        case OBSTACLE:
        case BIGOBSTACLE: return obstacleLayer;
        case FLOOR: return floorLayer;
        case CAGE: return cageLayer;
        case GRASS: return grassLayer;
        case TP: return tpLayer;
        // PaoPao, RUBBER, ICE and SETUP share this parent.
        default: return paoLayer;
    }
}

Sprite EditerScene::MarkSprite(ObjectType layer, const ObjElement& entry) const {
    if (layer == TP) return tpSps[entry.type];
    if (layer != SETUP) return m_catalogue.SpriteOf(layer, entry);
    CheckIndex(entry.kind, m_spawnerIcons.size());
    // A file is opened with the board brush in hand.
    return setupSps[m_objectType == SETUP ? 0 : 1];
}

Ref<Image> EditerScene::CreateMark(const Ref<Object>& parent, Sprite sprite, CellPos cell, const MarkPose& pose) const {
    const Ref<Image> mark = Clone<Image>(m_curImage, parent);
    mark->SetSprite(sprite);
    mark->SetAlpha(pose.alpha);
    mark->SetLocalPosition(GetPoint(cell.x, cell.y) + pose.offset);
    mark->SetScale(pose.scale);
    // Undoes the mark's own scale so that labels keep one size: at 0.9 the text is scaled by about
    // 1.11.
    mark->Find("Text")->SetScale(1.f / pose.scale);
    // The clone carries the preview's note. PlaceObject sets the object's own text afterwards.
    SetLabel(mark, "");
    return mark;
}

void EditerScene::SetLabel(const Ref<Object>& mark, std::string text) {
    const Ref<Text> label = mark->Find<Text>("Text");
    label->SetActive(!text.empty());
    label->SetText(std::move(text));
}

void EditerScene::SetBadge(const Ref<Object>& mark, Sprite icon) {
    mark->Find<Image>("badge")->SetSprite(icon);
}

void EditerScene::ShowElementNum() {
    std::string text;
    // The line breaks are added to the text outside this helper, so the log gets bare lines.
    const auto add = [&](const std::string& line) {
        Log::Info("{}", line);
        text += line;
    };
    if (!isJihuoMap) {
        add("未激活地图");
        return showTargetText->SetText(text);
    }
    // Negative codes are left out of the cell count.
    const auto isOpen = [this](CellPos cell) { return CellValue(cell) >= 0; };
    add(fmt::format("[格子数量]{}", std::ranges::count_if(CellsInFileOrder(), isOpen)));
    for (const ObjectType layer : {BOX, OBSTACLE, BIGOBSTACLE, FLOOR, RUBBER}) {
        for (const auto& [kind, count] : CountByKind(EntriesOf(Layer::Of(layer)))) {
            text += '\n';
            // Stored kinds count from 0 but GetKKK counts from 1.
            add(fmt::format("[{}] {}", m_catalogue.GetKKK(layer, kind + 1), count));
        }
    }
    showTargetText->SetText(text + '\n');
}

}  // namespace vireo
