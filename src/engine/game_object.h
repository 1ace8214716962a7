#pragma once

#include <memory_resource>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/component.h"
#include "engine/scene_arena.h"
#include "engine/transform.h"

namespace engine {

class behaviour;
class button;
class scene;

// A named node of a scene with a transform, children and components. Made by its scene, in its scene's
// arena, which its components and lists come from too.
class game_object {
 public:
  game_object(scene& owner, std::string_view name);
  game_object(const game_object&) = delete;
  game_object& operator=(const game_object&) = delete;
  ~game_object();

  // Kept in the scene's arena: a rename leaves the old text there until the scene goes.
  std::string_view name() const { return name_; }
  void set_name(std::string_view name);
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }

  // The object's own flag ("shown").
  bool active_self() const { return active_; }
  // Shown together with every parent.
  bool active_in_hierarchy() const { return shown_; }
  // Scripts set the flag every frame, mostly to what it is already: that case is read inline.
  void set_active(bool active) {
    if (active_ != active) {
      change_active(active);
    }
  }

  engine::transform& transform() { return transform_; }
  const engine::transform& transform() const { return transform_; }

  game_object* parent() const { return parent_; }
  void set_parent(game_object* parent);
  const std::pmr::vector<game_object*>& children() const { return children_; }
  // A direct or deeper child by name, or null.
  game_object* find_child(std::string_view name) const;

  engine::scene& owner_scene() const { return *scene_; }
  void set_owner_scene(engine::scene& s) { scene_ = &s; }

  template <typename T, typename... Args>
  T& add_component(Args&&... args) {
    T* made = arena_->make<T>(std::forward<Args>(args)...);
    // What the scene lists it as is known from its type here, without asking it.
    behaviour* as_behaviour = nullptr;
    button* as_button = nullptr;
    if constexpr (std::is_base_of_v<behaviour, T>) {
      as_behaviour = made;
    }
    if constexpr (std::is_base_of_v<button, T>) {
      as_button = made;
    }
    attach(arena_ptr<component>(made), as_behaviour, as_button);
    return *made;
  }

  template <typename T>
  T* get_component() const {
    for (const auto& c : components_) {
      if constexpr (std::is_final_v<T> && std::is_base_of_v<component, T>) {
        // Nothing derives from it: only its own type matches, and that test is cheaper than a cast.
        if (typeid(*c) == typeid(T)) {
          return static_cast<T*>(c.get());
        }
      } else if (auto* typed = dynamic_cast<T*>(c.get())) {
        return typed;
      }
    }
    return nullptr;
  }

  const std::pmr::vector<arena_ptr<component>>& components() const { return components_; }

  // Creation order within the scene; stable tie-breaker for ordering.
  long long serial() const { return serial_; }

 private:
  friend class scene;
  friend class scene_name_index;
  void attach(arena_ptr<component> c, behaviour* as_behaviour, button* as_button);
  void change_active(bool active);
  // Sets whether it is shown with its parents, and so for the children that follow it.
  void set_shown(bool shown);

  engine::scene* scene_;
  // Where it was made; kept alive by every scene that holds an object made in it.
  scene_arena* arena_;
  std::string_view name_;
  std::string tag_;
  bool active_ = true;
  // active_ and every parent's: kept on each change, as it is read for every behaviour, body and drawing
  // each frame.
  bool shown_ = true;
  engine::transform transform_;
  game_object* parent_ = nullptr;
  std::pmr::vector<game_object*> children_;
  std::pmr::vector<arena_ptr<component>> components_;
  long long serial_;
  // Place in the scene's list of objects (creation order, or arrival from another scene).
  long long listed_ = 0;
  // The next object of the same name in the scene's order.
  game_object* next_named_ = nullptr;
  // Set while the scene tears it down: nothing of it is queued any more.
  bool destroying_ = false;
};

}  // namespace engine
