/*
 * Checks how a culture is found by name, how the environment picks the current one, and how a
 * change of it reaches number formatting. The current culture and the environment variables belong
 * to the whole process, so the tests change them through scoped objects that put the old state
 * back.
 */
#include "engine/text/Culture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/text/NumberFormatter.h"
#include "support/ScopedCulture.h"

namespace {

using engine::Culture;

// Sets (or clears, for nullptr) an environment variable for the life of the object.
class ScopedEnv {
 public:
  // The old value is copied into a string before the variable changes, because the pointer from
  // getenv may not survive a setenv or unsetenv.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // A variable that was not set before is removed again, not left behind as an empty one.
  ~ScopedEnv() {
    if (previous_) {
      ::setenv(name_.c_str(), previous_->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

TEST(Culture, FindsCulturesByCultureOrLocaleName) {
  struct Case {
    const char* name;
    const char* expected;  // nullptr when unknown
  };
  // Case, an underscore, an encoding and a modifier do not matter: "fr_FR.UTF-8@euro" finds fr-FR.
  // A bare language finds one chosen region, so "pt" gives pt-BR, while "C" finds nothing.
  const Case cases[] = {
      {"de-DE", "de-DE"}, {"de_DE.UTF-8", "de-DE"}, {"DE_de", "de-DE"}, {"fr_FR.UTF-8@euro", "fr-FR"},
      {"en", "en-US"},    {"pt", "pt-BR"},          {"", ""},           {"nl_NL", nullptr},
      {"xx", nullptr},    {"C", nullptr},
  };
  for (const Case& c : cases) {
    const Culture* culture = Culture::Find(c.name);
    if (!c.expected) {
      EXPECT_EQ(culture, nullptr) << c.name;
    } else {
      ASSERT_NE(culture, nullptr) << c.name;
      EXPECT_EQ(culture->Name(), c.expected) << c.name;
    }
  }
}

TEST(Culture, TheProcessLocaleChoosesTheCurrentCulture) {
  struct Case {
    const char* all;
    const char* numeric;
    const char* lang;
    const char* expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, "de_DE.UTF-8", "de-DE"},
      {nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "fr-FR"},
      {"ru_RU.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "ru-RU"},
      {nullptr, nullptr, "C.UTF-8", ""},
      {nullptr, nullptr, "POSIX", ""},
      {nullptr, nullptr, "nl_NL.UTF-8", ""},
      {nullptr, nullptr, nullptr, ""},
      {"", nullptr, "en_GB.UTF-8", "en-GB"},  // an empty variable is no setting
  };
  for (const Case& c : cases) {
    // All three variables are set or cleared in each round, so the machine's own locale cannot
    // leak in. LC_ALL wins over LC_NUMERIC, which wins over LANG.
    ScopedEnv all("LC_ALL", c.all);
    ScopedEnv numeric("LC_NUMERIC", c.numeric);
    ScopedEnv lang("LANG", c.lang);
    EXPECT_EQ(Culture::FromEnvironment().Name(), c.expected) << (c.lang ? c.lang : "(none)");
  }
  ScopedEnv lang("LANG", "de_DE.UTF-8");
  ScopedEnv all("LC_ALL", nullptr);
  ScopedEnv numeric("LC_NUMERIC", nullptr);
  tapfit_test::ScopedCulture restore{Culture::Invariant()};
  // Must follow the variables above: it drops the culture that was set, so that Current is chosen
  // from the environment again.
  Culture::ResetCurrent();
  EXPECT_EQ(Culture::Current().Name(), "de-DE");
  EXPECT_EQ(engine::NumberFormatter::ToString(1.5), "1,5");
}

TEST(Culture, SetCurrentByNameOrValue) {
  tapfit_test::ScopedCulture restore{Culture::Invariant()};
  EXPECT_TRUE(Culture::SetCurrent("tr-TR"));
  EXPECT_EQ(Culture::Current().Name(), "tr-TR");
  // A name that is not known returns false and leaves the culture set before in force.
  EXPECT_FALSE(Culture::SetCurrent("xx-XX"));
  EXPECT_EQ(Culture::Current().Name(), "tr-TR");
  engine::NumberFormatInfo numbers;
  numbers.decimalSeparator = "'";
  // A culture need not be one that Find knows. This one differs in its separator, so 2.5 is
  // written "2'5".
  Culture::SetCurrent(Culture("custom", numbers, engine::DateTimeFormatInfo{}));
  EXPECT_EQ(engine::NumberFormatter::ToString(2.5), "2'5");
}

TEST(Culture, InvariantConventions) {
  const Culture& invariant = Culture::Invariant();
  EXPECT_EQ(invariant.Name(), "");
  EXPECT_EQ(invariant.NumberFormat().decimalSeparator, ".");
  EXPECT_EQ(invariant.NumberFormat().groupSeparator, ",");
  EXPECT_EQ(invariant.NumberFormat().negativeSign, "-");
  EXPECT_EQ(invariant.NumberFormat().positiveInfinitySymbol, "Infinity");
  EXPECT_EQ(invariant.DateTimeFormat().shortDatePattern, "MM/dd/yyyy");
  EXPECT_EQ(invariant.DateTimeFormat().longTimePattern, "HH:mm:ss");
  EXPECT_EQ(Culture::TrueString, "True");
}

}  // namespace
