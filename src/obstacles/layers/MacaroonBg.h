#pragma once

#include "board/level/MapData.h"
#include "engine/ui/Image.h"

namespace vireo {

/// One cell of the closed path on which macaroons ride.
class MacaroonBg : public Component {
    COMPONENT(MacaroonBg, Component, m_image, headSprites, bodySprites, cornorSprites, jiantous)

public:
    /// `part` is a `PipePart`, and `shape` its picture from 1.
    void Init(int part, int shape);
    /// `dir` is an `ArrowDirection`, and `type` the path's number.
    void SetDirection(int dir, int type);
    /// Makes this the path's last cell, from which a macaroon jumps to the cell "x:y".
    void SetEndPoint(std::string_view specified);
    /// Where the macaroon goes from this tile, which lies on `cell`.
    CellPos Next(CellPos cell) const;

    int m_type = 0;  ///< the path's number
    bool m_isEnd = false;

private:
    Ref<Image> m_image;
    List<Sprite> headSprites, bodySprites, cornorSprites;
    List<Ref<Object>> jiantous;
    int m_direction = 0;
    CellPos m_end;
};

}  // namespace vireo
