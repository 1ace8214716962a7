#include "engine/scene.h"

#include <algorithm>

#include "engine/behaviour.h"
#include "engine/logger.h"
#include "engine/runtime.h"

namespace engine {

scene::scene(engine::runtime& rt, std::string name) : runtime_(rt), name_(std::move(name)) {}

scene::~scene() {
  unload();
}

game_object& scene::create_object(std::string name, game_object* parent) {
  objects_.push_back(std::make_unique<game_object>(*this, std::move(name)));
  game_object& o = *objects_.back();
  if (parent != nullptr) {
    o.set_parent(parent);
  }
  return o;
}

void scene::register_component(component& c) {
  if (auto* b = dynamic_cast<behaviour*>(&c)) {
    behaviours_.push_back(b);
  }
  if (c.ticks_each_frame()) {
    tickers_.push_back(&c);
  }
}

void scene::destroy(game_object& object) {
  if (!pending_destroy(object)) {
    to_destroy_.push_back(&object);
  }
}

bool scene::pending_destroy(const game_object& object) const {
  return std::find(to_destroy_.begin(), to_destroy_.end(), &object) != to_destroy_.end();
}

game_object* scene::find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (o->name() == name && !pending_destroy(*o)) {
      return o.get();
    }
  }
  return nullptr;
}

game_object* scene::find_with_tag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (o->tag() == tag && !pending_destroy(*o)) {
      return o.get();
    }
  }
  return nullptr;
}

game_object* scene::find_checked(std::string_view name) const {
  game_object* o = find(name);
  if (o == nullptr) {
    logger::error("Scene '" + name_ + "' has no object named '" + std::string(name) + "'");
  }
  return o;
}

void scene::report_missing_component(std::string_view name) const {
  logger::error("scene " + name_ + ": object " + std::string(name) + " lacks the component a link needs");
}

void scene::awake_all() {
  // A wake may add objects, or move its own object to another scene; work from a snapshot and look
  // again until nothing new is left, so no behaviour is skipped.
  bool woke = true;
  while (woke) {
    woke = false;
    const std::vector<behaviour*> snapshot = behaviours_;
    for (behaviour* b : snapshot) {
      if (b->awoken_ || std::find(behaviours_.begin(), behaviours_.end(), b) == behaviours_.end()) {
        continue;
      }
      if (b->object().active_in_hierarchy() && !pending_destroy(b->object())) {
        b->awoken_ = true;
        b->awake();
        woke = true;
      }
    }
  }
}

int scene::run_pending_starts() {
  awake_all();
  std::vector<behaviour*> pending;
  for (behaviour* b : behaviours_) {
    if (b->awoken_ && !b->started_ && b->active_and_enabled() && !pending_destroy(b->object())) {
      pending.push_back(b);
    }
  }
  std::stable_sort(pending.begin(), pending.end(), [](const behaviour* a, const behaviour* b) {
    return a->start_group() < b->start_group();
  });
  int count = 0;
  for (behaviour* b : pending) {
    if (!b->started_ && !pending_destroy(b->object())) {
      b->started_ = true;
      b->start();
      ++count;
    }
  }
  return count;
}

void scene::fixed_update_all(float step) {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    behaviour* b = behaviours_[i];
    if (b->started_ && b->active_and_enabled() && !pending_destroy(b->object())) {
      b->fixed_update(step);
    }
  }
}

void scene::update_all() {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    behaviour* b = behaviours_[i];
    if (b->started_ && b->active_and_enabled() && !pending_destroy(b->object())) {
      b->update();
    }
  }
}

void scene::broadcast(const std::function<void(behaviour&)>& call) {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    behaviour* b = behaviours_[i];
    if (b->awoken_ && b->active_and_enabled() && !pending_destroy(b->object())) {
      call(*b);
    }
  }
}

void scene::destroy_now(game_object& object) {
  // Children go with their parent.
  const std::vector<game_object*> children = object.children();
  for (game_object* child : children) {
    destroy_now(*child);
  }
  for (const auto& c : object.components()) {
    if (auto* b = dynamic_cast<behaviour*>(c.get())) {
      runtime_.routines().stop_all(b);
      std::erase(behaviours_, b);
    }
    std::erase(tickers_, c.get());
    c->on_destroy();
  }
  object.set_parent(nullptr);
  std::erase_if(objects_, [&](const std::unique_ptr<game_object>& o) { return o.get() == &object; });
}

void scene::remove_destroyed() {
  if (to_destroy_.empty()) {
    return;
  }
  const std::vector<game_object*> list = std::move(to_destroy_);
  to_destroy_.clear();
  for (game_object* o : list) {
    const bool still_here = std::any_of(objects_.begin(), objects_.end(),
                                        [&](const std::unique_ptr<game_object>& p) { return p.get() == o; });
    if (still_here) {
      destroy_now(*o);
    }
  }
  runtime_.routines().collect();
}

void scene::unload() {
  if (unloaded_) {
    return;
  }
  unloaded_ = true;
  for (behaviour* b : behaviours_) {
    runtime_.routines().stop_all(b);
  }
  runtime_.routines().collect();
  for (const auto& o : objects_) {
    for (const auto& c : o->components()) {
      c->on_destroy();
    }
  }
  behaviours_.clear();
  tickers_.clear();
  for (auto& callback : unload_callbacks_) {
    callback();
  }
  unload_callbacks_.clear();
  // Children before parents is not needed: parents only hold plain links.
  objects_.clear();
}

void scene::move_object_to(game_object& root, scene& target) {
  if (&target == this) {
    return;
  }
  root.set_parent(nullptr);
  std::vector<game_object*> moving{&root};
  for (std::size_t i = 0; i < moving.size(); ++i) {
    for (game_object* child : moving[i]->children()) {
      moving.push_back(child);
    }
  }
  for (game_object* o : moving) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const std::unique_ptr<game_object>& p) { return p.get() == o; });
    if (it == objects_.end()) {
      continue;
    }
    std::unique_ptr<game_object> owned = std::move(*it);
    objects_.erase(it);
    for (const auto& c : owned->components()) {
      if (auto* b = dynamic_cast<behaviour*>(c.get())) {
        std::erase(behaviours_, b);
        target.behaviours_.push_back(b);
      }
      if (c->ticks_each_frame()) {
        std::erase(tickers_, c.get());
        target.tickers_.push_back(c.get());
      }
    }
    owned->set_owner_scene(target);
    target.objects_.push_back(std::move(owned));
  }
}

}  // namespace engine
