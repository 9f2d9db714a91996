/*
 * Feeds JSON text through JsonReader and ValueReader into reflected structs, then checks the
 * values stored and the errors logged. The Vr types give the reader different kinds of field to
 * fill; VrSettings gathers most of them, and REFLECT lets the reader find its fields by name
 * through TypeOf. The fixture's Read parses a document, fills a VrSettings and returns the
 * reader's problem count, while a MemoryLogSink holds the messages behind that count. Many fields
 * start at telling defaults, so a test can tell a field left alone from one written.
 */
#include "engine/resources/ValueReader.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/log/MemoryLogSink.h"
#include "engine/log/ScopedLogSink.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/OrderedMap.h"
#include "engine/reflect/Reflect.h"

namespace value_reader_test {

// Third follows Second and is therefore 6, not 2. The map tests depend on these numbers: the key
// "5" must select Second and the key 6 must select Third.
enum class VrKind { First, Second = 5, Third };
REFLECT_ENUM(VrKind, First, Second, Third)

enum class VrAxis { None = 0, X = 1, Y = 2, Z = 4 };
// Apart from None each value is its own bit, so a text naming several is their union: "X, Z" reads
// as 1 | 4 = 5.
REFLECT_FLAGS(VrAxis, None, X, Y, Z)

struct VrShape {
  // The virtual destructor makes the type polymorphic, which dynamic_cast needs, and lets a
  // unique_ptr<VrShape> delete a VrCircle properly.
  virtual ~VrShape() = default;
  int sides = 0;
  REFLECT(VrShape, FIELD(sides))
};

// Stands behind a VrShape pointer when "$type" names it. Its inherited field loads along with its
// own, so one JSON object can hold both "sides" and "radius".
struct VrCircle : VrShape {
  float radius = 1;
  REFLECT_DERIVED(VrCircle, VrShape, FIELD(radius))
};

// Serves as a plain field, a list element and a map value. The non-empty label shows when an
// element was default-built and nothing was read into it, as with {}.
struct VrInner {
  std::string label = "inner";
  std::vector<int> values;
  REFLECT(VrInner, FIELD(label), FIELD(values))
};

struct VrWithRef {
  engine::Ref<engine::Object> target;
  REFLECT(VrWithRef, FIELD(target))
};

// Cannot be copied, as it owns its shape through a unique_ptr; a test that wants untouched
// defaults builds a new one.
class VrSettings {
 public:
  bool flag = false;
  std::int8_t small = 0;
  std::uint16_t unsignedShort = 0;
  std::int64_t big = 0;
  float ratio = 0;
  double precise = 0;
  char16_t letter = u'-';
  std::string title = "default";
  VrKind kind = VrKind::First;
  VrAxis axes = VrAxis::None;
  // Three elements, so that reading [1, 2] shows replacement: the result is {1, 2}, not {1, 2, 9}.
  std::vector<int> numbers{9, 9, 9};
  // The length is fixed, so a list of four is refused as a whole instead of being cut to three.
  std::array<int, 3> triple{7, 7, 7};
  std::map<std::string, int> byName;
  engine::OrderedMap<VrKind, VrInner> byKind;
  // Starts filled, so a JSON null is seen to empty it and a value of the wrong kind is seen to
  // leave the 3.
  std::optional<int> maybe = 3;
  // Starts null; the reader has to create the object, and "$type" decides which class it makes.
  std::unique_ptr<VrShape> shape;
  engine::Vector3 position;
  engine::Color tint;
  VrInner inner;
  std::vector<VrInner> inners;
  engine::Variant anything;

  int Hidden() const { return hidden_; }
  int Ignored() const { return ignored_; }

  VrSettings() = default;
  VrSettings(const VrSettings&) = delete;
  VrSettings& operator=(const VrSettings&) = delete;

 private:
  // A private field loads because its reflection entry carries attr::SerializeField. The entry for
  // ignored_ carries attr::Private instead, and naming that one in JSON is an error.
  int hidden_ = 0;
  int ignored_ = 1;
  REFLECT(VrSettings, FIELD(flag), FIELD(small), FIELD(unsignedShort), FIELD(big), FIELD(ratio),
          FIELD(precise), FIELD(letter), FIELD(title), FIELD(kind), FIELD(axes), FIELD(numbers),
          FIELD(triple), FIELD(byName), FIELD(byKind), FIELD(maybe), FIELD(shape), FIELD(position),
          FIELD(tint), FIELD(inner), FIELD(inners), FIELD(anything), FIELD(hidden_, attr::SerializeField),
          FIELD(ignored_, attr::Private))
};

class ValueReaderTest : public ::testing::Test {
 protected:
  // The console switch is static and outlives the fixture, so its old state is saved before it is
  // turned off and put back by the destructor. The tests still see the messages through the sink.
  ValueReaderTest() : consoleWas_(engine::Log::ConsoleEnabled()) { engine::Log::SetConsoleEnabled(false); }
  ~ValueReaderTest() override { engine::Log::SetConsoleEnabled(consoleWas_); }

  // Reads the JSON object `json` into `into`; returns the number of problems.
  int Read(std::string_view json, VrSettings& into) {
    // The null argument means there is no resolver, so this reader cannot load references.
    engine::ValueReader reader("test.asset", nullptr);
    const engine::Variant document = engine::JsonReader::Parse(json);
    // The document must be a JSON object, and the type passed must match the object pointed to.
    // The last argument is the path in front of field names; left empty, messages read
    // "test.asset: flag" with no parent.
    reader.ReadFields(document.Get<engine::VariantDict>(), engine::TypeOf<VrSettings>(), &into, "");
    return reader.ProblemCount();
  }
  int Read(std::string_view json) { return Read(json, settings); }
  // Tests for an empty log first, because front() on an empty list is undefined.
  std::string FirstLogged() const { return log.Count() ? log.Entries().front().message : std::string(); }

  bool consoleWas_;
  VrSettings settings;
  engine::MemoryLogSink log;
  // Built from log, so it must be declared after it. Members are destroyed in reverse order, and
  // scope is gone before log is.
  engine::ScopedLogSink scope{log};
};

TEST_F(ValueReaderTest, ReadsEveryFormAFieldCanTake) {
  const int problems = Read(R"({
    "flag": true, "small": -128, "unsignedShort": 65535, "big": 9007199254740993, "ratio": 0.5, "precise": 2,
    "letter": "é", "title": "Hello", "kind": "Second", "axes": "X, Z", "numbers": [1, 2],
    "triple": [1, 2, 3], "byName": {"a": 1, "b": 2},
    "byKind": {"Third": {"label": "t"}, "5": {"values": [4]}},
    "maybe": null, "shape": {"$type": "VrCircle", "sides": 1, "radius": 2.5},
    "position": [1, 2], "tint": {"r": 1, "g": 0.5, "b": 0, "a": 1},
    "inner": {"label": "x", "values": [3]}, "inners": [{}, {"label": "second"}],
    "anything": {"free": [1, "form"]}, "hidden_": 42
  })");

  // The count is checked before the values, and the first message is printed on failure, which
  // names the field that was refused.
  EXPECT_EQ(problems, 0) << FirstLogged();
  EXPECT_TRUE(settings.flag);
  EXPECT_EQ(settings.small, -128);
  EXPECT_EQ(settings.unsignedShort, 65535);
  // This is 2^53 + 1; passing through a double would give 9007199254740992.
  EXPECT_EQ(settings.big, 9007199254740993);  // beyond a double's exact integers: read as an integer
  EXPECT_EQ(settings.ratio, 0.5f);
  EXPECT_EQ(settings.precise, 2.0);
  EXPECT_EQ(settings.letter, u'é');
  EXPECT_EQ(settings.title, "Hello");
  EXPECT_EQ(settings.kind, VrKind::Second);
  EXPECT_EQ(static_cast<int>(settings.axes), 5);
  EXPECT_EQ(settings.numbers, (std::vector<int>{1, 2}));
  EXPECT_EQ(settings.triple, (std::array<int, 3>{1, 2, 3}));
  EXPECT_EQ(settings.byName, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
  ASSERT_EQ(settings.byKind.size(), 2u);
  EXPECT_EQ(settings.byKind.at(VrKind::Third).label, "t");
  EXPECT_EQ(settings.byKind.at(VrKind::Second).values, std::vector<int>{4});
  EXPECT_FALSE(settings.maybe.has_value());
  auto* circle = dynamic_cast<VrCircle*>(settings.shape.get());
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->sides, 1);
  EXPECT_EQ(circle->radius, 2.5f);
  // A list may be shorter than the struct: 1 and 2 go to the first two numbers and the third stays
  // 0.
  EXPECT_EQ(settings.position, engine::Vector3(1, 2, 0));
  EXPECT_EQ(settings.tint, engine::Color(1, 0.5f, 0, 1));
  EXPECT_EQ(settings.inner.label, "x");
  EXPECT_EQ(settings.inner.values, std::vector<int>{3});
  ASSERT_EQ(settings.inners.size(), 2u);
  // An empty object still adds an element, which keeps the defaults of VrInner.
  EXPECT_EQ(settings.inners[0].label, "inner");
  EXPECT_EQ(settings.inners[1].label, "second");
  EXPECT_TRUE(settings.anything.Is<engine::VariantDict>());
  EXPECT_EQ(settings.Hidden(), 42);
}

TEST_F(ValueReaderTest, MapsWithNonTextKeysAlsoReadFromKeyValuePairs) {
  // In this form a key may be a JSON number as well as a name: 6 is Third. The empty value object
  // adds an entry with default fields.
  EXPECT_EQ(Read(R"({"byKind": [{"key": "First", "value": {"label": "one"}}, {"key": 6, "value": {}}]})"), 0);
  ASSERT_EQ(settings.byKind.size(), 2u);
  EXPECT_EQ(settings.byKind.at(VrKind::First).label, "one");
  EXPECT_EQ(settings.byKind.at(VrKind::Third).label, "inner");
}

// Each bad value is logged with the file and the field path and leaves its place at the default, while
// the field after it still loads.
TEST_F(ValueReaderTest, ABadValueKeepsItsDefaultAndIsLoggedWithItsPath) {
  struct Case {
    std::string member;
    std::string logged;
  };
  const Case cases[] = {
      {R"("flag": 1)", "test.asset: flag: expected true or false"},
      {R"("small": 128)", "test.asset: small: 128 is out of range"},
      {R"("unsignedShort": -1)", "test.asset: unsignedShort: -1 is out of range"},
      {R"("big": 1.5)", "test.asset: big: expected a whole number"},
      {R"("ratio": 1e300)", "test.asset: ratio: too large for a float"},
      {R"("letter": "ab")", "test.asset: letter: expected one character"},
      {R"("title": null)", "test.asset: title: expected a text, found null"},
      {R"("kind": "Fourth")", "test.asset: kind: no value \"Fourth\" in VrKind"},
      {R"("kind": 1.5)", "test.asset: kind: expected a name or whole number"},
      {R"("numbers": {"a": 1})", "test.asset: numbers: expected a list"},
      {R"("triple": [1, 2, 3, 4])", "test.asset: triple: expected 3 elements, found 4"},
      {R"("byName": [1])", "test.asset: byName[0]: expected {\"key\": ..., \"value\": ...}"},
      {R"("byKind": {"Nope": {}})", "test.asset: byKind[Nope]: no value \"Nope\" in VrKind"},
      {R"("byKind": {"First": 1})", "test.asset: byKind[First]: expected an object of VrInner fields"},
      {R"("shape": {"$type": "VrInner"})", "test.asset: shape.$type: VrInner is not a VrShape"},
      {R"("shape": {"$type": "NoSuchType"})", "test.asset: shape.$type: no reflected type \"NoSuchType\""},
      {R"("shape": "circle")", "test.asset: shape: expected an object of VrShape fields"},
      {R"("position": [1, 2, 3, 4])", "test.asset: position: a list stands only for a struct of numbers"},
      {R"("inner": [1])", "test.asset: inner: a list stands only for a struct of numbers"},
      {R"("inner": {"$asset": "x"})", "test.asset: inner: a VrInner is written as its fields"},
      {R"("inner": {"label": 3})", "test.asset: inner.label: expected a text"},
      {R"("inners": [{"values": [1, "two"]}])", "test.asset: inners[0].values[1]: expected a number"},
      {R"("nothing": 1)", "test.asset: nothing: no such field in VrSettings"},
      {R"("ignored_": 5)", "test.asset: ignored_: the field is not serialized"},
  };
  // A new object and a cleared log for each case keep the values and messages of an earlier case
  // from satisfying this one.
  for (const Case& c : cases) {
    VrSettings fresh;
    log.Clear();
    // The bad member comes first and "precise" second, as in {"flag": 1, "precise": 8}. A count of
    // exactly 1 shows that one bad value is reported once and does not upset its neighbour.
    EXPECT_EQ(Read("{" + c.member + R"(, "precise": 8})", fresh), 1) << c.member;
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.logged)) << c.member << " logged: " << FirstLogged();
    EXPECT_EQ(fresh.precise, 8.0) << c.member;
  }
}

TEST_F(ValueReaderTest, DefaultsStayWhereABadValueAimed) {
  // The pointer starts with an object in it; were it null, a kept shape could not be told from a
  // cleared one.
  settings.shape = std::make_unique<VrCircle>();
  Read(R"({"flag": 1, "small": 500, "title": 5, "kind": "X", "numbers": 3, "maybe": "x", "inner": 4,
           "shape": {"$type": "VrInner"}, "byKind": {"Second": {"label": "kept"}, "Third": 3}})");
  EXPECT_FALSE(settings.flag);
  EXPECT_EQ(settings.maybe, 3);
  EXPECT_NE(dynamic_cast<VrCircle*>(settings.shape.get()), nullptr);
  ASSERT_EQ(settings.byKind.size(), 1u);  // an entry that does not fit is left out
  EXPECT_EQ(settings.byKind.at(VrKind::Second).label, "kept");
  EXPECT_EQ(settings.small, 0);
  EXPECT_EQ(settings.title, "default");
  EXPECT_EQ(settings.kind, VrKind::First);
  EXPECT_EQ(settings.numbers, (std::vector<int>{9, 9, 9}));
  EXPECT_EQ(settings.inner.label, "inner");
}

TEST_F(ValueReaderTest, ReferencesNeedAResolver) {
  VrWithRef holder;
  engine::ValueReader reader("test.asset", nullptr);
  // Read takes a single value with its type and address, where ReadFields takes a dictionary. The
  // path is given by the caller, and "target" returns in the message.
  reader.Read(engine::JsonReader::Parse(R"({"$asset": "Other"})"),
              engine::TypeOf<engine::Ref<engine::Object>>(), &holder.target, "target");
  EXPECT_EQ(reader.ProblemCount(), 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "test.asset: target: references cannot be resolved here"));
}

}  // namespace value_reader_test
