#pragma once
// The colour of a 3D text mesh.

#include "devmenu/colors/detail/SingleColorAccess.h"
#include "engine/render/TextMesh.h"

namespace tapfit {

class TextMeshColorAccess
    : public SingleColorAccess<engine::TextMesh, engine::TextMesh, &engine::TextMesh::GetColor,
                               &engine::TextMesh::SetColor> {};

}  // namespace tapfit
