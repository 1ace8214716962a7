/*
 * Turns the live scenes into one back-to-front list of boxes in screen pixels. build first walks
 * each object tree, collecting what shows something and the first enabled camera, then places,
 * filters and sorts the finds and cuts them to their masks. Placing waits for the walk to end,
 * because the camera may come after objects that are seen through it. The items hold plain
 * pointers into the scenes, so the list must be built again once a listed object is gone.
 */
#include "engine/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/drawable_label.h"
#include "engine/game_object.h"
#include "engine/rect_mask.h"
#include "engine/rect_size.h"
#include "engine/scene_manager.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

namespace engine {

namespace {

// An item with the sort keys it needs only until the order is settled; the keys are dropped when
// the items are copied out.
struct candidate {
  draw_item item;
  int scene_index = 0;
  long long serial = 0;
  long long hierarchy = 0;
  std::optional<vec2> extra_size;
};

// Looks at every component instead of taking the first match, so a disabled picture does not hide
// an enabled one further on.
bool shows_something(const game_object& object) {
  for (const auto& c : object.components()) {
    if (!c->enabled()) {
      continue;
    }
    const component* p = c.get();
    if (dynamic_cast<const sprite_renderer*>(p) != nullptr || dynamic_cast<const ui_image*>(p) != nullptr ||
        dynamic_cast<const ui_text*>(p) != nullptr || dynamic_cast<const button*>(p) != nullptr ||
        dynamic_cast<const drawable_label*>(p) != nullptr) {
      return true;
    }
  }
  return false;
}

// The search starts at the object itself, so one that carries a canvas is its own root: its local
// position is 0 and it lands at the centre of the screen.
const game_object* canvas_of(const game_object& object) {
  for (const game_object* p = &object; p != nullptr; p = p->parent()) {
    if (p->get_component<canvas>() != nullptr) {
      return p;
    }
  }
  return nullptr;
}

// A root scaled to 0 gives 0 here instead of infinity or NaN; the box then comes out empty and the
// object is dropped.
float safe_divide(float a, float b) {
  return b == 0 ? 0.0f : a / b;
}

}  // namespace

// The first source found wins, whether or not that component is enabled.
vec2 draw_list::own_size(const game_object& object) {
  if (const auto* r = object.get_component<rect_size>()) {
    return r->size();
  }
  if (const auto* s = object.get_component<sprite_renderer>()) {
    return s->size();
  }
  for (const auto& c : object.components()) {
    if (const auto* label = dynamic_cast<const drawable_label*>(c.get())) {
      return label->draw_size();
    }
  }
  if (const auto* b = object.get_component<button>(); b != nullptr && b->hit_size()) {
    return *b->hit_size();
  }
  return {100, 100};
}

// A mirrored object has negative pixels per unit, hence fabs: size 40 x 20 at (-2, 1) around
// centre (100, 50) gives x 60, y 40, w 80, h 20.
screen_rect draw_list::box(const draw_item& item, vec2 size) {
  const float w = std::fabs(size.x * item.pixels_per_unit.x);
  const float h = std::fabs(size.y * item.pixels_per_unit.y);
  return {item.centre.x - w / 2, item.centre.y - h / 2, w, h};
}

void draw_list::build(scene_manager& scenes, vec2 screen_size) {
  items_.clear();
  camera_ = nullptr;
  std::vector<candidate> found;
  long long hierarchy = 0;
  int scene_index = 0;

  // The lambda takes itself as an argument so that it can recurse. Returning at an inactive object
  // skips its whole subtree, and counting before the children gives a parent a lower number than
  // its descendants.
  auto visit = [&](auto& self, game_object& object, int index) -> void {
    if (!object.active_self()) {
      return;
    }
    ++hierarchy;
    if (camera_ == nullptr) {
      if (const auto* cam = object.get_component<camera>(); cam != nullptr && cam->enabled()) {
        camera_ = cam;
      }
    }
    std::optional<extra_label> extra = extra_ ? extra_(object) : std::nullopt;
    if (extra || shows_something(object)) {
      candidate c;
      if (extra) {
        c.extra_size = extra->size;
      }
      c.item.object = &object;
      c.scene_index = index;
      c.serial = object.serial();
      c.hierarchy = hierarchy;
      found.push_back(c);
    }
    for (game_object* child : object.children()) {
      self(self, *child, index);
    }
  };
  // Only roots start a walk, since children are reached through their parents. The hierarchy count
  // runs on from scene to scene, so at equal depth a later scene's UI covers an earlier one's.
  scenes.for_each_scene([&](scene& s) {
    for (const auto& object : s.objects()) {
      if (object->parent() == nullptr) {
        visit(visit, *object, scene_index);
      }
    }
    ++scene_index;
  });

  eye_ = camera_ != nullptr ? camera_->position() : vec2{};
  orthographic_size_ = camera_ != nullptr ? camera_->orthographic_size() : 640.0f;
  // The orthographic size is half the visible height: 640 on a screen 1280 high gives 1 pixel per
  // unit. A size of 0 or less gives 0, which empties every world box.
  const float world_ppu = orthographic_size_ > 0 ? screen_size.y / (2 * orthographic_size_) : 0.0f;
  const vec2 canvas_ppu{screen_size.x / screen::width, screen_size.y / screen::height};

  std::vector<candidate> kept;
  kept.reserve(found.size());
  for (candidate& c : found) {
    game_object& object = *c.item.object;
    const vec3 position = object.transform().position();
    const vec3 scale = object.transform().lossy_scale();
    draw_item& item = c.item;
    if (const game_object* root = canvas_of(object)) {
      const vec3 origin = root->transform().position();
      const vec3 root_scale = root->transform().lossy_scale();
      const vec3 local{safe_divide(position.x - origin.x, root_scale.x),
                       safe_divide(position.y - origin.y, root_scale.y),
                       safe_divide(position.z - origin.z, root_scale.z)};
      item.ui = true;
      item.depth = local.z;
      // Canvas y points up and screen y down, hence the minus. With x 300, a root at 100 scaled by
      // 2 and 0.5 pixels per canvas unit, local x is 100 and the centre lies 50 pixels right of
      // the middle.
      item.centre = {screen_size.x / 2 + local.x * canvas_ppu.x, screen_size.y / 2 - local.y * canvas_ppu.y};
      item.pixels_per_unit = {safe_divide(scale.x, root_scale.x) * canvas_ppu.x,
                              safe_divide(scale.y, root_scale.y) * canvas_ppu.y};
    } else {
      item.ui = false;
      item.depth = position.z;
      item.centre = camera::project(eye_, orthographic_size_, position, screen_size);
      item.pixels_per_unit = {scale.x * world_ppu, scale.y * world_ppu};
    }
    if (hidden_depth(item.depth)) {
      continue;
    }
    // The extra source's size yields to a rect_size or sprite, but replaces a label's or button's
    // own size.
    const bool sized =
        object.get_component<rect_size>() != nullptr || object.get_component<sprite_renderer>() != nullptr;
    item.rect = box(item, c.extra_size && !sized ? *c.extra_size : own_size(object));
    if (item.rect.empty()) {
      continue;
    }
    kept.push_back(c);
  }

  std::stable_sort(kept.begin(), kept.end(), [](const candidate& a, const candidate& b) {
    if (a.item.ui != b.item.ui) {
      return !a.item.ui;
    }
    if (a.item.depth != b.item.depth) {
      return a.item.depth > b.item.depth;
    }
    if (a.item.ui) {
      return a.hierarchy < b.hierarchy;
    }
    // Serials are counted per scene, so they are compared only between objects of the same scene.
    if (a.scene_index != b.scene_index) {
      return a.scene_index < b.scene_index;
    }
    return a.serial < b.serial;
  });
  items_.reserve(kept.size());
  for (const candidate& c : kept) {
    items_.push_back(c.item);
  }
  clip_to_masks(screen_size);
}

void draw_list::clip_to_masks(vec2 screen_size) {
  bool any = false;
  for (const draw_item& item : items_) {
    const auto* mask = item.object->get_component<rect_mask>();
    any = any || (mask != nullptr && mask->enabled());
  }
  if (!any) {
    return;
  }
  const screen_rect screen{0, 0, screen_size.x, screen_size.y};
  // Finds the area's box in items_, which stays untouched until the final move. Areas are
  // therefore read uncut, whatever the order, and the returned pointers stay valid throughout the
  // loop.
  const auto area_of = [this, &screen](const game_object* area) -> const screen_rect* {
    if (area == nullptr) {
      return &screen;
    }
    for (const draw_item& item : items_) {
      if (item.object == area) {
        return &item.rect;
      }
    }
    return nullptr;
  };
  std::vector<draw_item> clipped;
  clipped.reserve(items_.size());
  for (draw_item item : items_) {
    const auto* mask = item.object->get_component<rect_mask>();
    if (mask != nullptr && mask->enabled()) {
      // An area that is not drawn shows nothing of what it masks.
      const screen_rect* area = area_of(mask->area());
      if (area == nullptr) {
        continue;
      }
      const float x0 = std::max(item.rect.x, area->x);
      const float y0 = std::max(item.rect.y, area->y);
      const float x1 = std::min(item.rect.x + item.rect.w, area->x + area->w);
      const float y1 = std::min(item.rect.y + item.rect.h, area->y + area->h);
      // An item from 10 to 110 in an area from 50 to 80 keeps x 50 and w 30. Without overlap the
      // width or height is not positive, so the item is dropped. Its centre and pixels_per_unit
      // still describe the whole object.
      item.rect = {x0, y0, x1 - x0, y1 - y0};
      if (item.rect.empty()) {
        continue;
      }
    }
    clipped.push_back(item);
  }
  items_ = std::move(clipped);
}

}  // namespace engine
