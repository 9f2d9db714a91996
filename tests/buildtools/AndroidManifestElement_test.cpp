// Filling manifest entries: digits-only keys become escapes in the caller's array, so the next entry
// given the same array reuses them as they are.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildtools/AndroidBuildSettings.h"
#include "buildtools/AndroidManifestElement.h"
#include "engine/base/Errors.h"
#include "support/EngineTest.h"

namespace {

using tapfit::AndroidBuildSettings;
using tapfit::AndroidManifestElement;
using tapfit::AndroidManifestParent;

class AndroidManifestElementTest : public testsupport::EngineTest {};

TEST_F(AndroidManifestElementTest, FillsPlaceholdersEscapingDigitsOnlyValues) {
  const struct {
    std::vector<std::string> values;
    const char* format;
    const char* content;
  } cases[] = {
      {{"123", "abc"}, "{0}/{1}", "\\u0031\\u0032\\u0033/abc"},
      {{"42"}, "id={0}", "id=\\u0034\\u0032"},
      {{"12a", "-1"}, "{0} {1}", "12a -1"},  // not digits only: as they are
      {{"", "x"}, "[{0}]{1}", "[]x"},        // an empty value counts as digits only: no escapes
      {{"7", "8"}, "{0}", "\\u0037"},        // spare values are fine
  };
  for (const auto& c : cases) {
    AndroidManifestElement element(AndroidManifestParent::Application, c.format);
    std::vector<std::string> values = c.values;
    element.SetValues(values);
    EXPECT_EQ(element.Content(), c.content) << c.format;
  }
}

TEST_F(AndroidManifestElementTest, TheSharedArrayCarriesTheEscapesToTheNextElement) {
  AndroidBuildSettings settings;
  settings.SetAndroidManifestElements({{AndroidManifestParent::Application, "<a v=\"{0}\"/>"},
                                       {AndroidManifestParent::Manifest, "<b v=\"{0}\" w=\"{1}\"/>"}});
  std::vector<std::string> keys = {"90", "web"};
  settings.SetKeysToManifest(keys);

  EXPECT_EQ(keys, (std::vector<std::string>{"\\u0039\\u0030", "web"}));
  // The second element met the escaped text, not digits any more, and used it unchanged.
  EXPECT_EQ(settings.AndroidManifestElements()[0].Content(), "<a v=\"\\u0039\\u0030\"/>");
  EXPECT_EQ(settings.AndroidManifestElements()[1].Content(), "<b v=\"\\u0039\\u0030\" w=\"web\"/>");
}

TEST_F(AndroidManifestElementTest, EmptyValuesChangeNothingAndMissingValuesAreAFormatError) {
  AndroidManifestElement element(AndroidManifestParent::Manifest, "<c v=\"{0}\"/>");
  std::vector<std::string> none;
  element.SetValues(none);
  EXPECT_EQ(element.Content(), "<c v=\"{0}\"/>");  // the format while nothing is filled
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Info, "Values is null"));

  AndroidManifestElement two(AndroidManifestParent::Manifest, "{0}{1}");
  std::vector<std::string> one = {"a"};
  EXPECT_THROW(two.SetValues(one), engine::FormatError);
}

}  // namespace
