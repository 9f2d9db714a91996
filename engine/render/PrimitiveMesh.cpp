/*
 * Generates each primitive from formulas into a Builder, which collects vertices and indices and
 * hands them to a Mesh as sub-mesh 0. Round shapes go through Grid, which samples a surface
 * function over u and v; flat faces are added corner by corner or by Cap. Triangle settles the
 * winding from the normals, so vertices need their final normals before they are joined.
 */
#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr int kSegments = 32;  // around the Y axis
// Keep this even: the capsule splits it in half and needs a row exactly on the equator.
constexpr int kRings = 16;     // pole to pole on a sphere

struct Builder {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<std::uint32_t> indices;

  // Returns the new vertex's index, which Triangle and Quad take.
  std::uint32_t Add(Vector3 p, Vector3 n, Vector2 t) {
    positions.push_back(p);
    normals.push_back(n);
    uv.push_back(t);
    return static_cast<std::uint32_t>(positions.size() - 1);
  }
  // Winds the triangle to face along its vertices' normals, so no shape has to get the order right.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3 face = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
    const Vector3 normal = normals[a] + normals[b] + normals[c];
    // The plane's first triangle has edges (1,0,0) and (1,0,1), whose cross product is (0,-1,0).
    // Against normals of +Y the dot product is negative, so b and c swap.
    if (Vector3::Dot(face, normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
  }
  // Corners go around the edge, in either direction; the split runs along a to c.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // A grid of (rows + 1) x (kSegments + 1) vertices from `point(u, v)`, u around, v along.
  template <class Point>
  void Grid(int rows, Point&& point) {
    // Indices are offset by what the builder already holds, so several parts can share one mesh.
    const auto first = static_cast<std::uint32_t>(positions.size());
    for (int row = 0; row <= rows; ++row) {
      // The last column repeats the first one's position with u = 1 instead of 0; without it the
      // final strip would run the texture backwards.
      for (int seg = 0; seg <= kSegments; ++seg) {
        const float u = static_cast<float>(seg) / kSegments;
        const float v = static_cast<float>(row) / static_cast<float>(rows);
        const auto [p, n] = point(u, v);
        Add(p, n, {u, v});
      }
    }
    const std::uint32_t stride = kSegments + 1;
    for (int row = 0; row < rows; ++row) {
      for (int seg = 0; seg < kSegments; ++seg) {
        // With first = 0, row 1 and segment 2 give 33 + 2 = 35, so the quad is 35, 36, 69, 68.
        const std::uint32_t i =
            first + static_cast<std::uint32_t>(row) * stride + static_cast<std::uint32_t>(seg);
        Quad(i, i + 1, i + stride + 1, i + stride);
      }
    }
  }
  // A flat disc of radius 0.5 at height y facing `up` (+1 or -1).
  void Cap(float y, float up) {
    // The cap has its own rim vertices rather than the side's, because its normals point along Y
    // and the edge must stay sharp.
    const std::uint32_t center = Add({0, y, 0}, {0, up, 0}, {0.5f, 0.5f});
    const auto first = static_cast<std::uint32_t>(positions.size());
    for (int seg = 0; seg <= kSegments; ++seg) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(seg) / kSegments;
      const float x = std::cos(angle) * 0.5f;
      const float z = std::sin(angle) * 0.5f;
      Add({x, y, z}, {0, up, 0}, {x + 0.5f, z + 0.5f});
    }
    for (std::uint32_t seg = 0; seg < kSegments; ++seg)
      Triangle(center, first + seg, first + seg + 1);
  }

  // Moves the lists out, so a builder finishes once. Positions go first, since the mesh checks the
  // other lists against their count.
  std::unique_ptr<Mesh> Finish(const char* name) {
    auto mesh = std::make_unique<Mesh>(name);
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(indices), 0);
    return mesh;
  }
};

struct Surface {
  Vector3 position;
  Vector3 normal;
};

// A point on a sphere of radius 0.5 at latitude v (0 bottom, 1 top) and longitude u, lifted by `lift`.
Surface SpherePoint(float u, float v, float lift) {
  const float theta = 2 * std::numbers::pi_v<float> * u;
  // v = 0, 0.5 and 1 give -90, 0 and 90 degrees. At the poles a whole row meets in one point, so
  // one triangle of each quad there has practically no area.
  const float phi = std::numbers::pi_v<float> * (v - 0.5f);
  const Vector3 n{std::cos(phi) * std::cos(theta), std::sin(phi), std::cos(phi) * std::sin(theta)};
  return {n * 0.5f + Vector3(0, lift, 0), n};
}

std::unique_ptr<Mesh> MakeBox() {
  Builder b;
  const std::array<Vector3, 6> normals{Vector3::Right(), Vector3::Left(),    Vector3::Up(),
                                       Vector3::Down(),  Vector3::Forward(), Vector3::Back()};
  // Each face gets its own four vertices, 24 in all, so normals are not shared across edges.
  for (const Vector3& n : normals) {
    // Two axes across the face, so the four corners are n/2 +- s/2 +- t/2.
    const Vector3 s = std::abs(n.y) > 0.5f ? Vector3::Right() : Vector3::Up();
    const Vector3 t = Vector3::Cross(n, s);
    const Vector3 c = n * 0.5f;
    const std::uint32_t i0 = b.Add(c - s * 0.5f - t * 0.5f, n, {0, 0});
    const std::uint32_t i1 = b.Add(c + s * 0.5f - t * 0.5f, n, {1, 0});
    const std::uint32_t i2 = b.Add(c + s * 0.5f + t * 0.5f, n, {1, 1});
    const std::uint32_t i3 = b.Add(c - s * 0.5f + t * 0.5f, n, {0, 1});
    b.Quad(i0, i1, i2, i3);
  }
  return b.Finish("Box");
}

std::unique_ptr<Mesh> MakeSphere() {
  Builder b;
  b.Grid(kRings, [](float u, float v) { return SpherePoint(u, v, 0); });
  return b.Finish("Sphere");
}

std::unique_ptr<Mesh> MakeCylinder() {
  Builder b;
  // One row is enough because the side is straight: v from 0 to 1 maps to y from -1 to 1.
  b.Grid(1, [](float u, float v) {
    const float theta = 2 * std::numbers::pi_v<float> * u;
    const Vector3 n{std::cos(theta), 0, std::sin(theta)};
    return Surface{n * 0.5f + Vector3(0, v * 2 - 1, 0), n};
  });
  b.Cap(1, 1);
  b.Cap(-1, -1);
  return b.Finish("Cylinder");
}

std::unique_ptr<Mesh> MakeCapsule() {
  Builder b;
  // Lower half-sphere, the straight part, upper half-sphere: one grid whose rows step through all three.
  constexpr int kHalf = kRings / 2;
  b.Grid(kRings + 1, [](float u, float v) {
    // Rounding recovers the whole row number from v, which may be slightly off after the division.
    const int row = static_cast<int>(std::lround(v * (kRings + 1)));
    // Rows 8 and 9 both lie on the equator, at y = -0.5 and 0.5, and the strip between them is the
    // straight part. Row 17 reaches latitude 1 at y = 1.
    if (row <= kHalf) return SpherePoint(u, static_cast<float>(row) / kRings, -0.5f);
    return SpherePoint(u, static_cast<float>(row - 1) / kRings, 0.5f);
  });
  return b.Finish("Capsule");
}

std::unique_ptr<Mesh> MakePlane() {
  Builder b;
  const Vector3 n = Vector3::Up();
  const std::uint32_t i0 = b.Add({-0.5f, 0, -0.5f}, n, {0, 0});
  const std::uint32_t i1 = b.Add({0.5f, 0, -0.5f}, n, {1, 0});
  const std::uint32_t i2 = b.Add({0.5f, 0, 0.5f}, n, {1, 1});
  const std::uint32_t i3 = b.Add({-0.5f, 0, 0.5f}, n, {0, 1});
  b.Quad(i0, i1, i2, i3);
  return b.Finish("Plane");
}

}  // namespace

std::unique_ptr<Mesh> BuildPrimitiveMesh(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Box:
      return MakeBox();
    case PrimitiveType::Sphere:
      return MakeSphere();
    case PrimitiveType::Cylinder:
      return MakeCylinder();
    case PrimitiveType::Capsule:
      return MakeCapsule();
    case PrimitiveType::Plane:
      return MakePlane();
  }
  // Reached only by a value outside the enum, which gets a box rather than no mesh.
  return MakeBox();
}

}  // namespace engine
