/*
 * Keeps a mesh's vertex streams, index lists and bounds in step. Positions lead: another stream is
 * either empty or as long as the positions, and indices are checked against them, so SetVertices
 * comes first when a mesh is built. A setter that refuses its input returns before it changes
 * anything, and an accepted change raises version_, which tells the renderer to upload again.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {
namespace {

template <class T>
void DropIfMismatched(std::vector<T>& stream, std::size_t count, const std::string& mesh, const char* what) {
  if (stream.empty() || stream.size() == count) return;
  Log::Warning("Mesh \"" + mesh + "\": " + what + " no longer match the " + std::to_string(count) +
               " vertices; dropped");
  stream.clear();
}

// Tests a list before it is stored, so a refusal leaves the present stream alone. An empty list
// passes and clears the stream.
template <class T>
bool Matches(const std::vector<T>& stream, std::size_t count, const std::string& mesh, const char* what) {
  if (stream.empty() || stream.size() == count) return true;
  Log::Warning("Mesh \"" + mesh + "\": " + std::to_string(stream.size()) + " " + what + " for " +
               std::to_string(count) + " vertices; ignored");
  return false;
}

}  // namespace

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  // Length is the only test: four vertices replaced by four others keep the old normals until
  // SetNormals or RecalculateNormals runs.
  DropIfMismatched(normals_, vertices_.size(), Name(), "normals");
  DropIfMismatched(uv_, vertices_.size(), Name(), "texture coordinates");
  DropIfMismatched(boneWeights_, vertices_.size(), Name(), "bone weights");
  RecalculateBounds();
  ++version_;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  if (!Matches(normals, vertices_.size(), Name(), "normals")) return;
  normals_ = std::move(normals);
  ++version_;
}

void Mesh::SetUV(std::vector<Vector2> uv) {
  if (!Matches(uv, vertices_.size(), Name(), "texture coordinates")) return;
  uv_ = std::move(uv);
  ++version_;
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
  if (!Matches(weights, vertices_.size(), Name(), "bone weights")) return;
  boneWeights_ = std::move(weights);
  ++version_;
}

// Sums face vectors per index, then normalizes. Triangles that share an index blend, even across
// sub-meshes; vertices at one position with separate indices keep a hard edge.
void Mesh::RecalculateNormals() {
  std::vector<Vector3> normals(vertices_.size(), Vector3::Zero());
  for (const auto& indices : subMeshes_) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vector3 a = vertices_[indices[i]];
      const Vector3 b = vertices_[indices[i + 1]];
      const Vector3 c = vertices_[indices[i + 2]];
      // For (0,0,0), (1,0,0), (1,1,0) this gives (0,0,1), whose length is twice the triangle's
      // area of 0.5.
      const Vector3 face = Vector3::Cross(b - a, c - a);  // area-weighted
      for (std::size_t k = 0; k < 3; ++k)
        normals[indices[i + k]] += face;
    }
  }
  for (Vector3& n : normals)
    n = n.Normalized();
  normals_ = std::move(normals);
  ++version_;
}

void Mesh::SetSubMeshCount(int count) {
  // A negative count becomes 0, and shrinking discards the lists past the new end.
  subMeshes_.resize(static_cast<std::size_t>(std::max(count, 0)));
  ++version_;
}

std::span<const std::uint32_t> Mesh::Triangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= SubMeshCount()) return {};
  return subMeshes_[static_cast<std::size_t>(subMesh)];
}

bool Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
  if (subMesh < 0) {
    Log::Warning("Mesh \"" + Name() + "\": no sub-mesh " + std::to_string(subMesh));
    return false;
  }
  if (indices.size() % 3 != 0) {
    Log::Warning("Mesh \"" + Name() + "\": " + std::to_string(indices.size()) +
                 " indices are not whole triangles; sub-mesh " + std::to_string(subMesh) + " kept");
    return false;
  }
  const auto outside = std::find_if(indices.begin(), indices.end(),
                                    [&](std::uint32_t index) { return index >= vertices_.size(); });
  if (outside != indices.end()) {
    Log::Warning("Mesh \"" + Name() + "\": index " + std::to_string(*outside) + " past the " +
                 std::to_string(vertices_.size()) + " vertices; sub-mesh " + std::to_string(subMesh) +
                 " kept");
    return false;
  }
  // Grows only once the checks have passed. Setting sub-mesh 3 on a mesh with one makes four, with
  // 1 and 2 empty.
  if (subMesh >= SubMeshCount()) subMeshes_.resize(static_cast<std::size_t>(subMesh) + 1);
  subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
  ++version_;
  return true;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  // Starting from a real vertex keeps the origin out of the box: x from 1 to 3 gives center 2 and
  // extent 1.
  Vector3 low = vertices_.front();
  Vector3 high = low;
  for (const Vector3& v : vertices_) {
    low = Vector3::Min(low, v);
    high = Vector3::Max(high, v);
  }
  bounds_ = {(low + high) * 0.5f, (high - low) * 0.5f};
}

}  // namespace engine
