#include "engine/game_object.h"

#include <algorithm>
#include <utility>

#include "engine/scene.h"

namespace engine {

game_object::game_object(engine::scene& owner, std::string_view name)
    : scene_(&owner),
      arena_(&owner.arena()),
      name_(arena_->keep(name)),
      transform_(*this),
      children_(arena_->resource()),
      components_(arena_->resource()),
      serial_(owner.next_serial()) {
  // Most objects get a few components: one allocation for their list in place of one per growth.
  components_.reserve(4);
}

game_object::~game_object() = default;

void game_object::set_name(std::string_view name) {
  scene_->object_renaming(*this);
  name_ = arena_->keep(name);
  scene_->object_renamed(*this);
}

void game_object::change_active(bool active) {
  active_ = active;
  const bool shown = active_ && (parent_ == nullptr || parent_->shown_);
  if (shown != shown_) {
    set_shown(shown);
  }
}

void game_object::set_parent(game_object* parent) {
  if (parent_ != nullptr) {
    std::pmr::vector<game_object*>& siblings = parent_->children_;
    // In a list at most once: one find, and the rest moved up in one block.
    if (const auto it = std::find(siblings.begin(), siblings.end(), this); it != siblings.end()) {
      siblings.erase(it);
    }
  }
  parent_ = parent;
  transform_.parent_ = parent_ != nullptr ? &parent_->transform_ : nullptr;
  if (parent_ != nullptr) {
    if (parent_->children_.capacity() == 0) {
      parent_->children_.reserve(4);
    }
    parent_->children_.push_back(this);
  }
  const bool shown = active_ && (parent_ == nullptr || parent_->shown_);
  if (shown != shown_) {
    set_shown(shown);
  }
  transform_.mark_moved();
}

void game_object::set_shown(bool shown) {
  shown_ = shown;
  if (shown) {
    // Physics last read it while hidden, if ever; every shown child follows below.
    transform_.moved_ = true;
    scene_->object_shown(*this);
  }
  // Children with their own flag off stay hidden either way.
  for (game_object* child : children_) {
    if (child->active_) {
      child->set_shown(shown);
    }
  }
}

game_object* game_object::find_child(std::string_view name) const {
  for (game_object* child : children_) {
    if (child->name_ == name) {
      return child;
    }
  }
  for (game_object* child : children_) {
    if (game_object* found = child->find_child(name)) {
      return found;
    }
  }
  return nullptr;
}

void game_object::attach(arena_ptr<component> c, behaviour* as_behaviour, button* as_button) {
  c->owner_ = this;
  component& ref = *c;
  components_.push_back(std::move(c));
  scene_->register_component(ref, as_behaviour, as_button);
}

}  // namespace engine
