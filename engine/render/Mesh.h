#pragma once
// Triangles to draw: shared vertex streams (positions, normals, texture coordinates, optional bone
// weights) and one index list per sub-mesh, each sub-mesh drawn with the renderer's material of the same
// index. The renderer uploads a mesh once and again only after it changed (Version).
//
//   auto mesh = std::make_unique<Mesh>("Quad");
//   mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
//   mesh->SetTriangles({0, 1, 2}, 0);

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Up to four bones that move a vertex, by index into the skinned renderer's bone list.
struct BoneWeight {
  int boneIndex[4] = {0, 0, 0, 0};
  float weight[4] = {0, 0, 0, 0};
};

// An axis-aligned box in the mesh's own space.
struct MeshBounds {
  Vector3 center;
  Vector3 extents;  // half the size along each axis
};

class Mesh : public Object {
 public:
  Mesh() = default;
  explicit Mesh(std::string name) : Object(std::move(name)) {}

  std::span<const Vector3> Vertices() const { return vertices_; }
  std::span<const Vector3> Normals() const { return normals_; }
  std::span<const Vector2> UV() const { return uv_; }
  std::span<const BoneWeight> BoneWeights() const { return boneWeights_; }
  // Recomputes the bounds. Normals, texture coordinates and bone weights that no longer match the
  // vertex count are dropped (logged) rather than read past their end.
  void SetVertices(std::vector<Vector3> vertices);
  // Per vertex; a list of another length is logged and ignored.
  void SetNormals(std::vector<Vector3> normals);
  void SetUV(std::vector<Vector2> uv);
  void SetBoneWeights(std::vector<BoneWeight> weights);
  // Smooth normals from the triangles of every sub-mesh.
  void RecalculateNormals();

  int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void SetSubMeshCount(int count);
  // The indices of sub-mesh `subMesh`; empty for one out of range.
  std::span<const std::uint32_t> Triangles(int subMesh) const;
  // Three indices a triangle. Grows the sub-mesh list to reach `subMesh`. Indices past the vertex list
  // or a count that is not a multiple of three are logged and the sub-mesh left as it was.
  bool SetTriangles(std::vector<std::uint32_t> indices, int subMesh);

  const MeshBounds& Bounds() const { return bounds_; }
  // Bumped by every change; the renderer re-uploads when it differs from what it has.
  std::uint32_t Version() const { return version_; }

 private:
  void RecalculateBounds();

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<BoneWeight> boneWeights_;
  std::vector<std::vector<std::uint32_t>> subMeshes_;
  MeshBounds bounds_;
  std::uint32_t version_ = 1;
};

}  // namespace engine
