/*
 * Checks that operations registered with METHOD can be listed, found by name and called through
 * untyped pointers. Counter and Labeller append to a shared call log or change a number, so each
 * test can tell which function ran and with what argument. The first test reads the descriptions
 * alone; the second invokes through them and compares the log and the totals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace reflect_method_test {

using engine::MethodInfo;
using engine::MethodParameter;
using engine::TypeOf;

struct Counter {
  virtual ~Counter() = default;
  // Left out of REFLECT, so it does not count among the fields: total and label are the only two
  // listed.
  std::vector<std::string> calls;
  int total = 0;

  void Reset() { calls.push_back("Reset"); }
  virtual void Finish() { calls.push_back("Counter.Finish"); }
  void Add(int amount) { total += amount; }
  // The product is cut back to an int: a total of 5 scaled by 3.0 gives 15.
  bool Scale(float factor) {
    total = static_cast<int>(static_cast<float>(total) * factor);
    return true;  // dropped by the registry
  }

  REFLECT(Counter, FIELD(total), METHOD(Reset), METHOD(Finish), METHOD(Add), METHOD(Scale))
};

class Labeller : public Counter {
 public:
  // Registered again below although Counter already lists it, so the name appears twice in
  // Labeller's methods.
  void Finish() override { calls.push_back("Labeller.Finish"); }
  // A second overload makes the bare name Show ambiguous; METHOD_AS settles it by giving the
  // signature.
  void Show(bool) {}
  void Show(const std::string& text) { calls.push_back("Show " + text); }

 private:
  // Private, noexcept and taking its string by value, yet it registers as a String parameter just
  // like the const reference in Show.
  void Rename(std::string name) noexcept { calls.push_back("Rename " + name); }
  void Peek() const { ++peeks_; }

  mutable int peeks_ = 0;
  std::string label;

  REFLECT_DERIVED(Labeller, Counter, FIELD(label, attr::Private), METHOD(Finish), METHOD(Rename),
                  METHOD(Peek), METHOD_AS(Show, void(const std::string&)))

 public:
  int Peeks() const { return peeks_; }
};

std::vector<std::string> Names(const std::vector<MethodInfo>& methods) {
  std::vector<std::string> names;
  for (const MethodInfo& method : methods)
    names.push_back(method.name);
  return names;
}

TEST(ReflectMethodTest, ListsOperationsBaseFirstWithTheirParameterKinds) {
  const auto& counter = TypeOf<Counter>();
  EXPECT_EQ(Names(counter.methods), (std::vector<std::string>{"Reset", "Finish", "Add", "Scale"}));
  EXPECT_EQ(counter.FindMethod("Reset")->parameter, MethodParameter::None);
  EXPECT_EQ(counter.FindMethod("Add")->parameter, MethodParameter::Int);
  EXPECT_EQ(counter.FindMethod("Scale")->parameter, MethodParameter::Float);
  EXPECT_EQ(counter.FindMethod("Missing"), nullptr);

  const auto& labeller = TypeOf<Labeller>();
  // The first Finish is Counter's entry in its inherited place, the second is Labeller's own.
  EXPECT_EQ(Names(labeller.methods), (std::vector<std::string>{"Reset", "Finish", "Add", "Scale", "Finish",
                                                               "Rename", "Peek", "Show"}));
  // With two entries of one name, lookup returns the one from the nearest class.
  EXPECT_EQ(labeller.FindMethod("Finish")->declaringType, &labeller);
  EXPECT_EQ(labeller.FindMethod("Reset")->declaringType, &counter);
  EXPECT_EQ(labeller.FindMethod("Rename")->parameter, MethodParameter::String);
  EXPECT_EQ(labeller.FindMethod("Show")->parameter, MethodParameter::String);
  // Methods do not disturb the field list.
  ASSERT_EQ(labeller.AllFields().size(), 2u);
  EXPECT_EQ(labeller.AllFields()[1].name, "label");
}

TEST(ReflectMethodTest, InvokesThroughTheTypeItIsListedIn) {
  Labeller labeller;
  const auto& type = TypeOf<Labeller>();
  const int amount = 5;
  const float factor = 3.0f;
  const std::string text = "hi";

  // Order matters: Add then Scale gives (0 + 5) * 3 = 15, whereas Scale first would give 5. Each
  // argument pointer must point to the type the method's parameter kind names.
  type.FindMethod("Reset")->Invoke(&labeller, nullptr);
  type.FindMethod("Add")->Invoke(&labeller, &amount);
  type.FindMethod("Scale")->Invoke(&labeller, &factor);
  type.FindMethod("Rename")->Invoke(&labeller, &text);
  type.FindMethod("Show")->Invoke(&labeller, &text);
  type.FindMethod("Peek")->Invoke(&labeller, nullptr);
  // The base's entry of a virtual operation still reaches the override.
  TypeOf<Counter>().FindMethod("Finish")->Invoke(static_cast<Counter*>(&labeller), nullptr);

  EXPECT_EQ(labeller.total, 15);
  EXPECT_EQ(labeller.Peeks(), 1);
  EXPECT_EQ(labeller.calls, (std::vector<std::string>{"Reset", "Rename hi", "Show hi", "Labeller.Finish"}));
}

}  // namespace reflect_method_test
