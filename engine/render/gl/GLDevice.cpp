/*
 * Draws frames with OpenGL from a list of meshes, a sun and a camera, plus batches of flat quads.
 * A frame starts with BeginFrame, goes on with DrawScene, SetPass with DrawMeshNow, and
 * DrawSprites as wanted, and closes with EndFrame, after which ReadPixels can copy the result out.
 * BeginFrame keeps the camera and light in State, so later draws can do without the list. Meshes,
 * textures and glyph pages are uploaded when first drawn and again when their version changes. The
 * methods share OpenGL's global state, so a change to what one leaves set can alter the next.
 */
#include "engine/render/gl/GLDevice.h"

// Must come before the include: without it the header declares only function pointer types, not
// the gl functions called below.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/font/GlyphAtlas.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// ---- programs ------------------------------------------------------------------------------------

constexpr const char* kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec4 vLightPosition;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUV = aUV;
  vLightPosition = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

// Wrapped sun light over a sky/ground ambient keeps the dark sides soft; the shadow takes away only
// part of the sun, and nine filtered taps of the shadow map blur its edge.
constexpr const char* kSurfaceFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vLightPosition;
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, end, amount
uniform vec4 uColor;
uniform int uLit;
uniform int uHasTexture;
uniform sampler2D uTexture;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform int uHasShadows;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

float Sunlit(vec3 n) {
  if (uHasShadows == 0) return 1.0;
  vec3 p = vLightPosition.xyz / vLightPosition.w * 0.5 + 0.5;
  if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
  float slope = 1.0 - clamp(dot(n, uToLight), 0.0, 1.0);
  float bias = 0.0008 + 0.0025 * slope;
  float sum = 0.0;
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y)
      sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * uShadowTexel * 1.5, p.z - bias));
  return sum / 9.0;
}

void main() {
  vec4 albedo = uColor;
  if (uHasTexture == 1) albedo *= texture(uTexture, vUV);
  if (uLit == 0) {
    fragColor = albedo;
    return;
  }
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
  float wrapped = max((dot(n, uToLight) + 0.3) / 1.3, 0.0);
  float sun = wrapped * mix(1.0 - uShadowStrength, 1.0, Sunlit(n));
  vec3 colour = albedo.rgb * (ambient + uLightColor * sun);
  float fog = smoothstep(uFog.x, uFog.y, distance(vWorld, uCamera)) * uFog.z;
  fragColor = vec4(mix(colour, uFogColor, fog), albedo.a);
}
)";

// ShadowPass multiplies the light and model matrices once per item, so a single uniform is enough
// here. Location 0 is the position in the layout that Upload sets; the normal and UV arrays stay
// enabled but unread.
constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightModelViewProjection;
void main() { gl_Position = uLightModelViewProjection * vec4(aPosition, 1.0); }
)";

// Empty because the shadow framebuffer has no colour buffer; the depth that rasterising writes is
// the whole result.
constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// A full-screen triangle: the clear colour at the top fading to a paler horizon.
constexpr const char* kSkyVertex = R"(#version 330 core
out float vHeight;
void main() {
  vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vHeight = corner.y * 0.5;
  gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// uHorizon and the surface shader's fog colour both come from Horizon(), so the two have to change
// together or fogged surfaces will stand out against the sky.
constexpr const char* kSkyFragment = R"(#version 330 core
in float vHeight;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() { fragColor = vec4(mix(uHorizon, uTop, smoothstep(0.0, 1.0, vHeight)), 1.0); }
)";

// Flat quads: the shape is per vertex, so rectangles, rounded boxes, glyphs and dots share a run.
constexpr const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aBox;  // offset from the centre, half size
layout(location = 4) in vec2 aShape;  // corner radius, shape
uniform mat4 uViewProjection;
out vec2 vUV;
out vec4 vColor;
out vec4 vBox;
flat out vec2 vShape;
void main() {
  vUV = aUV;
  vColor = aColor;
  vBox = aBox;
  vShape = aShape;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// vShape.y picks how a quad is filled: 0 plain colour, 1 texture times colour, 2 coverage from the
// red channel (glyphs), 3 a round dot that fades from 0.6 of its radius, 4 a rounded box. The box
// uses a signed distance, negative inside, with a fade one unit wide. With half size (50, 20) and
// radius 8, the point (50, 0) gives q = (8, -12) and d = 8 + 0 - 8 = 0, so alpha is halved on the
// edge; the corner (50, 20) gives d of about 3.3 and vanishes.
constexpr const char* kSpriteFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
in vec4 vBox;
flat in vec2 vShape;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  int shape = int(vShape.y + 0.5);
  vec4 colour = vColor;
  // Plain rectangles (panels, backdrops) are most of the pixels: they take the short way.
  if (shape == 0) {
    fragColor = colour;
    return;
  }
  if (shape == 1) {
    colour *= texture(uTexture, vUV);
  } else if (shape == 2) {
    colour.a *= texture(uTexture, vUV).r;
  } else if (shape == 3) {
    float d = length(vUV * 2.0 - 1.0);
    colour.a *= 1.0 - smoothstep(0.6, 1.0, d);
  } else if (shape == 4) {
    vec2 q = abs(vBox.xy) - vBox.zw + vec2(vShape.x);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.x;
    colour.a *= clamp(0.5 - d, 0.0, 1.0);
  }
  fragColor = colour;
}
)";

// Returns 0 on failure, which GL never uses as a shader name, so callers can test the result
// directly. `name` serves only the log.
GLuint Compile(GLenum kind, const char* source, const char* name) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  // Zero-filled so that log.data() is a terminated string even if the driver writes nothing; a
  // longer log is cut to fit.
  std::array<char, 2048> log{};
  glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  Log::Error(std::string("GL: the ") + name + " shader does not compile: " + log.data());
  glDeleteShader(shader);
  return 0;
}

// Both stages are compiled before either is checked, so one run logs the errors of both. The
// result is a program the caller must delete, or 0.
GLuint Link(const char* vertex, const char* fragment, const char* name) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
  if (!vs || !fs) {
    // One of the two may be 0 here; glDeleteShader ignores 0.
    glDeleteShader(vs);
    glDeleteShader(fs);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // The shaders are still attached, so this only marks them; GL frees them when the program itself
  // is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return program;
  std::array<char, 2048> log{};
  glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
  Log::Error(std::string("GL: the ") + name + " program does not link: " + log.data());
  glDeleteProgram(program);
  return 0;
}

// The surface program with its uniform locations. The locations hold no value until Locate has
// run, which needs `id` to be a linked program.
struct SurfaceProgram {
  GLuint id = 0;
  GLint camera, fogColor, fog, model, normalMatrix, viewProjection, lightViewProjection, color, lit,
      hasTexture, texture, toLight, lightColor, sky, ground, hasShadows, shadowStrength, shadowTexel,
      shadowMap;

  void Locate() {
    // A name that is misspelt, or that the shader compiler removed as unused, gives -1, and
    // setting a uniform at -1 is silently ignored. A renamed uniform therefore shows up as a wrong
    // picture, not as an error.
    auto at = [this](const char* name) { return glGetUniformLocation(id, name); };
    camera = at("uCamera");
    fogColor = at("uFogColor");
    fog = at("uFog");
    model = at("uModel");
    normalMatrix = at("uNormalMatrix");
    viewProjection = at("uViewProjection");
    lightViewProjection = at("uLightViewProjection");
    color = at("uColor");
    lit = at("uLit");
    hasTexture = at("uHasTexture");
    texture = at("uTexture");
    toLight = at("uToLight");
    lightColor = at("uLightColor");
    sky = at("uSky");
    ground = at("uGround");
    hasShadows = at("uHasShadows");
    shadowStrength = at("uShadowStrength");
    shadowTexel = at("uShadowTexel");
    shadowMap = at("uShadowMap");
  }
};

// The inverse transpose of the model's upper 3x3, so normals stay square to non-uniformly scaled faces.
std::array<float, 9> NormalMatrix(const Matrix4x4& model) {
  // With a scale of 2 along x this gives 0.5 along x, tilting normals the opposite way from the
  // surface. Lengths change too, which is why the fragment shader normalises.
  const Matrix4x4 m = model.Inverse().Transpose();
  // The first index runs fastest, so each three values form one column, the order
  // glUniformMatrix3fv expects when its transpose flag is GL_FALSE. The fourth row and column are
  // dropped, and translation with them.
  return {m(0, 0), m(1, 0), m(2, 0), m(0, 1), m(1, 1), m(2, 1), m(0, 2), m(1, 2), m(2, 2)};
}

// ---- uploaded resources ----------------------------------------------------------------------------

struct GpuMesh {
  std::weak_ptr<LifeToken> life;  // the mesh's; a dead one frees the buffers
  std::uint32_t version = 0;
  GLuint vao = 0, vbo = 0, ebo = 0;
  // Counted in indices, not bytes; DrawIndexed converts. Entry i here and in counts describes
  // sub-mesh i.
  std::vector<GLsizei> offsets;  // first index of each sub-mesh
  std::vector<GLsizei> counts;

  // There is no destructor, so this has to be called before an entry is erased or its buffers
  // leak. Deleting the name 0 does nothing, and the names are zeroed afterwards, so calling it
  // twice is harmless and a later Upload makes new buffers.
  void Free() {
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ebo);
    vao = vbo = ebo = 0;
  }
};

// The texture counterpart of GpuMesh. An `id` of 0 means nothing has been uploaded yet.
struct GpuTexture {
  std::weak_ptr<LifeToken> life;
  std::uint32_t version = 0;
  GLuint id = 0;
};

// Copies a mesh into GPU buffers, reusing the existing buffer names when there are any, so a
// changed mesh keeps its VAO. Vertices become eight floats each (position, normal, UV), and the
// sub-meshes' indices are joined into one index buffer.
void Upload(const Mesh& mesh, GpuMesh& gpu) {
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ebo);
  }
  const auto vertices = mesh.Vertices();
  const auto normals = mesh.Normals();
  const auto uv = mesh.UV();
  std::vector<float> interleaved;
  interleaved.reserve(vertices.size() * 8);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // Normals and UVs may be shorter than the vertex array: the rest get an upward normal and UV
    // (0, 0), so every vertex still fills its eight floats and the stride holds.
    const Vector3 n = i < normals.size() ? normals[i] : Vector3::Up();
    const Vector2 t = i < uv.size() ? uv[i] : Vector2();
    interleaved.insert(interleaved.end(),
                       {vertices[i].x, vertices[i].y, vertices[i].z, n.x, n.y, n.z, t.x, t.y});
  }
  std::vector<std::uint32_t> indices;
  gpu.offsets.clear();
  gpu.counts.clear();
  for (int s = 0; s < mesh.SubMeshCount(); ++s) {
    const auto triangles = mesh.Triangles(s);
    // The start is noted before the triangles are appended: sub-meshes of 36 and 6 indices get
    // offsets 0 and 36. The indices need no rebasing, as all sub-meshes share one vertex buffer.
    gpu.offsets.push_back(static_cast<GLsizei>(indices.size()));
    gpu.counts.push_back(static_cast<GLsizei>(triangles.size()));
    indices.insert(indices.end(), triangles.begin(), triangles.end());
  }
  // The VAO is bound first because it records the index buffer binding and the attribute pointers
  // made below; DrawIndexed then binds nothing else.
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
               interleaved.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  // Eight floats are 32 bytes: the position starts at byte 0, the normal at 12 and the UV at 24.
  // Locations 0 to 2 must match the layout lines in the surface and depth shaders.
  constexpr GLsizei kStride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(6 * sizeof(float)));
  // Unbound so that a later index buffer binding cannot change this mesh's VAO.
  glBindVertexArray(0);
  // Recorded with the token, so that Resident can tell whether this copy still belongs to the mesh
  // and is current.
  gpu.version = mesh.Version();
  gpu.life = mesh.Token();
}

// ---- render targets ---------------------------------------------------------------------------------

struct Target {
  int width = 0, height = 0, samples = 0;
  GLuint drawFbo = 0, color = 0, depth = 0;  // where the frame is drawn (multisampled when samples > 1)
  GLuint resolveFbo = 0, resolveColor = 0;   // the single-sampled copy that is read back

  void Free() {
    glDeleteFramebuffers(1, &drawFbo);
    glDeleteFramebuffers(1, &resolveFbo);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
    glDeleteRenderbuffers(1, &resolveColor);
    *this = Target{};
  }

  // Replaces whatever was there with buffers of the given size and returns whether GL accepts
  // them. It leaves one of the new framebuffers bound, so the caller has to bind the one it wants.
  bool Make(int w, int h, int s) {
    Free();
    width = w;
    height = h;
    // A count of 1 or less becomes 0, which the multisample storage calls below treat as ordinary
    // storage. Colour and depth must use the same count or the framebuffer is incomplete.
    samples = s > 1 ? s : 0;
    glGenFramebuffers(1, &drawFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
    if (samples == 0) return true;
    glGenFramebuffers(1, &resolveFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
    glGenRenderbuffers(1, &resolveColor);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColor);
    // Same size and format as the multisampled colour buffer, so the blit in EndFrame can resolve
    // one into the other.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }

  // Without multisampling there is no resolve buffer and the drawn one is read directly.
  GLuint ReadFbo() const { return resolveFbo ? resolveFbo : drawFbo; }
};

// The sky's colour at the horizon: the clear colour, paler. Distant surfaces fade into it.
Color Horizon(Color sky) {
  // Each channel moves 45% of the way to white: 0.2 becomes 0.2 + 0.8 * 0.45 = 0.56, and 1 stays
  // 1.
  constexpr float kPaler = 0.45f;
  return {sky.r + (1 - sky.r) * kPaler, sky.g + (1 - sky.g) * kPaler, sky.b + (1 - sky.b) * kPaler, 1};
}

}  // namespace

// Holds the GL objects and what the calls of one frame share. Its destructor and methods call GL
// directly, so the context that made the objects must be current whenever they run.
struct GLDevice::State {
  GLDeviceOptions options;
  SurfaceProgram surface;
  GLuint depthProgram = 0;
  GLint depthMvp = -1;
  GLuint skyProgram = 0;
  GLint skyTop = -1, skyHorizon = -1;
  GLuint spriteProgram = 0;
  GLint spriteViewProjection = -1, spriteTexture = -1;
  GLuint spriteVao = 0, spriteVbo = 0;
  GLuint whiteTexture = 0;  // bound for runs with no texture, so every sampler reads something
  struct GlyphPage {
    GLuint id = 0;
    std::uint64_t version = ~0ull;
  };
  // Keyed by the page's address, so a page is recognised only while it stays at the same place in
  // memory.
  std::unordered_map<const AtlasPage*, GlyphPage> glyphPages;
  GLuint emptyVao = 0;  // the sky's triangle has no vertex data, but core profile draws need a VAO
  GLuint shadowFbo = 0, shadowMap = 0;
  Target target;
  // Keyed by instance id; the life token in each entry tells Sweep when the object has gone.
  std::unordered_map<InstanceId, GpuMesh> meshes;
  std::unordered_map<InstanceId, GpuTexture> textures;
  int frame = 0;
  int width = 0, height = 0;
  bool framebufferReady = false;
  // The frame's view and sun, for the immediate draws after the scene.
  DrawList frameSetup;
  // Set by SetPass and read by DrawMeshNow. It is a plain pointer that owns nothing, so the
  // material must outlive the draws made with it; BeginFrame clears it.
  const Material* passMaterial = nullptr;

  // Also runs on a half-built State when Build fails in Create. Names never generated are still 0,
  // which the glDelete calls ignore.
  ~State() {
    for (auto& [id, mesh] : meshes)
      mesh.Free();
    for (auto& [id, texture] : textures)
      glDeleteTextures(1, &texture.id);
    target.Free();
    glDeleteFramebuffers(1, &shadowFbo);
    glDeleteTextures(1, &shadowMap);
    glDeleteVertexArrays(1, &emptyVao);
    for (auto& [page, texture] : glyphPages)
      glDeleteTextures(1, &texture.id);
    glDeleteTextures(1, &whiteTexture);
    glDeleteVertexArrays(1, &spriteVao);
    glDeleteBuffers(1, &spriteVbo);
    glDeleteProgram(spriteProgram);
    glDeleteProgram(surface.id);
    glDeleteProgram(depthProgram);
    glDeleteProgram(skyProgram);
  }

  // Makes what lasts for the device's life: four programs, the sprite buffers and the shadow map.
  // `options` must be set beforehand, because the shadow map's size comes from it. Returns false,
  // with the cause logged, if a program or the shadow framebuffer fails.
  bool Build() {
    surface.id = Link(kSurfaceVertex, kSurfaceFragment, "surface");
    depthProgram = Link(kDepthVertex, kDepthFragment, "shadow depth");
    skyProgram = Link(kSkyVertex, kSkyFragment, "sky");
    spriteProgram = Link(kSpriteVertex, kSpriteFragment, "sprite");
    // Checked only after all four links, so every failing program is logged at once.
    if (!surface.id || !depthProgram || !skyProgram || !spriteProgram) return false;
    spriteViewProjection = glGetUniformLocation(spriteProgram, "uViewProjection");
    spriteTexture = glGetUniformLocation(spriteProgram, "uTexture");
    BuildSprites();
    surface.Locate();
    depthMvp = glGetUniformLocation(depthProgram, "uLightModelViewProjection");
    skyTop = glGetUniformLocation(skyProgram, "uTop");
    skyHorizon = glGetUniformLocation(skyProgram, "uHorizon");
    glGenVertexArrays(1, &emptyVao);

    // ShadowPass and BindSurface repeat this expression for the viewport and the texel size. All
    // three must agree, or the map is partly filled or its blur is spaced wrongly.
    const int size = std::max(options.shadowMapSize, 16);
    glGenTextures(1, &shadowMap);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    // Null data only reserves the storage; ShadowPass fills it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup compare a depth with the stored one instead of returning it, as
    // sampler2DShadow requires. GL_LEQUAL gives 1, lit, when the surface is no farther from the
    // light than the nearest caster.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
    // With no colour attachment, drawing and reading of colour are turned off. Both settings
    // belong to the bound framebuffer, so they must be made while shadowFbo is bound, and they
    // last.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) Log::Error("GL: the shadow map framebuffer is incomplete");
    return complete;
  }

  // Sets up one vertex array for all sprite batches. The attribute pointers remember spriteVbo, so
  // DrawSprites can refill that buffer without describing the layout again.
  void BuildSprites() {
    glGenVertexArrays(1, &spriteVao);
    glGenBuffers(1, &spriteVbo);
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
    constexpr GLsizei kStride = sizeof(SpriteVertex);
    // The component counts have to match both SpriteVertex and the sprite shader's inputs: each
    // attribute reads that many consecutive floats, starting at the named member.
    auto attribute = [](GLuint index, GLint size, std::size_t offset) {
      glEnableVertexAttribArray(index);
      glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, offsetof(SpriteVertex, x));
    attribute(1, 2, offsetof(SpriteVertex, u));
    attribute(2, 4, offsetof(SpriteVertex, r));
    attribute(3, 4, offsetof(SpriteVertex, localX));
    attribute(4, 2, offsetof(SpriteVertex, radius));
    glBindVertexArray(0);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // A texture's default minifying filter expects mipmaps; with a single level it would count as
    // incomplete, so a filter without mipmaps is set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }

  // A glyph page as a one-channel texture, uploaded again only when the atlas changed it.
  GLuint Resident(const AtlasPage& page) {
    GlyphPage& gpu = glyphPages[&page];
    if (gpu.id && gpu.version == page.version) return gpu.id;
    if (!gpu.id) glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    // Rows are one byte a pixel and packed tightly, while GL assumes by default that rows start on
    // 4-byte boundaries. A page 6 pixels wide would be read as 8 bytes a row and come out sheared.
    // The default of 4 is restored after the upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.width, page.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 page.pixels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gpu.version = page.version;
    return gpu.id;
  }

  // Framebuffer 0 is the window's own.
  GLuint FrameFbo() const { return options.offscreen ? target.drawFbo : 0; }

  // Uploads the mesh if needed and returns its cached copy. The pointer stays good while other
  // meshes are added, since unordered_map does not move its elements, but not past a Sweep that
  // erases the entry.
  GpuMesh* Resident(const Mesh& mesh) {
    GpuMesh& gpu = meshes[mesh.GetInstanceID()];
    // A new entry has an empty token, which counts as expired, so a first use always uploads.
    if (gpu.version != mesh.Version() || gpu.life.expired()) Upload(mesh, gpu);
    return &gpu;
  }

  // Returns the texture's GL name, uploading first if needed. Only an upload binds it, so callers
  // bind the result themselves. An upload also replaces the binding of the active unit, so unit 0
  // must be active or the shadow map on unit 1 is displaced.
  GLuint Resident(const Texture2D& texture) {
    GpuTexture& gpu = textures[texture.GetInstanceID()];
    if (gpu.id && gpu.version == texture.Version() && !gpu.life.expired()) return gpu.id;
    if (!gpu.id) glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.RawData().data());
    // Only level 0 is uploaded, so the minifying filter must be one that needs no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gpu.version = texture.Version();
    gpu.life = texture.Token();
    return gpu.id;
  }

  // Meshes and textures whose objects are gone give their memory back, a few times a second.
  void Sweep() {
    // Runs on every 30th frame: twice a second at 60 frames a second.
    if (++frame % 30 != 0) return;
    // A token that can still be locked is not proof of life, since something else may hold it; its
    // `alive` flag decides.
    auto dead = [](const std::weak_ptr<LifeToken>& life) {
      const std::shared_ptr<LifeToken> token = life.lock();
      return !token || !token->alive;
    };
    for (auto it = meshes.begin(); it != meshes.end();) {
      if (!dead(it->second.life)) {
        ++it;
        continue;
      }
      it->second.Free();
      // erase returns the next entry, so the loop steps forward by itself only when it keeps one.
      it = meshes.erase(it);
    }
    for (auto it = textures.begin(); it != textures.end();) {
      if (!dead(it->second.life)) {
        ++it;
        continue;
      }
      glDeleteTextures(1, &it->second.id);
      it = textures.erase(it);
    }
  }

  // Renders the depth of the opaque shadow casters as the sun sees them. Transparent items cast no
  // shadow. It leaves its own framebuffer and viewport set, so DrawScene sets both again
  // afterwards.
  void ShadowPass(const DrawList& list) {
    // The map then keeps old contents, but uHasShadows is 0 as well and the surface shader does
    // not read it.
    if (!list.hasShadows) return;
    const int size = std::max(options.shadowMapSize, 16);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glViewport(0, 0, size, size);
    glDepthMask(GL_TRUE);  // a clear honours the write mask
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Both sides of a face cast a shadow, so open meshes work and mirrored items need no change of
    // winding.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more on steep faces. Together with the shader's
    // bias this stops a surface from shadowing itself in stripes; too much would detach shadows
    // from their casters.
    glPolygonOffset(1.5f, 3.0f);
    glUseProgram(depthProgram);
    for (const DrawItem& item : list.opaque) {
      if (!item.castShadows) continue;
      GpuMesh* gpu = Resident(*item.mesh);
      const Matrix4x4 mvp = list.lightViewProjection * item.model;
      glUniformMatrix4fv(depthMvp, 1, GL_FALSE, mvp.m);
      DrawIndexed(*gpu, item.subMesh);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  static void DrawIndexed(const GpuMesh& gpu, int subMesh) {
    // A negative index turns into a huge unsigned value, so this one test rejects both ends of the
    // range; an empty sub-mesh is skipped too.
    const auto s = static_cast<std::size_t>(subMesh);
    if (s >= gpu.counts.size() || gpu.counts[s] == 0) return;
    glBindVertexArray(gpu.vao);
    // The last argument is a byte offset into the bound index buffer: an offset of 36 indices is
    // byte 144.
    glDrawElements(
        GL_TRIANGLES, gpu.counts[s], GL_UNSIGNED_INT,
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(gpu.offsets[s]) * sizeof(std::uint32_t)));
  }

  // Selects the surface program and sets what stays the same for a whole list: camera, fog, sun
  // and shadow map. DrawSurface adds the values of each object and relies on this having run since
  // another program was last in use.
  void BindSurface(const DrawList& list) {
    glUseProgram(surface.id);
    glUniformMatrix4fv(surface.viewProjection, 1, GL_FALSE, list.camera.viewProjection.m);
    glUniformMatrix4fv(surface.lightViewProjection, 1, GL_FALSE, list.lightViewProjection.m);
    const Vector3 eye = list.camera.position;
    glUniform3f(surface.camera, eye.x, eye.y, eye.z);
    const Color horizon = Horizon(list.camera.clearColor);
    glUniform3f(surface.fogColor, horizon.r, horizon.g, horizon.b);
    // smoothstep is undefined when its edges meet, so the end is kept at least 0.01 past the
    // start: 50 and 50 become 50 and 50.01.
    glUniform3f(surface.fog, list.light.fogStart, std::max(list.light.fogEnd, list.light.fogStart + 0.01f),
                list.light.fogAmount);
    // The light's direction is the way its rays travel; the shader wants the way back to the sun.
    const Vector3 toLight = -list.light.direction.Normalized();
    glUniform3f(surface.toLight, toLight.x, toLight.y, toLight.z);
    const Color sun = list.light.color;
    const float k = list.light.intensity;
    glUniform3f(surface.lightColor, sun.r * k, sun.g * k, sun.b * k);
    glUniform3f(surface.sky, list.light.skyColor.r, list.light.skyColor.g, list.light.skyColor.b);
    glUniform3f(surface.ground, list.light.groundColor.r, list.light.groundColor.g, list.light.groundColor.b);
    glUniform1i(surface.hasShadows, list.hasShadows ? 1 : 0);
    glUniform1f(surface.shadowStrength, list.light.shadowStrength);
    // A 2048 map gives about 0.00049, one texel in texture coordinates. The shader spaces its nine
    // taps 1.5 of these apart.
    const float texel = 1.0f / static_cast<float>(std::max(options.shadowMapSize, 16));
    glUniform2f(surface.shadowTexel, texel, texel);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    // The two samplers have different types, and GL refuses to draw when such samplers share a
    // unit. Both are therefore given their own, even without shadows.
    glUniform1i(surface.shadowMap, 1);
    glUniform1i(surface.texture, 0);
    // Unit 0 is left active because DrawSurface binds the main texture to whichever unit is
    // active.
    glActiveTexture(GL_TEXTURE0);
  }

  // Draws one sub-mesh with the program BindSurface prepared. The colour and shader come as
  // arguments and only the texture from the material; the depth, blend and culling modes are the
  // caller's business.
  void DrawSurface(const Mesh& mesh, int subMesh, const Material& material, const Shader* shader, Color color,
                   const Matrix4x4& model, bool mirrored) {
    GpuMesh* gpu = Resident(mesh);
    // Mirroring reverses the winding on screen, so the front is swapped with it. This matters even
    // with culling off, since the fragment shader flips the normal when gl_FrontFacing is false.
    glFrontFace(mirrored ? GL_CCW : GL_CW);  // world space is left-handed: outward faces wind clockwise
    glUniformMatrix4fv(surface.model, 1, GL_FALSE, model.m);
    const std::array<float, 9> normal = NormalMatrix(model);
    glUniformMatrix3fv(surface.normalMatrix, 1, GL_FALSE, normal.data());
    glUniform4f(surface.color, color.r, color.g, color.b, color.a);
    // Reads as (!shader || IsLit()) ? 1 : 0, so a surface with no shader is lit.
    glUniform1i(surface.lit, !shader || shader->IsLit() ? 1 : 0);
    const Texture2D* texture = material.MainTexture();
    glUniform1i(surface.hasTexture, texture ? 1 : 0);
    // Without a texture the previous one stays bound, but uHasTexture is 0 and the shader leaves
    // it alone.
    if (texture) glBindTexture(GL_TEXTURE_2D, Resident(*texture));
    DrawIndexed(*gpu, subMesh);
  }

  // Fills the frame behind everything else, so it must come after the clear and before any other
  // draw. It leaves depth testing and depth writes off; ShadowPass and DrawScene turn on what they
  // need. With no camera the cleared colour remains.
  void Sky(const DrawList& list) {
    if (!list.hasCamera) return;
    const Color top = list.camera.clearColor;
    const Color horizon = Horizon(top);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glUseProgram(skyProgram);
    glUniform3f(skyTop, top.r, top.g, top.b);
    glUniform3f(skyHorizon, horizon.r, horizon.g, horizon.b);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
};

// Needs a current GL context. Returns nullptr when Build fails, and the State made so far then
// frees its own objects.
std::unique_ptr<GLDevice> GLDevice::Create(GLDeviceOptions options) {
  auto state = std::make_unique<State>();
  // Before Build, which sizes the shadow map from the options.
  state->options = options;
  if (!state->Build()) return nullptr;
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  Log::Info(std::string("GL: ") + (renderer ? renderer : "?") + ", " + (version ? version : "?") +
            (options.offscreen ? ", offscreen" : ""));
  return std::unique_ptr<GLDevice>(new GLDevice(std::move(state)));
}

GLDevice::GLDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defined here, where State is complete, because unique_ptr must know the type to delete it.
GLDevice::~GLDevice() = default;

// Starts a frame: fits the offscreen target to the size, frees what dead objects left, saves the
// view for later draws, then clears and paints the sky. The other drawing calls depend on the size
// and flags set here.
void GLDevice::BeginFrame(int width, int height, const DrawList& list) {
  State& s = *state_;
  // At least 1 pixel each way, so a window shrunk to nothing still gives valid storage and a
  // projection that does not divide by zero.
  s.width = std::max(width, 1);
  s.height = std::max(height, 1);
  s.framebufferReady = true;
  // The target is rebuilt only when the size changes; a window needs no target of its own.
  if (s.options.offscreen && (s.target.width != s.width || s.target.height != s.height)) {
    s.framebufferReady = s.target.Make(s.width, s.height, s.options.samples);
    if (!s.framebufferReady) Log::Error("GL: the offscreen framebuffer is incomplete; nothing drawn");
  }
  s.Sweep();
  // Copies the camera and light but not the draw items, so the list need not outlive this call.
  s.frameSetup.hasCamera = list.hasCamera;
  s.frameSetup.camera = list.camera;
  s.frameSetup.light = list.light;
  s.frameSetup.hasShadows = false;  // the shadow map is only made when the scene is drawn
  s.passMaterial = nullptr;

  glBindFramebuffer(GL_FRAMEBUFFER, s.FrameFbo());
  glViewport(0, 0, s.width, s.height);
  const Color clear = list.hasCamera ? list.camera.clearColor : Color::Black();
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  s.Sky(list);
}

// Draws the whole list: shadow map first, because the surfaces read it, then opaque items, then
// transparent ones over them.
void GLDevice::DrawScene(const DrawList& list) {
  State& s = *state_;
  if (!s.framebufferReady || !list.hasCamera) return;
  s.ShadowPass(list);
  // From here on immediate draws are shadowed as well; those made before DrawScene in the same
  // frame are not.
  s.frameSetup.hasShadows = list.hasShadows;
  s.frameSetup.lightViewProjection = list.lightViewProjection;

  glBindFramebuffer(GL_FRAMEBUFFER, s.FrameFbo());
  glViewport(0, 0, s.width, s.height);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  s.BindSurface(list);
  for (const DrawItem& item : list.opaque)
    s.DrawSurface(*item.mesh, item.subMesh, *item.material, item.shader, item.color, item.model,
                  item.mirrored);

  // See-through surfaces: blended, both sides, and without hiding what is drawn after them.
  glEnable(GL_BLEND);
  // Alpha has its own factors so that the frame stays opaque: drawing alpha 0.5 over 1 gives 0.5 +
  // 1 * 0.5 = 1. With the colour factors it would be 0.5 * 0.5 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  // Drawn in list order with no sorting here; blending makes the order visible.
  for (const DrawItem& item : list.transparent)
    s.DrawSurface(*item.mesh, item.subMesh, *item.material, item.shader, item.color, item.model,
                  item.mirrored);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// Only remembers the material; GL is not touched until DrawMeshNow. A pass other than 0 returns
// false and leaves the earlier material in place.
bool GLDevice::SetPass(const Material& material, int pass) {
  if (pass != 0) return false;
  state_->passMaterial = &material;
  return true;
}

// Draws one mesh at once with the material from SetPass and the view saved by BeginFrame. It does
// nothing before a successful SetPass in this frame or without a camera. The mesh receives shadows
// but casts none, as the shadow map is already made.
void GLDevice::DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix, int subMesh) {
  State& s = *state_;
  if (!s.framebufferReady || !s.passMaterial || !s.frameSetup.hasCamera) return;
  const Material& material = *s.passMaterial;
  glBindFramebuffer(GL_FRAMEBUFFER, s.FrameFbo());
  glViewport(0, 0, s.width, s.height);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // Unlike DrawScene's transparent items, a blended mesh here keeps back-face culling on.
  const bool blended = material.IsTransparent();
  if (blended) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  // Set again on each call, because a sprite batch in between may have switched programs.
  s.BindSurface(s.frameSetup);
  // A scale of (-1, 1, 1) has determinant -1 and turns the winding over.
  const bool mirrored = matrix.Determinant() < 0;
  s.DrawSurface(mesh, subMesh, material, material.GetShader(), material.MainColor(), matrix, mirrored);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// Uploads a batch's vertices once and draws its runs in order, changing only texture and blending
// between them. World batches use the frame's camera and are hidden by nearer surfaces; the others
// lie flat over the picture, later runs on top.
void GLDevice::DrawSprites(const SpriteBatch& batch) {
  State& s = *state_;
  if (!s.framebufferReady || batch.Empty()) return;
  const bool world = batch.space == SpriteSpace::World;
  if (world && !s.frameSetup.hasCamera) return;
  glBindFramebuffer(GL_FRAMEBUFFER, s.FrameFbo());
  glViewport(0, 0, s.width, s.height);
  // Quads show from both sides, so their winding does not matter.
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  if (world) {
    glEnable(GL_DEPTH_TEST);
    // Accepts equal depth, so a sprite lying exactly on a surface can still show.
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glEnable(GL_BLEND);
  glUseProgram(s.spriteProgram);
  const Matrix4x4 projection =
      world ? s.frameSetup.camera.viewProjection
            : Matrix4x4::Ortho(0, static_cast<float>(s.width), 0, static_cast<float>(s.height), -1, 1);
  glUniformMatrix4fv(s.spriteViewProjection, 1, GL_FALSE, projection.m);
  glUniform1i(s.spriteTexture, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(s.spriteVao);
  glBindBuffer(GL_ARRAY_BUFFER, s.spriteVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(SpriteVertex)),
               batch.vertices.data(), GL_STREAM_DRAW);
  for (const SpriteRun& run : batch.runs) {
    GLuint texture = s.whiteTexture;
    if (run.texture) texture = s.Resident(*run.texture);
    // Glyphs win if a run has both. The vertices' own shape value decides how the bound texture is
    // read, if at all.
    if (run.glyphs) texture = s.Resident(*run.glyphs);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (run.blend == SpriteBlend::Additive) {
      // Adds the sprite's light to the colour behind it; the zero and one factors leave the stored
      // alpha as it was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // ShadowPass and DrawMeshNow do not set the depth function themselves, so the usual one is put
  // back here.
  glDepthFunc(GL_LESS);
}

// Finishes the picture but does not present it; showing a window's back buffer is left to the
// caller.
void GLDevice::EndFrame() {
  State& s = *state_;
  if (s.options.offscreen && s.framebufferReady && s.target.resolveFbo) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.target.drawFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.target.resolveFbo);
    // Averages the samples of each pixel. A multisampled blit needs source and destination of
    // equal size.
    glBlitFramebuffer(0, 0, s.width, s.height, 0, 0, s.width, s.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Hands the queued commands to the driver without waiting for them to finish.
  glFlush();
}

// Copies the finished frame into `out`, top row first. With multisampling it reads the resolved
// copy, so EndFrame must have run; for a window it reads the back buffer, so it belongs before the
// swap. On a GL error it returns false, though `out` has already been resized.
bool GLDevice::ReadPixels(Bitmap& out) {
  State& s = *state_;
  if (!s.framebufferReady || s.width <= 0) return false;
  while (glGetError() != GL_NO_ERROR) {
  }  // earlier errors are not this read's
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.options.offscreen ? s.target.ReadFbo() : 0);
  if (!s.options.offscreen) glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  out.width = s.width;
  out.height = s.height;
  out.rgba.resize(static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height) * 4);
  glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
  // GL's rows start at the bottom; an image's at the top.
  const std::size_t row = static_cast<std::size_t>(s.width) * 4;
  // Swaps rows from both ends towards the middle: with 5 rows, 0 with 4 and 1 with 3, while row 2
  // stays put.
  for (int y = 0; y < s.height / 2; ++y) {
    std::swap_ranges(out.rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                     out.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     out.rgba.begin() + static_cast<std::ptrdiff_t>((s.height - 1 - y) * row));
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
