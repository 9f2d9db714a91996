// The text typed in a frame: characters and editing keys in the order typed, for that frame only.

#include <gtest/gtest.h>

#include "engine/input/InputState.h"

namespace {

using engine::InputState;
using engine::KeyCode;

TEST(TextInputTest, TypedTextAndEditingKeysShowInOrderForOneFrame) {
  InputState input;
  input.TypeText("ab");
  input.PressTextKey(KeyCode::Backspace);
  input.TypeText("ç");
  input.PressTextKey(KeyCode::Backspace);  // a repeat of a key already pressed still counts
  input.BeginFrame();
  ASSERT_EQ(input.TextInputs().size(), 4u);
  EXPECT_EQ(input.TextInputs()[0].text, "ab");
  EXPECT_EQ(input.TextInputs()[1].key, KeyCode::Backspace);
  EXPECT_EQ(input.TextInputs()[3].key, KeyCode::Backspace);
  EXPECT_EQ(input.InputString(), "abç");

  input.ResetInputAxes();
  EXPECT_TRUE(input.TextInputs().empty());
  EXPECT_EQ(input.InputString(), "");

  input.BeginFrame();
  EXPECT_TRUE(input.TextInputs().empty()) << "typed text is not repeated in the next frame";
}

}  // namespace
