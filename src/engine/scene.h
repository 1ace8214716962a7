#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/game_object.h"
#include "engine/scene_arena.h"
#include "engine/scene_name_index.h"

namespace engine {

class behaviour;
class button;
class runtime;

// Owns its objects. Built in code by a registered builder; unloading destroys every object and the
// routines of their behaviours, then runs the scene's unload callbacks (which clear statics into it).
// Behaviours wait in a wake list and a start list, fed when they are added, when their object (or a
// parent) is shown and when they are enabled, so a frame does no work for behaviours that changed nothing.
// Names are indexed, so a look-up by name does not walk the scene. Objects and components live in the
// scene's arena; one moved to another scene keeps that arena alive in the scene it went to.
class scene {
 public:
  scene(engine::runtime& rt, std::string name);
  scene(const scene&) = delete;
  scene& operator=(const scene&) = delete;
  ~scene();

  const std::string& name() const { return name_; }
  engine::runtime& runtime() const { return runtime_; }

  game_object& create_object(std::string_view name, game_object* parent = nullptr);
  // Removed at the end of the frame: on_destroy runs, its routines stop, nothing else of it runs.
  void destroy(game_object& object);
  // Asked of every behaviour each frame; most frames destroy nothing.
  bool pending_destroy(const game_object& object) const {
    return !to_destroy_.empty() && listed_for_destroy(object);
  }

  // First object (in the order the scene holds them) with this name or tag; null when none.
  game_object* find(std::string_view name) const;
  game_object* find_with_tag(std::string_view tag) const;
  // The first shown, interactable button (in object order) on an object of this name or with a click
  // handler bound under it, taking each object's first button; null when none.
  button* find_pressable_button(std::string_view name) const;
  // As find, but logs an error naming what is missing.
  game_object* find_checked(std::string_view name) const;

  // The component of the named object, or null when there is no such object or component; nothing is
  // logged.
  template <typename T>
  T* find_component(std::string_view name) const {
    game_object* object = find(name);
    return object != nullptr ? object->get_component<T>() : nullptr;
  }

  // The component of the named object, for links bound by name: a missing object or component is logged
  // as an error and gives null.
  template <typename T>
  T* find_component_checked(std::string_view name) const {
    game_object* object = find_checked(name);
    if (object == nullptr) {
      return nullptr;
    }
    T* found = object->get_component<T>();
    if (found == nullptr) {
      report_missing_component(name);
    }
    return found;
  }

  template <typename T>
  T* find_behaviour() const {
    for (behaviour* b : behaviours_) {
      if constexpr (std::is_final_v<T> && std::is_base_of_v<behaviour, T>) {
        // Nothing derives from it: only its own type matches.
        if (typeid(*b) == typeid(T)) {
          return static_cast<T*>(b);
        }
      } else if (auto* typed = dynamic_cast<T*>(b)) {
        return typed;
      }
    }
    return nullptr;
  }

  const std::vector<arena_ptr<game_object>>& objects() const { return objects_; }
  const std::vector<behaviour*>& behaviours() const { return behaviours_; }
  // Components that advance once per frame, in the order they were added.
  const std::vector<component*>& tickers() const { return tickers_; }
  // Calls frame_tick on each of them in that order, passing over, at its turn, one whose tick would do
  // nothing: idle, or resting while off and disabled or hidden. One passed over is left out of later
  // frames until it is played, enabled or shown again; a tick may show or hide objects.
  void advance_tickers(double game_dt);

  void on_unload(std::function<void()> callback) { unload_callbacks_.push_back(std::move(callback)); }

  // Lifecycle steps the runtime drives.
  void awake_all();
  // Awakes behaviours of objects shown since the last call, then starts every pending one in start-group
  // order. Returns how many started.
  int run_pending_starts();
  void fixed_update_all(float step);
  void update_all();
  void broadcast(const std::function<void(behaviour&)>& call);
  void remove_destroyed();
  void unload();

  // Moves a root object and its children to another scene (objects that survive loads).
  void move_object_to(game_object& root, scene& target);

  // Called by game_object and component.
  // The component as a behaviour and as a button, where it is one.
  void register_component(component& c, behaviour* as_behaviour, button* as_button);
  long long next_serial() { return ++serial_; }
  // The object became shown with its parents (its flag set, a parent's, or placed under a shown parent).
  void object_shown(game_object& object);
  // Before and after an object's name changes.
  void object_renaming(game_object& object);
  void object_renamed(game_object& object);
  scene_arena& arena() { return *arena_; }
  void component_enabled(component& c);
  // A ticker passed over may tick again: it goes back into the list, in its place.
  void wake_ticker(component& c);

 private:
  bool listed_for_destroy(const game_object& object) const;
  // Behaviours in the order they joined the scene.
  struct joined_before {
    bool operator()(const behaviour* a, const behaviour* b) const;
  };
  void destroy_now(game_object& object);
  // Objects moved in from that scene keep its memory (and what it kept) alive here.
  void keep_arenas_of(const scene& from);
  void report_missing_component(std::string_view name) const;
  // Puts the object last in the scene's order and in the name index.
  void list(game_object& object);
  void unlist(game_object& object);
  void join(behaviour& b);
  void leave(behaviour& b);
  void queue_if_waiting(behaviour& b);
  // Puts a started behaviour in the update lists, in joining order.
  void list_updates(behaviour& b);
  void add_ticker(component& c);
  void drop_ticker(component& c);
  engine::runtime& runtime_;
  std::string name_;
  // Before the objects, so that they go first.
  std::shared_ptr<scene_arena> arena_;
  // The arenas of objects moved in from other scenes.
  std::vector<std::shared_ptr<scene_arena>> kept_arenas_;
  std::vector<arena_ptr<game_object>> objects_;
  std::vector<behaviour*> behaviours_;
  // The started behaviours not yet known to lack an update or a fixed_update, in joining order: the
  // update loops walk these.
  std::vector<behaviour*> updaters_;
  std::vector<behaviour*> fixed_updaters_;
  std::vector<component*> tickers_;
  // The tickers not passed over since they were last woken, in the order added; the next one the pass
  // looks at, while a pass runs.
  std::vector<component*> awake_tickers_;
  std::size_t next_ticker_ = 0;
  bool ticking_ = false;
  long long tickers_added_ = 0;
  std::vector<button*> buttons_;
  std::set<behaviour*, joined_before> to_wake_;
  std::set<behaviour*, joined_before> to_start_;
  scene_name_index by_name_;
  std::vector<game_object*> to_destroy_;
  std::vector<std::function<void()>> unload_callbacks_;
  long long serial_ = 0;
  long long listed_ = 0;
  long long joined_ = 0;
  bool unloaded_ = false;
};

}  // namespace engine
