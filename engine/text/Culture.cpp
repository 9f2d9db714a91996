/*
 * Holds the number and date conventions of a fixed set of locales, and the one culture that is
 * current for the whole process. The table of cultures is built on first use and stays unchanged,
 * so pointers into it can be handed out freely. Find() looks a name up in it, FromLocaleName()
 * adds the fallback to the invariant culture, and FromEnvironment() takes the name from
 * environment variables. The current culture starts from the environment; SetCurrent() replaces
 * it, passing the new one through Keep() first so that the stored pointer outlasts the caller's
 * object.
 */
#include "engine/text/Culture.h"

#include <atomic>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Filled by position: months run from January and days from Sunday in each table below. An array
// given too few names still compiles and ends in empty strings, so count the entries when adding a
// language.
struct Names {
  std::array<std::string, 12> months;
  std::array<std::string, 12> abbreviatedMonths;
  std::array<std::string, 7> days;
  std::array<std::string, 7> abbreviatedDays;
};

// BuildTable() fills this by position with nine strings per row. Swapping two fields here, or two
// strings in a row, still compiles but mixes up the patterns.
struct Patterns {
  const char* shortDate;
  const char* longDate;
  const char* shortTime;
  const char* longTime;
  const char* monthDay;
  const char* yearMonth;
  const char* dateSeparator;
  const char* am;
  const char* pm;
};

// Overrides four fields and leaves the rest at the defaults of NumberFormatInfo, the same defaults
// the invariant culture is made of.
NumberFormatInfo Numbers(const char* decimal, const char* group, int percentPositive, int percentNegative) {
  NumberFormatInfo info;
  info.decimalSeparator = decimal;
  info.groupSeparator = group;
  info.percentPositivePattern = percentPositive;
  info.percentNegativePattern = percentNegative;
  return info;
}

DateTimeFormatInfo Dates(const Patterns& patterns, const Names* names) {
  DateTimeFormatInfo info;
  info.shortDatePattern = patterns.shortDate;
  info.longDatePattern = patterns.longDate;
  info.shortTimePattern = patterns.shortTime;
  info.longTimePattern = patterns.longTime;
  info.monthDayPattern = patterns.monthDay;
  info.yearMonthPattern = patterns.yearMonth;
  info.dateSeparator = patterns.dateSeparator;
  info.amDesignator = patterns.am;
  info.pmDesignator = patterns.pm;
  // The English rows pass null and so keep the default names of DateTimeFormatInfo. Otherwise the
  // names are copied, and the result does not refer to the table it came from.
  if (names) {
    info.monthNames = names->months;
    info.abbreviatedMonthNames = names->abbreviatedMonths;
    info.dayNames = names->days;
    info.abbreviatedDayNames = names->abbreviatedDays;
  }
  return info;
}

// The dot belongs to the abbreviation, so a pattern that added one would print two. March, May,
// June and July stay whole and have none, so the short names differ in length.
const Names kGerman{
    {"Januar", "Februar", "M\u00e4rz", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
     "November", "Dezember"},
    {"Jan.", "Feb.", "M\u00e4rz", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."},
    {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
    {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."}};
// French writes months and days in lower case, as do Spanish, Italian and Portuguese below, so a
// long date that begins with the weekday begins with a small letter.
const Names kFrench{{"janvier", "f\u00e9vrier", "mars", "avril", "mai", "juin", "juillet", "ao\u00fbt",
                     "septembre", "octobre", "novembre", "d\u00e9cembre"},
                    {"janv.", "f\u00e9vr.", "mars", "avr.", "mai", "juin", "juil.", "ao\u00fbt", "sept.",
                     "oct.", "nov.", "d\u00e9c."},
                    {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
                    {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."}};
// The months are in the nominative, the form for a month that stands without a day.
const Names kRussian{
    {"\u044f\u043d\u0432\u0430\u0440\u044c", "\u0444\u0435\u0432\u0440\u0430\u043b\u044c",
     "\u043c\u0430\u0440\u0442", "\u0430\u043f\u0440\u0435\u043b\u044c", "\u043c\u0430\u0439",
     "\u0438\u044e\u043d\u044c", "\u0438\u044e\u043b\u044c", "\u0430\u0432\u0433\u0443\u0441\u0442",
     "\u0441\u0435\u043d\u0442\u044f\u0431\u0440\u044c", "\u043e\u043a\u0442\u044f\u0431\u0440\u044c",
     "\u043d\u043e\u044f\u0431\u0440\u044c", "\u0434\u0435\u043a\u0430\u0431\u0440\u044c"},
    {"\u044f\u043d\u0432.", "\u0444\u0435\u0432\u0440.", "\u043c\u0430\u0440\u0442", "\u0430\u043f\u0440.",
     "\u043c\u0430\u0439", "\u0438\u044e\u043d\u044c", "\u0438\u044e\u043b\u044c", "\u0430\u0432\u0433.",
     "\u0441\u0435\u043d\u0442.", "\u043e\u043a\u0442.", "\u043d\u043e\u044f\u0431.", "\u0434\u0435\u043a."},
    {"\u0432\u043e\u0441\u043a\u0440\u0435\u0441\u0435\u043d\u044c\u0435",
     "\u043f\u043e\u043d\u0435\u0434\u0435\u043b\u044c\u043d\u0438\u043a",
     "\u0432\u0442\u043e\u0440\u043d\u0438\u043a", "\u0441\u0440\u0435\u0434\u0430",
     "\u0447\u0435\u0442\u0432\u0435\u0440\u0433", "\u043f\u044f\u0442\u043d\u0438\u0446\u0430",
     "\u0441\u0443\u0431\u0431\u043e\u0442\u0430"},
    {"\u0412\u0441", "\u041f\u043d", "\u0412\u0442", "\u0421\u0440", "\u0427\u0442", "\u041f\u0442",
     "\u0421\u0431"}};
const std::array<std::string, 12> kRussianGenitive{"\u044f\u043d\u0432\u0430\u0440\u044f",
                                                   "\u0444\u0435\u0432\u0440\u0430\u043b\u044f",
                                                   "\u043c\u0430\u0440\u0442\u0430",
                                                   "\u0430\u043f\u0440\u0435\u043b\u044f",
                                                   "\u043c\u0430\u044f",
                                                   "\u0438\u044e\u043d\u044f",
                                                   "\u0438\u044e\u043b\u044f",
                                                   "\u0430\u0432\u0433\u0443\u0441\u0442\u0430",
                                                   "\u0441\u0435\u043d\u0442\u044f\u0431\u0440\u044f",
                                                   "\u043e\u043a\u0442\u044f\u0431\u0440\u044f",
                                                   "\u043d\u043e\u044f\u0431\u0440\u044f",
                                                   "\u0434\u0435\u043a\u0430\u0431\u0440\u044f"};
const Names kSpanish{{"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre",
                      "octubre", "noviembre", "diciembre"},
                     {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sept", "oct", "nov", "dic"},
                     {"domingo", "lunes", "martes", "mi\u00e9rcoles", "jueves", "viernes", "s\u00e1bado"},
                     {"dom", "lun", "mar", "mi\u00e9", "jue", "vie", "s\u00e1b"}};
const Names kItalian{
    {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre", "ottobre",
     "novembre", "dicembre"},
    {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"},
    {"domenica", "luned\u00ec", "marted\u00ec", "mercoled\u00ec", "gioved\u00ec", "venerd\u00ec", "sabato"},
    {"dom", "lun", "mar", "mer", "gio", "ven", "sab"}};
const Names kPortuguese{
    {"janeiro", "fevereiro", "mar\u00e7o", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro",
     "novembro", "dezembro"},
    {"jan.", "fev.", "mar.", "abr.", "mai.", "jun.", "jul.", "ago.", "set.", "out.", "nov.", "dez."},
    {"domingo", "segunda-feira", "ter\u00e7a-feira", "quarta-feira", "quinta-feira", "sexta-feira",
     "s\u00e1bado"},
    {"dom.", "seg.", "ter.", "qua.", "qui.", "sex.", "s\u00e1b."}};
// A month is its number followed by the month sign, so the full and the short list are the same.
// Each short day is the first character of the full one.
const Names kJapanese{{"1\u6708", "2\u6708", "3\u6708", "4\u6708", "5\u6708", "6\u6708", "7\u6708", "8\u6708",
                       "9\u6708", "10\u6708", "11\u6708", "12\u6708"},
                      {"1\u6708", "2\u6708", "3\u6708", "4\u6708", "5\u6708", "6\u6708", "7\u6708", "8\u6708",
                       "9\u6708", "10\u6708", "11\u6708", "12\u6708"},
                      {"\u65e5\u66dc\u65e5", "\u6708\u66dc\u65e5", "\u706b\u66dc\u65e5", "\u6c34\u66dc\u65e5",
                       "\u6728\u66dc\u65e5", "\u91d1\u66dc\u65e5", "\u571f\u66dc\u65e5"},
                      {"\u65e5", "\u6708", "\u706b", "\u6c34", "\u6728", "\u91d1", "\u571f"}};
const Names kChinese{{"\u4e00\u6708", "\u4e8c\u6708", "\u4e09\u6708", "\u56db\u6708", "\u4e94\u6708",
                      "\u516d\u6708", "\u4e03\u6708", "\u516b\u6708", "\u4e5d\u6708", "\u5341\u6708",
                      "\u5341\u4e00\u6708", "\u5341\u4e8c\u6708"},
                     {"1\u6708", "2\u6708", "3\u6708", "4\u6708", "5\u6708", "6\u6708", "7\u6708", "8\u6708",
                      "9\u6708", "10\u6708", "11\u6708", "12\u6708"},
                     {"\u661f\u671f\u65e5", "\u661f\u671f\u4e00", "\u661f\u671f\u4e8c", "\u661f\u671f\u4e09",
                      "\u661f\u671f\u56db", "\u661f\u671f\u4e94", "\u661f\u671f\u516d"},
                     {"\u5468\u65e5", "\u5468\u4e00", "\u5468\u4e8c", "\u5468\u4e09", "\u5468\u56db",
                      "\u5468\u4e94", "\u5468\u516d"}};
// The short days are not plain three-letter cuts, as some would collide: Pazar and Pazartesi
// become Paz and Pzt, Cuma and Cumartesi become Cum and Cmt.
const Names kTurkish{
    {"Ocak", "\u015eubat", "Mart", "Nisan", "May\u0131s", "Haziran", "Temmuz", "A\u011fustos", "Eyl\u00fcl",
     "Ekim", "Kas\u0131m", "Aral\u0131k"},
    {"Oca", "\u015eub", "Mar", "Nis", "May", "Haz", "Tem", "A\u011fu", "Eyl", "Eki", "Kas", "Ara"},
    {"Pazar", "Pazartesi", "Sal\u0131", "\u00c7ar\u015famba", "Per\u015fembe", "Cuma", "Cumartesi"},
    {"Paz", "Pzt", "Sal", "\u00c7ar", "Per", "Cum", "Cmt"}};

// Group separators that keep a number from being broken across lines. In UTF-8 this one takes
// three bytes and the next one two, so a group separator has to be handled as a string, not as a
// single char.
constexpr const char* kNarrowNoBreakSpace = "\u202f";
constexpr const char* kNoBreakSpace = "\u00a0";

// Row order matters where a language has several regions: Find() returns the first match for a
// bare language, so "en" means en-US because that row stands before en-GB.
std::vector<Culture> BuildTable() {
  std::vector<Culture> table;
  table.emplace_back("en-US", Numbers(".", ",", 1, 1),
                     Dates({"M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm tt", "h:mm:ss tt", "MMMM d", "MMMM yyyy",
                            "/", "AM", "PM"},
                           nullptr));
  table.emplace_back(
      "en-GB", Numbers(".", ",", 1, 1),
      Dates({"dd/MM/yyyy", "dddd, d MMMM yyyy", "HH:mm", "HH:mm:ss", "d MMMM", "MMMM yyyy", "/", "am", "pm"},
            nullptr));
  table.emplace_back("de-DE", Numbers(",", ".", 0, 0),
                     Dates({"dd.MM.yyyy", "dddd, d. MMMM yyyy", "HH:mm", "HH:mm:ss", "d. MMMM", "MMMM yyyy",
                            ".", "AM", "PM"},
                           &kGerman));
  table.emplace_back(
      "fr-FR", Numbers(",", kNarrowNoBreakSpace, 0, 0),
      Dates({"dd/MM/yyyy", "dddd d MMMM yyyy", "HH:mm", "HH:mm:ss", "d MMMM", "MMMM yyyy", "/", "AM", "PM"},
            &kFrench));
  {
    // Built as a separate variable because Dates() does not set genitive month names; they are
    // added before the culture is made.
    DateTimeFormatInfo russian = Dates({"dd.MM.yyyy", "dddd, d MMMM yyyy '\u0433.'", "HH:mm", "HH:mm:ss",
                                        "d MMMM", "MMMM yyyy '\u0433.'", ".", "AM", "PM"},
                                       &kRussian);
    russian.monthGenitiveNames = kRussianGenitive;
    table.emplace_back("ru-RU", Numbers(",", kNoBreakSpace, 0, 0), std::move(russian));
  }
  // The quotes make 'de' literal text; bare, its d would be read as the day.
  table.emplace_back("es-ES", Numbers(",", ".", 0, 0),
                     Dates({"d/M/yyyy", "dddd, d 'de' MMMM 'de' yyyy", "H:mm", "H:mm:ss", "d 'de' MMMM",
                            "MMMM 'de' yyyy", "/", "a. m.", "p. m."},
                           &kSpanish));
  table.emplace_back(
      "it-IT", Numbers(",", ".", 0, 0),
      Dates({"dd/MM/yyyy", "dddd d MMMM yyyy", "HH:mm", "HH:mm:ss", "d MMMM", "MMMM yyyy", "/", "AM", "PM"},
            &kItalian));
  table.emplace_back("pt-BR", Numbers(",", ".", 1, 1),
                     Dates({"dd/MM/yyyy", "dddd, d 'de' MMMM 'de' yyyy", "HH:mm", "HH:mm:ss", "d 'de' MMMM",
                            "MMMM 'de' yyyy", "/", "AM", "PM"},
                           &kPortuguese));
  // The year, month and day signs need no quotes, as they are not pattern letters, unlike the d in
  // the Spanish 'de'.
  table.emplace_back("ja-JP", Numbers(".", ",", 1, 1),
                     Dates({"yyyy/MM/dd", "yyyy\u5e74M\u6708d\u65e5dddd", "H:mm", "H:mm:ss", "M\u6708d\u65e5",
                            "yyyy\u5e74M\u6708", "/", "\u5348\u524d", "\u5348\u5f8c"},
                           &kJapanese));
  table.emplace_back("zh-CN", Numbers(".", ",", 1, 1),
                     Dates({"yyyy/M/d", "yyyy\u5e74M\u6708d\u65e5dddd", "H:mm", "H:mm:ss", "M\u6708d\u65e5",
                            "yyyy\u5e74M\u6708", "/", "\u4e0a\u5348", "\u4e0b\u5348"},
                           &kChinese));
  // The weekday comes last in the long date. In the short date the day has no leading zero but the
  // month does, so the fifth of March starts with 5.03.
  table.emplace_back("tr-TR", Numbers(",", ".", 2, 2),
                     Dates({"d.MM.yyyy", "d MMMM yyyy dddd", "HH:mm", "HH:mm:ss", "d MMMM", "MMMM yyyy", ".",
                            "\u00d6\u00d6", "\u00d6S"},
                           &kTurkish));
  return table;
}

// Initialised once, even if several threads ask at the same time. Find() hands out addresses of
// its elements and Keep() compares them, so the vector must not grow after it is built: growth
// could move the elements.
const std::vector<Culture>& Table() {
  static const std::vector<Culture> table = BuildTable();
  return table;
}

// Changes ASCII letters only and, unlike std::tolower, does not depend on the C locale, so names
// match the same way whatever locale the process runs in.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// "de_DE.UTF-8@euro" -> "de-de".
std::string Normalise(std::string_view name) {
  // Without a dot or an at sign this is npos and substr takes the whole name, so "de-DE" needs no
  // separate case.
  const std::size_t end = name.find_first_of(".@");
  std::string out;
  for (char c : name.substr(0, end))
    out += c == '_' ? '-' : Lower(c);
  return out;
}

// The current culture is a pointer swapped atomically, to a culture that is never freed: the
// built-in ones, or a copy kept of any other. So a reference from Current() never dangles, even on a
// thread that formats while the main thread switches cultures.
std::atomic<const Culture*>& CurrentSlot() {
  // The environment is read on the first use of the slot, even when that use is SetCurrent().
  // Nothing called from here may ask for Current(), because re-entering the initialisation of a
  // static is undefined. FromEnvironment() returns the invariant culture or a table row, so the
  // result needs no Keep().
  static std::atomic<const Culture*> current{&Culture::FromEnvironment()};
  return current;
}

const Culture& Keep(const Culture& culture) {
  if (&culture == &Culture::Invariant()) return culture;
  // The test is by address, not by name: a caller's own copy of a built-in culture has its own
  // lifetime and must be kept like a custom one.
  for (const Culture& builtIn : Table()) {
    if (&builtIn == &culture) return culture;
  }
  static std::mutex mutex;
  // A deque leaves references to its elements valid when it grows at the end; a vector could move
  // them and leave the current pointer dangling.
  static std::deque<Culture> kept;  // grows only when a custom culture is made current
  std::lock_guard lock(mutex);
  return kept.emplace_back(culture);
}

}  // namespace

Culture::Culture(std::string name, NumberFormatInfo numberFormat, DateTimeFormatInfo dateTimeFormat)
    : name_(std::move(name)),
      numberFormat_(std::move(numberFormat)),
      dateTimeFormat_(std::move(dateTimeFormat)) {}

// The name is empty, matching Find(), which returns this object for an empty name. There must be
// just one, as Keep() recognises it by address.
const Culture& Culture::Invariant() {
  static const Culture invariant("", NumberFormatInfo{}, DateTimeFormatInfo{});
  return invariant;
}

const Culture& Culture::Current() {
  // Pairs with the release store in SetCurrent(): a thread that sees the new pointer also sees the
  // finished culture behind it.
  return *CurrentSlot().load(std::memory_order_acquire);
}

void Culture::SetCurrent(const Culture& culture) {
  // Keep() finishes before the store, so other threads never get a pointer to the caller's object,
  // which may be destroyed once this returns.
  CurrentSlot().store(&Keep(culture), std::memory_order_release);
}

// An unknown name returns false and leaves the current culture as it was. An empty name is not
// unknown: it selects the invariant culture.
bool Culture::SetCurrent(std::string_view name) {
  const Culture* culture = Find(name);
  if (!culture) return false;
  SetCurrent(*culture);
  return true;
}

// Reads the variables again instead of restoring the first choice, so a change made to them since
// then takes effect.
void Culture::ResetCurrent() {
  SetCurrent(FromEnvironment());
}

const Culture* Culture::Find(std::string_view name) {
  const std::string wanted = Normalise(name);
  if (wanted.empty()) return &Invariant();
  // Only a name without a region may match by language. "de" finds de-DE, but "de-AT" has no row
  // of its own and gives nullptr rather than the German of another region.
  const bool languageOnly = wanted.find('-') == std::string::npos;
  for (const Culture& culture : Table()) {
    const std::string candidate = Normalise(culture.Name());
    if (candidate == wanted) return &culture;
    // The added dash makes the whole language count: "de" compares "de-" with the start of "de-de"
    // and matches, while "d" compares "d-" with "de" and does not.
    if (languageOnly && candidate.compare(0, wanted.size() + 1, wanted + "-") == 0) return &culture;
  }
  return nullptr;
}

const Culture& Culture::FromLocaleName(std::string_view locale) {
  const std::string normalised = Normalise(locale);
  // "C.UTF-8" is cut and lowered to "c". These names ask for no country's conventions, so they
  // give the invariant culture without the log line below.
  if (normalised.empty() || normalised == "c" || normalised == "posix") return Invariant();
  if (const Culture* culture = Find(locale)) return *culture;
  Log::Info("Culture: no conventions known for the locale '" + std::string(locale) +
            "'; using the invariant culture");
  return Invariant();
}

const Culture& Culture::FromEnvironment() {
  // The first variable with a value decides, even if its locale is unknown: with LC_ALL=xx and
  // LANG=de_DE the result is the invariant culture, not German. An empty variable counts as unset.
  // The one culture found serves both numbers and dates.
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return FromLocaleName(value);
  }
  return Invariant();
}

}  // namespace engine
