/*
 * Checks that a Guid keeps its value between text, bytes and Variant. A single sample, kText, is
 * the reference for parsing its different spellings and also serves the formatting, ordering and
 * Variant checks. Malformed input is tried through both entry points: TryParse reports failure by
 * its result, Parse by throwing FormatError.
 */
#include "engine/time/Guid.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/base/Errors.h"
#include "engine/reflect/Variant.h"

namespace {

using engine::Guid;

constexpr const char* kText = "0f8fad5b-d9cb-469f-a165-70867728950e";

TEST(Guid, ParsesEveryAcceptedForm) {
  const Guid expected = Guid::Parse(kText);
  EXPECT_EQ(expected.ToBytes()[0], 0x0f);
  EXPECT_EQ(expected.ToBytes()[15], 0x0e);
  for (const char* text :
       {"0f8fad5b-d9cb-469f-a165-70867728950e", "0F8FAD5B-D9CB-469F-A165-70867728950E",
        "0f8fad5bd9cb469fa16570867728950e", "{0f8fad5b-d9cb-469f-a165-70867728950e}",
        "(0f8fad5b-d9cb-469f-a165-70867728950e)", "  0f8fad5b-d9cb-469f-a165-70867728950e\n"}) {
    Guid parsed;
    EXPECT_TRUE(Guid::TryParse(text, parsed)) << text;
    EXPECT_EQ(parsed, expected) << text;
  }
}

TEST(Guid, RejectsMalformedText) {
  for (const char* text : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469f-a165-70867728950e0",
                           "0f8fad5b-d9cb-469f-a165-70867728950g", "0f8fad5bd-9cb-469f-a165-70867728950e",
                           "{0f8fad5b-d9cb-469f-a165-70867728950e)", "{0f8fad5bd9cb469fa16570867728950e}",
                           "0f8fad5b d9cb 469f a165 70867728950e"}) {
    // Starts from a non-empty value, so the IsEmpty check proves that a failed TryParse clears its
    // output instead of leaving it alone.
    Guid parsed = Guid::NewGuid();
    EXPECT_FALSE(Guid::TryParse(text, parsed)) << text;
    EXPECT_TRUE(parsed.IsEmpty());
    EXPECT_THROW(Guid::Parse(text), engine::FormatError) << text;
  }
}

TEST(Guid, FormatsInLowercase) {
  const Guid guid = Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
  EXPECT_EQ(guid.ToString(), kText);
  EXPECT_EQ(guid.ToString("D"), kText);
  EXPECT_EQ(guid.ToString("N"), "0f8fad5bd9cb469fa16570867728950e");
  EXPECT_EQ(guid.ToString("B"), "{0f8fad5b-d9cb-469f-a165-70867728950e}");
  EXPECT_EQ(guid.ToString("P"), "(0f8fad5b-d9cb-469f-a165-70867728950e)");
  EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
  EXPECT_THROW(guid.ToString("X"), engine::FormatError);
  EXPECT_THROW(guid.ToString("DD"), engine::FormatError);
}

TEST(Guid, NewGuidsAreVersionFourAndDistinct) {
  std::unordered_set<Guid> seen;
  for (int i = 0; i < 100; ++i) {
    const Guid guid = Guid::NewGuid();
    const std::string text = guid.ToString();
    // Index 14 opens the third group and holds the version digit. Index 19 opens the fourth, whose
    // top two bits are the variant 10, so only 8, 9, a or b can stand there.
    EXPECT_EQ(text[14], '4') << text;
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
    EXPECT_TRUE(seen.insert(guid).second) << text;
    EXPECT_EQ(Guid::Parse(text), guid);
  }
}

TEST(Guid, OrdersByItsText) {
  // The last byte alone would order this pair the other way, ff against 00, so the bytes before it
  // must be compared first.
  EXPECT_LT(Guid::Parse("00000000-0000-0000-0000-0000000000ff"),
            Guid::Parse("00000000-0000-0000-0000-000000000100"));
  // Fails if the leading byte is compared as signed, where 80 would be negative.
  EXPECT_LT(Guid::Parse("7fffffff-0000-0000-0000-000000000000"),
            Guid::Parse("80000000-0000-0000-0000-000000000000"));
  EXPECT_LT(Guid::Empty(), Guid::Parse(kText));
  const engine::Variant value = engine::Variant::From(Guid::Parse(kText));
  ASSERT_NE(value.TryGet<Guid>(), nullptr);
  EXPECT_EQ(*value.TryGet<Guid>(), Guid::Parse(kText));
}

}  // namespace
