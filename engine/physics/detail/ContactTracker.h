#pragma once
// Turns the touching pairs of each step into begin and end notices by comparing them with the pairs
// of the step before. Pairs are kept by the colliders' instance ids, sorted, so comparing is one merge
// and a steady step allocates nothing.

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/physics/ContactReport.h"

class btDispatcher;
class btPersistentManifold;

namespace engine {

class Collider;
class PhysicsBody;
class Rigidbody;

class ContactTracker {
 public:
  // Reads the contact manifolds after a step and appends what began and ended to `reports`.
  void Update(btDispatcher& dispatcher, std::vector<ContactReport>& reports);
  // Number of pairs touching after the last Update.
  int PairCount() const { return static_cast<int>(pairs_.size()); }

 private:
  using Key = std::pair<std::int64_t, std::int64_t>;  // lower instance id first

  // One contact point of a pair, in manifold order: body 0 and body 1 of the manifold.
  struct Sample {
    Key key;
    int manifold;
    int point;
    const btPersistentManifold* source;
    const PhysicsBody* body0;
    const PhysicsBody* body1;
    int index0;
    int index1;
    bool firstIsBody0;  // the pair's lower-id collider is on manifold body 0
  };

  struct Pair {
    Key key;
    Ref<Collider> first;
    Ref<Collider> second;
    Ref<Rigidbody> firstBody;
    Ref<Rigidbody> secondBody;
    bool trigger = false;
  };

  void CollectSamples(btDispatcher& dispatcher);
  Pair MakePair(const Sample& sample) const;
  void ReportBegin(const Pair& pair, const Sample* begin, const Sample* end,
                   std::vector<ContactReport>& reports);
  void ReportEnd(const Pair& pair, std::vector<ContactReport>& reports);
  static ContactReport& AddSideReport(const Pair& pair, bool selfIsFirst, ContactReport::Kind kind,
                                      std::vector<ContactReport>& reports);

  std::vector<Sample> samples_;
  std::vector<Pair> pairs_;
  std::vector<Pair> next_;
};

}  // namespace engine
