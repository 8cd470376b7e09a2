/*
 * Hands a cell's click to the running editor, with its column and row.
 */
#include "M3Editer/Chess.h"

#include "M3Editer/EditerScene.h"

namespace vireo {

DEFINE_COMPONENT(Chess)

void Chess::OnClick() {
    EditerScene::editer()->OnClick(x, y);
}

}  // namespace vireo
