/*
 * Turns the contact points Bullet holds after a step into enter and exit reports, two for each
 * pair of colliders, one per side. Update gathers the points as samples sorted by pair key, then
 * walks them beside the sorted pairs kept from the last call: a key in both lists carries on
 * silently, a new one begins, a missing one ends. Manifold and body pointers in the samples are
 * read only within that same Update.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>
#include <tuple>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsBody.h"

namespace engine {
namespace {

// Dynamic bodies answer with the velocity saved before the step, since the solver has already
// changed the current one when contacts are read. Static and trigger bodies count as still.
Vector3 VelocityOf(const PhysicsBody& body) {
  if (body.kind == BodyKind::Dynamic) return body.velocityBefore;
  // A kinematic body's velocity comes from its move in this very step.
  if (body.kind == BodyKind::Kinematic && body.object) return FromBullet(body.object->getLinearVelocity());
  return Vector3::Zero();
}

}  // namespace

void ContactTracker::Update(btDispatcher& dispatcher, std::vector<ContactReport>& reports) {
  CollectSamples(dispatcher);
  next_.clear();
  std::size_t old = 0;
  // Each round takes one run of samples with equal keys. With old pairs (1,2) and (3,4) and
  // samples for (1,2) and (5,6), the first pair moves over, (3,4) ends and (5,6) begins.
  for (std::size_t begin = 0; begin < samples_.size();) {
    const Key key = samples_[begin].key;
    std::size_t end = begin + 1;
    while (end < samples_.size() && samples_[end].key == key)
      ++end;
    for (; old < pairs_.size() && pairs_[old].key < key; ++old)
      ReportEnd(pairs_[old], reports);
    if (old < pairs_.size() && pairs_[old].key == key) {
      // The stored pair is kept rather than rebuilt, so its trigger flag and references stay as
      // they were at the enter report and the exit report matches it.
      next_.push_back(std::move(pairs_[old++]));
    } else {
      next_.push_back(MakePair(samples_[begin]));
      ReportBegin(next_.back(), &samples_[begin], samples_.data() + end, reports);
    }
    begin = end;
  }
  for (; old < pairs_.size(); ++old)
    ReportEnd(pairs_[old], reports);
  pairs_.swap(next_);
  next_.clear();
}

void ContactTracker::CollectSamples(btDispatcher& dispatcher) {
  samples_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const int points = manifold->getNumContacts();
    // Bullet can hold a manifold for a pair that is merely close. One without points is no
    // contact; a point counts here whatever its distance.
    if (points == 0) continue;
    const auto* body0 = static_cast<const PhysicsBody*>(manifold->getBody0()->getUserPointer());
    const auto* body1 = static_cast<const PhysicsBody*>(manifold->getBody1()->getUserPointer());
    if (!body0 || !body1) continue;
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      const Collider* collider0 = body0->MemberCollider(point.m_index0);
      const Collider* collider1 = body1->MemberCollider(point.m_index1);
      if (!collider0 || !collider1) continue;
      const std::int64_t id0 = collider0->GetInstanceID();
      const std::int64_t id1 = collider1->GetInstanceID();
      // The lower id goes first whichever body Bullet lists first, so a pair keeps one key across
      // steps: ids 9 and 4 give (4, 9) with firstIsBody0 false.
      const bool firstIsBody0 = id0 < id1;
      samples_.push_back({firstIsBody0 ? Key{id0, id1} : Key{id1, id0}, m, p, manifold, body0, body1,
                          point.m_index0, point.m_index1, firstIsBody0});
    }
  }
  // The merge in Update needs equal keys side by side and in rising order. Manifold and point
  // break ties, which fixes the order of a pair's contacts.
  std::sort(samples_.begin(), samples_.end(), [](const Sample& a, const Sample& b) {
    return std::tie(a.key, a.manifold, a.point) < std::tie(b.key, b.manifold, b.point);
  });
}

// Both MemberRef results can be dereferenced because CollectSamples dropped the samples whose
// collider lookup gave null.
ContactTracker::Pair ContactTracker::MakePair(const Sample& sample) const {
  const PhysicsBody* first = sample.firstIsBody0 ? sample.body0 : sample.body1;
  const PhysicsBody* second = sample.firstIsBody0 ? sample.body1 : sample.body0;
  const int firstIndex = sample.firstIsBody0 ? sample.index0 : sample.index1;
  const int secondIndex = sample.firstIsBody0 ? sample.index1 : sample.index0;
  Pair pair;
  pair.key = sample.key;
  pair.first = *first->MemberRef(firstIndex);
  pair.second = *second->MemberRef(secondIndex);
  pair.firstBody = first->rigidbody;
  pair.secondBody = second->rigidbody;
  pair.trigger = first->kind == BodyKind::Trigger || second->kind == BodyKind::Trigger;
  return pair;
}

// One side's report of a pair: who is told, about whom; a collision also names the other collider and body.
ContactReport& ContactTracker::AddSideReport(const Pair& pair, bool selfIsFirst, ContactReport::Kind kind,
                                             std::vector<ContactReport>& reports) {
  // The reference points into reports and holds only until the next append, so callers finish one
  // side before adding the other.
  ContactReport& report = reports.emplace_back();
  report.kind = kind;
  report.self = selfIsFirst ? pair.first : pair.second;
  report.selfBody = selfIsFirst ? pair.firstBody : pair.secondBody;
  report.other = selfIsFirst ? pair.second : pair.first;
  if (!pair.trigger) {
    report.collision.collider_ = report.other;
    report.collision.rigidbody_ = selfIsFirst ? pair.secondBody : pair.firstBody;
  }
  return report;
}

void ContactTracker::ReportBegin(const Pair& pair, const Sample* begin, const Sample* end,
                                 std::vector<ContactReport>& reports) {
  const ContactReport::Kind kind =
      pair.trigger ? ContactReport::Kind::TriggerEnter : ContactReport::Kind::CollisionEnter;
  for (int side = 0; side < 2; ++side) {
    const bool selfIsFirst = side == 0;
    ContactReport& report = AddSideReport(pair, selfIsFirst, kind, reports);
    if (pair.trigger) continue;

    Collision& collision = report.collision;
    const Ref<Rigidbody>& otherBody = collision.rigidbody_;
    collision.gameObject_ = otherBody ? otherBody->GetGameObject() : report.other->GetGameObject();

    // Bullet's normal points from manifold body 1 towards body 0.
    const bool selfIsBody0 = selfIsFirst == begin->firstIsBody0;
    const PhysicsBody& selfBody = selfIsBody0 ? *begin->body0 : *begin->body1;
    const PhysicsBody& otherRecord = selfIsBody0 ? *begin->body1 : *begin->body0;
    collision.relativeVelocity_ = VelocityOf(otherRecord) - VelocityOf(selfBody);
    for (const Sample* sample = begin; sample != end; ++sample) {
      const btManifoldPoint& point = sample->source->getContactPoint(sample->point);
      // Worked out per sample, since two manifolds of one pair may list the bodies in opposite
      // order. If self is second and first is on body 1, false == false puts self on body 0.
      const bool body0IsSelf = selfIsFirst == sample->firstIsBody0;
      const btVector3 normal = body0IsSelf ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
      ContactPoint contact;
      contact.point = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
      contact.normal = FromBullet(normal);
      contact.separation = point.getDistance();
      contact.impulse = point.getAppliedImpulse();
      // Summed before the cap on stored contacts, so points beyond kMaxContacts still count. Only
      // the push along the normal is included, not friction.
      collision.impulse_ += contact.normal * contact.impulse;
      if (collision.count_ < Collision::kMaxContacts) collision.contacts_[collision.count_++] = contact;
    }
  }
}

void ContactTracker::ReportEnd(const Pair& pair, std::vector<ContactReport>& reports) {
  const ContactReport::Kind kind =
      pair.trigger ? ContactReport::Kind::TriggerExit : ContactReport::Kind::CollisionExit;
  for (int side = 0; side < 2; ++side) {
    ContactReport& report = AddSideReport(pair, side == 0, kind, reports);
    if (pair.trigger) continue;
    Collision& collision = report.collision;
    // Either object may be gone by now, so both references are tested; if both are empty,
    // gameObject_ is left as it was created.
    if (Rigidbody* body = collision.rigidbody_.Get()) {
      collision.gameObject_ = body->GetGameObject();
    } else if (Collider* other = report.other.Get()) {
      collision.gameObject_ = other->GetGameObject();
    }
  }
}

}  // namespace engine
