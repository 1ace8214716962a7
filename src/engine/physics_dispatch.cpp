#include "engine/behaviour.h"
#include "engine/collider_2d.h"
#include "engine/game_object.h"
#include "engine/physics_world.h"

// Trigger and collision calls: queued while the world steps, delivered to both sides after it.
namespace engine {

namespace {

void deliver(const collider_2d& self, const collider_2d& other, bool trigger, bool enter) {
  game_object& object = self.object();
  game_object& other_object = other.object();
  // By index: a call may add components.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    auto* b = dynamic_cast<behaviour*>(object.components()[i].get());
    if (b == nullptr) {
      continue;
    }
    if (trigger) {
      enter ? b->on_trigger_enter(other_object) : b->on_trigger_exit(other_object);
    } else {
      enter ? b->on_collision_enter(other_object) : b->on_collision_exit(other_object);
    }
  }
}

}  // namespace

void physics_world::queue(collider_2d* a, collider_2d* b, bool trigger, bool enter) {
  if (a != nullptr && b != nullptr) {
    events_.push_back({a, b, trigger, enter});
  }
}

void physics_world::forget_events(const collider_2d& collider) {
  end_overlaps(collider, false);
  // Cleared rather than erased: a delivery may be under way.
  for (contact_event& e : events_) {
    if (e.a == &collider || e.b == &collider) {
      e.a = nullptr;
      e.b = nullptr;
    }
  }
}

void physics_world::dispatch() {
  // By index: calls may switch flags and types, which queue more events for this step.
  for (std::size_t i = 0; i < events_.size(); ++i) {
    const contact_event e = events_[i];
    if (e.a == nullptr) {
      continue;
    }
    deliver(*e.a, *e.b, e.trigger, e.enter);
    // The first call may have removed the second side.
    if (events_[i].b != nullptr) {
      deliver(*e.b, *e.a, e.trigger, e.enter);
    }
  }
  events_.clear();
}

}  // namespace engine
