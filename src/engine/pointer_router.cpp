/*
 * Turns pointer positions into hover, press and release calls on buttons. It remembers the hovered
 * and the held button between calls and passes them through alive before using them again, since
 * either may have been destroyed meanwhile. down and up both run move first, so hover is current
 * before a press changes.
 */
#include "engine/pointer_router.h"

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/scene_manager.h"
#include "engine/ui_image.h"

namespace engine {

button* pointer_router::pick(const draw_list& list, vec2 point) {
  const auto& items = list.items();
  // Walks backwards so that what is drawn last, on top, is asked first.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    game_object& object = *it->object;
    if (auto* b = object.get_component<button>(); b != nullptr && b->can_press()) {
      const screen_rect area = b->hit_size() ? draw_list::box(*it, *b->hit_size()) : it->rect;
      if (area.contains(point)) {
        return b;
      }
    }
    // Also reached by an object whose button cannot be pressed or was missed, so its image can
    // still shield what lies beneath.
    if (const auto* image = object.get_component<ui_image>();
        image != nullptr && image->enabled() && image->blocks_pointer() && it->rect.contains(point)) {
      return nullptr;
    }
  }
  return nullptr;
}

button* pointer_router::pick(scene_manager& scenes, vec2 point) {
  list_.build(scenes, screen_size_);
  return pick(list_, point);
}

button* pointer_router::alive(scene_manager& scenes, button* remembered) {
  if (remembered == nullptr) {
    return nullptr;
  }
  bool found = false;
  scenes.for_each_scene([&](scene& s) {
    for (const auto& object : s.objects()) {
      for (const auto& c : object->components()) {
        // Compares addresses only; the remembered pointer may dangle and must not be dereferenced
        // here.
        if (c.get() == remembered) {
          found = true;
          return;
        }
      }
    }
  });
  return found ? remembered : nullptr;
}

void pointer_router::move(scene_manager& scenes, vec2 point) {
  button* now = pick(scenes, point);
  button* before = alive(scenes, hovered_);
  if (now == before) {
    return;
  }
  hovered_ = now;
  if (before != nullptr) {
    before->pointer_exit();
  }
  if (now != nullptr) {
    now->pointer_enter();
  }
}

void pointer_router::down(scene_manager& scenes, vec2 point) {
  move(scenes, point);
  // A second down without an up releases the earlier button first.
  if (button* old = alive(scenes, held_)) {
    old->pointer_up();
  }
  held_ = pick(scenes, point);
  if (held_ != nullptr) {
    held_->pointer_down();
  }
}

bool pointer_router::up(scene_manager& scenes, vec2 point) {
  move(scenes, point);
  button* target = alive(scenes, held_);
  // Cleared before the handlers run, so one down leads to at most one press.
  held_ = nullptr;
  if (target == nullptr) {
    return false;
  }
  target->pointer_up();
  // The up handler may have hidden it; a press needs it still under the pointer and pressable.
  return pick(scenes, point) == target && target->press();
}

bool pointer_router::click(scene_manager& scenes, vec2 point) {
  down(scenes, point);
  return up(scenes, point);
}

// Drops both without calling pointer_exit or pointer_up.
void pointer_router::forget() {
  hovered_ = nullptr;
  held_ = nullptr;
}

}  // namespace engine
