/*
 * Loads the names and pictures of board objects from two JSON files and looks them up by layer.
 * Load builds nested lists of layers, kinds and types, which SpriteOf and GetKKK then index.
 * Positions in the object file carry meaning, so reordering its entries changes what a cell shows.
 */
#include "M3Editer/Catalogue.h"

#include "engine/io/Resources.h"

namespace vireo {
namespace {

constexpr std::string_view kObjectFile = "M3Editer/obj_cofig.json", kGoalFile = "M3Editer/target_cofig.json";

Json ReadFile(std::string_view name) {
    return Json::Parse(Resources::ReadText(name), name);
}

List<std::string> ReadNames(const Json& array, std::string_view file) {
    return FromJsonValue<List<std::string>>(array, file);
}

List<Catalogue::Kind> ReadKinds(const Json& entry) {
    List<Catalogue::Kind> kinds;
    for (const Json& types : entry) {
        // The count before the push is the index of the current entry, whose key names the kind.
        Catalogue::Kind kind{entry.KeyAt(kinds.Count())};
        for (const Json& type : types) {
            kind.types.push_back({type.KeyAt(0), ReadNames(type[0], kObjectFile), ReadNames(type[1], kObjectFile)});
        }
        kinds.push_back(std::move(kind));
    }
    return kinds;
}

}  // namespace

Sprite Catalogue::Type::SpriteAt(int levelIndex) const {
    return Sprite::Load("element/" + sprites[levelIndex]);
}

Catalogue Catalogue::Load() {
    Catalogue catalogue;
    for (const Json& entry : ReadFile(kObjectFile)) catalogue.m_objectList.push_back(ReadKinds(entry));
    // A file with too few layers fails at load instead of at a later lookup.
    if (catalogue.m_objectList.Count() < Code(ObjectType::ICE)) throw Error("{} lacks a layer", kObjectFile);
    catalogue.m_targetTypes2 = ReadNames(ReadFile(kGoalFile)[0], kGoalFile);
    return catalogue;
}

Sprite Catalogue::SpriteOf(ObjectType layer, const ObjElement& entry) const {
    using enum ObjectType;
    const bool hasTypes = layer != PaoPao && layer != GRASS && layer != RUBBER && layer != ICE;
    try {
        // Types count from 1, so type 3 reads types[2]; the four layers without types use the
        // first entry whatever entry.type holds.
        const Type& type = Kinds(layer)[entry.kind].types[hasTypes ? entry.type - 1L : 0];
        return type.SpriteAt(layer == GRASS ? 0 : std::max(entry.level, -1) - FirstLevelOf(layer, entry));
    } catch (const std::exception&) {
        throw Error("cell {},{}: the catalogue has no picture for layer {}, kind {}, type {}, level {}", entry.x,
                    entry.y, Code(layer), entry.kind, entry.type, entry.level);
    }
}

// The index counts from 1, and one outside the list gives an empty name.
std::string Catalogue::GetKKK(ObjectType layer, int index) const {
    const List<Kind>& kinds = Kinds(layer);
    return index >= 1 && index <= kinds.Count() ? kinds[index - 1].name : "";
}

// The level that sprites[0] stands for: with 1, level 2 shows sprites[1]; with 0, as for pieces up
// to kSpecialPieceType, it shows sprites[2].
int FirstLevelOf(ObjectType layer, const ObjElement& entry) {
    return layer == ObjectType::BOX && entry.Is(BoxKind::Piece) && entry.type <= kSpecialPieceType ? 0 : 1;
}

}  // namespace vireo
