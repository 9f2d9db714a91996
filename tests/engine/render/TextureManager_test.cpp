/*
 * Writes small image files into a temporary folder, loads them through TextureManager::LoadTexture
 * and checks the texture that comes back. Good files must keep their size, name and row order. Bad
 * ones must still yield a texture, the placeholder, together with a logged error that names the
 * path and the reason. The good files are made from TwoBands and compared through ExpectNear, with
 * a tolerance that depends on the format.
 */
#include "engine/render/TextureManager.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using engine::Color32;
using engine::TextureManager;

// Width and height differ, so swapping them would be noticed. Each band is 16 by 16 pixels, a
// multiple of the 8 by 8 blocks JPEG works in, so the edge between the colours does not cut
// through a block.
constexpr int kWidth = 16;
constexpr int kHeight = 32;
constexpr Color32 kTop{220, 40, 30, 255};
constexpr Color32 kBottom{30, 60, 200, 255};

// Top half one colour, bottom half another, in blocks a JPEG keeps flat; rows top first, as files are.
std::vector<std::uint8_t> TwoBands() {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < kHeight; ++y) {
    const Color32 c = y < kHeight / 2 ? kTop : kBottom;
    for (int x = 0; x < kWidth; ++x)
      rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
  }
  return rgba;
}

// Alpha gets no tolerance: JPEG stores none, so its textures must come back fully opaque, as the
// two colours are.
void ExpectNear(Color32 actual, Color32 expected, int tolerance) {
  EXPECT_LE(std::abs(actual.r - expected.r), tolerance);
  EXPECT_LE(std::abs(actual.g - expected.g), tolerance);
  EXPECT_LE(std::abs(actual.b - expected.b), tolerance);
  EXPECT_EQ(actual.a, expected.a);
}

class TextureManagerTest : public testsupport::EngineTest {
 protected:
  testsupport::TempFolder folder;
};

TEST_F(TextureManagerTest, PngAndJpegFilesDecodeAtTheirSizeWithTheirTopRowOnTop) {
  const std::vector<std::uint8_t> pixels = TwoBands();
  const std::string png = folder.PathText() + "/bands.png";
  const std::string jpeg = folder.PathText() + "/bands.jpg";
  // The last argument is the length of a row in bytes, 16 * 4 = 64. In the JPEG call below, the
  // last argument is the quality instead.
  ASSERT_TRUE(stbi_write_png(png.c_str(), kWidth, kHeight, 4, pixels.data(), kWidth * 4));
  ASSERT_TRUE(stbi_write_jpg(jpeg.c_str(), kWidth, kHeight, 4, pixels.data(), 95));

  struct Case {
    std::string path;
    int tolerance;  // JPEG is lossy
  };
  // The same PNG is loaded by plain path and by file URL, and both must give exact colours.
  const std::vector<Case> cases = {{png, 0}, {"file://" + png, 0}, {jpeg, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::unique_ptr<engine::Texture2D> texture = TextureManager::LoadTexture(c.path, false);
    ASSERT_TRUE(texture);
    // The name is that of the file, without folder or extension.
    EXPECT_EQ(texture->Name(), "bands");
    EXPECT_EQ(texture->Width(), kWidth);
    EXPECT_EQ(texture->Height(), kHeight);
    // Textures keep the bottom row first.
    ExpectNear(texture->GetPixel(3, kHeight - 1), kTop, c.tolerance);
    // Row 0 of the texture is the last row of the file, so it shows the bottom colour. Rows loaded
    // without turning them over would swap the two bands.
    ExpectNear(texture->GetPixel(12, 0), kBottom, c.tolerance);
  }
  EXPECT_EQ(LogSink().Count(engine::LogType::Error), 0u);
}

TEST_F(TextureManagerTest, AFileThatIsMissingOrNoImageLeavesThePlaceholderAndSaysWhy) {
  struct Case {
    std::string file;
    // An empty string is different from none: it writes a file of zero length, which has its own
    // error message.
    std::optional<std::string> content;  // none: the file is not written
    std::string logged;
  };
  using namespace std::string_literals;
  // The cut file has a PNG signature but ends within its first header. Its literal needs the s
  // suffix because it contains zero bytes, and a plain character pointer would end at the first of
  // them.
  const std::vector<Case> cases = {
      {"missing.png", std::nullopt, "cannot read"},
      {"folder.png", std::nullopt, "cannot read"},
      {"empty.png", "", "holds no image data"},
      {"text.png", "not an image at all", "is not a PNG or JPEG image"},
      {"cut.png", "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"s, "is not a PNG or JPEG image"},
  };
  // A folder with an image's name exists on disk but cannot be read as a file, so it must be
  // reported like a missing one.
  std::filesystem::create_directories(folder.Path() / "folder.png");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    if (c.content) folder.Write(c.file, *c.content);
    const std::string path = folder.PathText() + "/" + c.file;
    std::unique_ptr<engine::Texture2D> texture = TextureManager::LoadTexture(path, false);
    // Callers get a texture even on failure, so the size tells the placeholder apart, and the log
    // carries the reason.
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), TextureManager::PlaceholderSize);
    EXPECT_EQ(texture->Height(), TextureManager::PlaceholderSize);
    // The path is different for each case, so this error must come from the current file and not
    // from an earlier round.
    EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, path));
    EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, c.logged));
  }
}

}  // namespace
