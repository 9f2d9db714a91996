#pragma once
// A culture: the number and date-time conventions of a language and region, by name ("de-DE").
// Formatting and parsing take one explicitly or use the current culture.
//
// The conventions come from a small built-in table (en-US, en-GB, de-DE, fr-FR, ru-RU, es-ES, it-IT,
// pt-BR, ja-JP, zh-CN, tr-TR) rather than the C library's locale database, which is often not
// installed. The current culture starts as the one named by the process locale (LC_ALL, then
// LC_NUMERIC, then LANG: "de_DE.UTF-8" is de-DE); an unset, "C", "POSIX" or unknown locale gives the
// invariant culture. A locale naming only a language ("de") takes that language's first culture in
// the table.

#include <string>
#include <string_view>

#include "engine/text/DateTimeFormatInfo.h"
#include "engine/text/NumberFormatInfo.h"

namespace engine {

class Culture {
 public:
  Culture(std::string name, NumberFormatInfo numberFormat, DateTimeFormatInfo dateTimeFormat);

  // "" for the invariant culture.
  const std::string& Name() const { return name_; }
  const NumberFormatInfo& NumberFormat() const { return numberFormat_; }
  const DateTimeFormatInfo& DateTimeFormat() const { return dateTimeFormat_; }

  // Texts of booleans, the same in every culture.
  static constexpr std::string_view TrueString = "True";
  static constexpr std::string_view FalseString = "False";

  // Decimal point '.', group ',', sign '-', "NaN", "Infinity", "-Infinity"; short date "MM/dd/yyyy",
  // long time "HH:mm:ss".
  static const Culture& Invariant();
  // Safe to read from any thread; the reference stays valid for the life of the process.
  static const Culture& Current();
  // A culture that is not one of the built-in ones is copied, and the copy kept.
  static void SetCurrent(const Culture& culture);
  // False, leaving the current culture as it is, when no culture of that name is known.
  static bool SetCurrent(std::string_view name);
  // Back to the culture of the process locale, read again from the environment.
  static void ResetCurrent();

  // A culture of the table by name, "de-DE" or "de_DE" (case-insensitive; a POSIX locale suffix such
  // as ".UTF-8" or "@euro" is ignored; "" is the invariant culture); nullptr when unknown.
  static const Culture* Find(std::string_view name);
  // The culture of a POSIX locale name, the invariant culture when there is none.
  static const Culture& FromLocaleName(std::string_view locale);
  // The culture of the process locale (see above).
  static const Culture& FromEnvironment();

 private:
  std::string name_;
  NumberFormatInfo numberFormat_;
  DateTimeFormatInfo dateTimeFormat_;
};

}  // namespace engine
