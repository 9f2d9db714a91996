/*
 * Checks calling a component's method by name. The receivers list their callable methods through
 * METHOD, and SendMessage returns how many of them took the message. Receiver writes each call to
 * a list owned by the fixture, so a test can compare the returned count with what really ran.
 * Failures show up as log lines: an error for a throwing receiver, a warning when nobody receives.
 */
#include "engine/object/SendMessage.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "support/EngineTest.h"

namespace send_message_test {

using engine::GameObject;
using engine::LogType;
using engine::SendMessage;

// Set while a fixture is alive and null otherwise, in which case Note drops the text.
std::vector<std::string>* received = nullptr;

void Note(const std::string& text) {
  if (received) received->push_back(text);
}

// Offers one operation without a parameter, one taking an int and one taking a string, so argument
// matching can be tested on each.
class Receiver : public engine::Behaviour {
 public:
  void Finished() { Note("Receiver.Finished"); }
  void SetCount(int count) { Note("Receiver.SetCount " + std::to_string(count)); }
  void Say(const std::string& text) { Note("Receiver.Say " + text); }

  REFLECT_DERIVED(Receiver, engine::Behaviour, METHOD(Finished), METHOD(SetCount), METHOD(Say))
};

// Declares nothing itself; its base's operations still receive.
class LateReceiver : public Receiver {
  REFLECT_DERIVED(LateReceiver, Receiver)
};

class Thrower : public engine::Behaviour {
 public:
  void Finished() { throw std::runtime_error("broken"); }
  void SelfDestruct() { engine::DestroyImmediate(GetGameObject()); }

  REFLECT_DERIVED(Thrower, engine::Behaviour, METHOD(Finished), METHOD(SelfDestruct))
};

class SendMessageTest : public testsupport::EngineTest {
 protected:
  SendMessageTest() { received = &calls; }
  ~SendMessageTest() override { received = nullptr; }
  std::vector<std::string> calls;
};

TEST_F(SendMessageTest, CallsEveryComponentThatDeclaresTheOperation) {
  GameObject* object = GameObject::Create("Target");
  object->AddComponent<Receiver>();
  object->AddComponent<Thrower>();
  object->AddComponent<LateReceiver>();

  // The thrower's failure is logged and the receivers after it still run.
  EXPECT_EQ(SendMessage(*object, "Finished"), 3);
  // Three received but two wrote: the thrower counts as a receiver although it failed. The second
  // entry comes from LateReceiver, through the method it inherits.
  EXPECT_EQ(calls, (std::vector<std::string>{"Receiver.Finished", "Receiver.Finished"}));
  EXPECT_TRUE(LogSink().Contains(LogType::Error, "broken"));
}

TEST_F(SendMessageTest, MatchesTheArgumentToTheParameter) {
  GameObject* object = GameObject::Create("Target");
  object->AddComponent<Receiver>();

  EXPECT_EQ(SendMessage(*object, "SetCount", 4), 1);
  EXPECT_EQ(SendMessage(*object, "Say", std::string("pop")), 1);
  EXPECT_EQ(SendMessage(*object, "Finished", 2.5f), 1);  // a bare operation ignores the argument
  // Text is not converted to a number, and the next line shows that a missing argument is not
  // filled in. Both leave the operation without a receiver.
  EXPECT_EQ(SendMessage(*object, "SetCount", std::string("four")), 0);
  EXPECT_EQ(SendMessage(*object, "SetCount"), 0);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"Receiver.SetCount 4", "Receiver.Say pop", "Receiver.Finished"}));
  // One for each of the two mismatched calls; the three that matched log none.
  EXPECT_EQ(LogSink().Count(LogType::Warning), 2u);
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "SendMessage SetCount has no receiver"));
}

TEST_F(SendMessageTest, UnknownNameWarnsAndAReceiverMayDestroyTheObject) {
  GameObject* object = GameObject::Create("Target");
  object->AddComponent<Thrower>();
  object->AddComponent<Receiver>();

  EXPECT_EQ(SendMessage(*object, "Nobody"), 0);
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "SendMessage Nobody has no receiver"));

  // The object and its components are freed while the message is still being delivered, so the
  // count must be returned without reading them again. The local pointer is dangling after this
  // line.
  EXPECT_EQ(SendMessage(*object, "SelfDestruct"), 1);
  EXPECT_TRUE(calls.empty());
}

}  // namespace send_message_test
