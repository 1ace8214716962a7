#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

#include "engine/collider_2d.h"
#include "engine/physics_world.h"

// The overlap test of the pairs Box2D never pairs: neither body dynamic, one a trigger.
namespace engine {

namespace {

// Boxes farther apart than this hold shapes that do not overlap: far beyond the exact test's tolerance
// and the rounding of the boxes (metres).
constexpr float clear_gap = 0.001f;
// Cores of two boxes that cross each other by more than this on both axes overlap beyond any doubt of the
// exact test (metres).
constexpr float deep_overlap = 0.01f;
// The core (the box without Box2D's skin) of an unrotated box on an unrotated body, in world metres; false
// for anything else.
bool upright_core(const b2Fixture& fixture, const b2Transform& xf, b2AABB& core) {
  if (fixture.GetType() != b2Shape::e_polygon || xf.q.s != 0.0f || xf.q.c != 1.0f) {
    return false;
  }
  const auto& box = static_cast<const b2PolygonShape&>(*fixture.GetShape());
  const b2Vec2* v = box.m_vertices;
  if (box.m_count != 4 || v[0].y != v[1].y || v[1].x != v[2].x || v[2].y != v[3].y || v[3].x != v[0].x) {
    return false;
  }
  core.lowerBound = {std::min(v[0].x, v[1].x) + xf.p.x, std::min(v[0].y, v[2].y) + xf.p.y};
  core.upperBound = {std::max(v[0].x, v[1].x) + xf.p.x, std::max(v[0].y, v[2].y) + xf.p.y};
  return true;
}

// Whether two boxes (tight, about their shapes; lower x and y, upper x and y) stand clearly apart: the tree
// holds boxes grown by a margin, and shapes whose own boxes stand clearly apart cannot overlap.
bool apart(const float (&a)[4], const float (&b)[4]) {
  return b[0] - a[2] > clear_gap || a[0] - b[2] > clear_gap || b[1] - a[3] > clear_gap ||
         a[1] - b[3] > clear_gap;
}

// Whether two fixtures whose boxes are not apart overlap: two upright boxes whose cores cross each other
// deeply do, as Box2D's exact test finds; the rest takes the exact test.
bool shapes_touch(const b2Fixture& self, const b2Transform& self_xf, const b2Fixture& other,
                  const b2Transform& other_xf) {
  b2AABB a;
  b2AABB b;
  if (upright_core(self, self_xf, a) && upright_core(other, other_xf, b)) {
    const float across_x = std::min(a.upperBound.x - b.lowerBound.x, b.upperBound.x - a.lowerBound.x);
    const float across_y = std::min(a.upperBound.y - b.lowerBound.y, b.upperBound.y - a.lowerBound.y);
    if (across_x > deep_overlap && across_y > deep_overlap) {
      return true;
    }
  }
  return b2TestOverlap(self.GetShape(), 0, other.GetShape(), 0, self_xf, other_xf);
}

}  // namespace

void physics_world::list_overlap_candidates() {
  candidates_.clear();
  tested_.clear();
  list_fixtures();
  for (collider_2d* c : with_fixture_) {
    b2Fixture* fixture = c->fixture_;
    const b2Body* body = fixture->GetBody();
    const bool moved = std::exchange(c->moved_, false);
    if (body->GetType() == b2_dynamicBody || !body->IsEnabled()) {
      c->boxed_ = false;
      continue;
    }
    // A kinematic body may have moved in the step.
    const bool tested = moved || body->GetType() == b2_kinematicBody;
    if (tested || !c->boxed_) {
      b2AABB box;
      fixture->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
      c->box_[0] = box.lowerBound.x;
      c->box_[1] = box.lowerBound.y;
      c->box_[2] = box.upperBound.x;
      c->box_[3] = box.upperBound.y;
      c->boxed_ = true;
    }
    if (tested) {
      tested_.push_back(candidates_.size());
    }
    candidates_.push_back(
        {c, fixture, body, fixture->IsSensor(), {c->box_[0], c->box_[1], c->box_[2], c->box_[3]}});
  }
}

// Box2D pairs a body only with dynamic ones; triggers on static and kinematic bodies that move are tested
// here against the static and kinematic colliders they overlap. The colliders in the world are few: each
// moved one is tested against one list of them with their boxes, which are made again only for those that
// moved.
void physics_world::test_overlaps() {
  list_overlap_candidates();
  for (const std::size_t tested : tested_) {
    // A copy: the walk below only reads it.
    const candidate self = candidates_[tested];
    collider_2d* c = self.collider;
    found_.clear();
    // Of another body, not dynamic (none listed is), one a trigger; boxes clearly apart are passed over
    // before the shapes are looked at.
    for (const candidate& e : candidates_) {
      if (!apart(self.box, e.box) && (e.sensor || self.sensor) && e.body != self.body &&
          shapes_touch(*self.fixture, self.body->GetTransform(), *e.fixture, e.body->GetTransform())) {
        found_.push_back(e.collider);
      }
    }
    // The pairs it is in, in the order they are kept.
    mine_.clear();
    for (std::size_t i = 0; i < overlaps_.size() && mine_.size() < static_cast<std::size_t>(c->pairs_); ++i) {
      if (overlaps_[i].a == c || overlaps_[i].b == c) {
        mine_.push_back(i);
      }
    }
    const auto other_of = [&](std::size_t i) {
      return overlaps_[i].a == c ? overlaps_[i].b : overlaps_[i].a;
    };
    const auto known = [&](const collider_2d* other) {
      return std::any_of(mine_.begin(), mine_.end(), [&](std::size_t i) { return other_of(i) == other; });
    };
    // Pairs that stopped overlapping leave; new ones enter.
    bool left = false;
    for (std::size_t i : mine_) {
      if (std::find(found_.begin(), found_.end(), other_of(i)) == found_.end()) {
        queue(overlaps_[i].a, overlaps_[i].b, true, false);
        --overlaps_[i].a->pairs_;
        --overlaps_[i].b->pairs_;
        overlaps_[i] = {nullptr, nullptr};
        left = true;
      }
    }
    for (collider_2d* other : found_) {
      if (!known(other)) {
        overlaps_.push_back({c, other});
        ++c->pairs_;
        ++other->pairs_;
        queue(c, other, true, true);
      }
    }
    if (left) {
      std::erase_if(overlaps_, [](const overlap_pair& pair) { return pair.a == nullptr; });
    }
  }
}

void physics_world::end_overlaps(const collider_2d& collider, bool with_exits) {
  if (collider.pairs_ == 0) {
    return;
  }
  std::erase_if(overlaps_, [&](const overlap_pair& pair) {
    if (pair.a != &collider && pair.b != &collider) {
      return false;
    }
    --pair.a->pairs_;
    --pair.b->pairs_;
    if (with_exits) {
      queue(pair.a, pair.b, true, false);
    }
    return true;
  });
}

}  // namespace engine
