/*
 * Checks the static PlayerPrefs calls in two states: unbound, where the calls tried here throw,
 * and bound, where they act on the PreferenceStore handed to SetStore. The binding is shared by
 * the whole process, so the second test clears it before its store is destroyed, and the first
 * relies on finding it null.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "engine/base/Errors.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/TempFolder.h"

namespace engine {
namespace {

TEST(PlayerPrefsTest, WithoutABoundStoreEveryCallThrows) {
  ASSERT_EQ(PlayerPrefs::Store(), nullptr);
  EXPECT_THROW(PlayerPrefs::SetInt("k", 1), InvalidOperationError);
  EXPECT_THROW(PlayerPrefs::GetString("k"), InvalidOperationError);
  EXPECT_THROW(PlayerPrefs::Save(), InvalidOperationError);
}

TEST(PlayerPrefsTest, ForwardsToTheBoundStore) {
  prefstest::TempFolder folder;
  const auto file = folder / "prefs.sqlite";
  {
    PreferenceStore store(file);
    PlayerPrefs::SetStore(&store);
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "ana");
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    // Read from the store itself, so a PlayerPrefs that merely kept values of its own would fail
    // here.
    EXPECT_EQ(store.GetInt("level"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "ana");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(store.HasUnflushedChanges());
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    store.DeleteAll();  // keep the file as saved
    PlayerPrefs::SetStore(nullptr);
  }
  EXPECT_EQ(PlayerPrefs::Store(), nullptr);
}

}  // namespace
}  // namespace engine
