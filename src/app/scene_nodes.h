#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/rect_size.h"
#include "engine/scene.h"
#include "engine/ui_text.h"
#include "engine/vec.h"
#include "home/home_ui_script.h"

namespace app {

// An object name put together from pieces and numbers in place, for the builders' numbered names: no heap
// string per name. Reads as a string_view while it lives.
class built_name {
 public:
  template <typename... Parts>
  explicit built_name(const Parts&... parts) {
    (add(parts), ...);
  }
  built_name(const built_name&) = delete;
  built_name& operator=(const built_name&) = delete;

  std::string_view view() const { return spill_.empty() ? std::string_view(text_, size_) : spill_; }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }

 private:
  void add(std::string_view part) {
    if (spill_.empty() && size_ + part.size() <= sizeof text_) {
      part.copy(text_ + size_, part.size());
      size_ += part.size();
      return;
    }
    // Longer than any name the builders make: kept on the heap.
    if (spill_.empty()) {
      spill_.assign(text_, size_);
    }
    spill_ += part;
  }
  void add(int n) {
    char digits[12];
    const auto [end, ignored] = std::to_chars(digits, digits + sizeof digits, n);
    add(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }

  char text_[64];
  std::size_t size_ = 0;
  std::string spill_;
};

// The component T of an object a binder has already found by a checked look-up, so that each name is
// looked up once; a missing component is logged as the scene's checked look-ups log it.
template <typename T>
T* component_on(const engine::scene& s, engine::game_object* object) {
  if (object == nullptr) {
    return nullptr;
  }
  T* found = object->get_component<T>();
  if (found == nullptr) {
    engine::logger::error("scene " + s.name() + ": object " + std::string(object->name()) +
                          " lacks the component a link needs");
  }
  return found;
}

// A sized object of the scene being built, placed in its parent's frame.
inline engine::game_object& node(engine::scene& s, std::string_view name, engine::game_object* parent,
                                 engine::vec3 at, engine::vec2 size, bool shown = true) {
  engine::game_object& object = s.create_object(name, parent);
  object.transform().set_local_position(at);
  object.add_component<engine::rect_size>(size);
  object.set_active(shown);
  return object;
}

// Moves a label that a language routine writes (made with the text manager's objects) onto the screen
// object a player reads it on, shown, sized and fitted to its box. Null, with an error in the log, when the
// scene has no such label.
// Places a UI object and gives it the box it is drawn and hit as.
inline engine::game_object& place(engine::game_object& object, engine::vec3 at, engine::vec2 size) {
  object.transform().set_local_position(at);
  if (auto* box = object.get_component<engine::rect_size>()) {
    box->set_size(size);
  } else {
    object.add_component<engine::rect_size>(size);
  }
  return object;
}

// Moves an object the scene already holds under a parent, shown or not, into its box.
inline engine::game_object& move_into(engine::game_object& object, engine::game_object* parent,
                                      engine::vec3 at, engine::vec2 size, bool shown = true) {
  object.set_parent(parent);
  object.set_active(shown);
  return place(object, at, size);
}

inline engine::ui_text* adopt_text(engine::scene& s, std::string_view name, engine::game_object* parent,
                                   engine::vec3 at, engine::vec2 size, int font_size,
                                   engine::text_alignment align = engine::text_alignment::middle_center) {
  engine::ui_text* text = s.find_component<engine::ui_text>(name);
  if (text == nullptr) {
    engine::logger::error("scene " + s.name() + ": no label " + std::string(name) + " to place");
    return nullptr;
  }
  move_into(text->object(), parent, at, size);
  text->set_font_size(font_size);
  text->set_best_fit(true);
  text->set_best_fit_max_size(font_size);
  text->set_alignment(align);
  return text;
}

// A caption of ours, which no language routine writes: the home screen keeps it in the player's language
// from its text key.
inline engine::ui_text& own_text(engine::scene& s, engine::ui_text& label, std::string key) {
  if (home_ui_script* home = s.find_behaviour<home_ui_script>()) {
    home->add_own_text(label, std::move(key));
  } else {
    engine::logger::error("scene " + s.name() + ": no home screen to keep " + key + " in the language");
  }
  return label;
}

}  // namespace app
