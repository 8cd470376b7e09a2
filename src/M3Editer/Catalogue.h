#pragma once

#include "board/level/MapData.h"
#include "engine/render/Sprite.h"

namespace vireo {

/// What the editor offers, from "M3Editer/obj_cofig.json" and "M3Editer/target_cofig.json". In both files a name's
/// position is its code.
class Catalogue {
public:
    struct Type {
        std::string name;
        List<std::string> levels;
        List<std::string> sprites;  ///< one for each level

        Sprite SpriteAt(int levelIndex) const;
    };
    struct Kind {
        std::string name;
        List<Type> types;
    };

    /// Throws when a file is missing or malformed.
    static Catalogue Load();

    /// For the layers from `BOX` on; throws for one that the file lacks.
    const List<Kind>& Kinds(ObjectType layer) const { return m_objectList[Code(layer) - 1]; }
    /// The picture of a level's entry; throws when the catalogue does not cover it.
    Sprite SpriteOf(ObjectType layer, const ObjElement& entry) const;
    /// The name of the kind at `index`, counted from 1; "" when there is none.
    std::string GetKKK(ObjectType layer, int index) const;
    /// By goal id; the first stands for no goal.
    const List<std::string>& GoalNames() const { return m_targetTypes2; }

private:
    List<List<Kind>> m_objectList;
    List<std::string> m_targetTypes2;
};

/// The `level` that stands for the first of an entry's levels: 0 for colours and special pieces, otherwise 1.
int FirstLevelOf(ObjectType layer, const ObjElement& entry);

}  // namespace vireo
