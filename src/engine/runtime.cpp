/*
 * Drives the game one frame at a time and passes pause, focus and quit events on to the
 * behaviours. step_frame takes the scenes, the hook lists and the routines through their phases,
 * with a store hold open until the commit so that the scripts' saves go out together. Posted calls
 * and clicks by name enter through the input phase. Pause, focus loss and quit write the store
 * themselves, without waiting for a frame.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <optional>

#include "engine/behaviour.h"
#include "engine/button.h"
#include "engine/logger.h"
#include "engine/presentation_clock.h"

namespace engine {

// A null store is replaced by a default settings_store, so store_ can be dereferenced without a
// check. physics_ is still null while scenes_ is constructed, so nothing in that construction may
// call physics().
runtime::runtime(std::unique_ptr<settings_store> store, std::uint64_t seed)
    : random_(seed),
      store_(store ? std::move(store) : std::make_unique<settings_store>()),
      routines_(time_),
      scenes_(*this) {
  physics_ = std::make_unique<physics_world>(*this);
  presentation_clock::install(*this);
}

// Members go in reverse order of declaration: routines_ has to outlive scenes_, because unloading
// a scene stops and collects its routines.
runtime::~runtime() = default;

void runtime::step_frame(double unscaled_dt) {
  time_.begin_frame(unscaled_dt);
  logger::set_clock(time_.realtime_since_startup());
  // The scripts' saves in the frame go out at its commit, with the frame's other changes: a frame of four
  // saves costs 54 us of CPU so, 114 us as four commits (frame_of_four_saves).
  std::optional<settings_store::flush_hold> hold(std::in_place, *store_);

  run_input_phase();

  scenes_.for_each_scene([](scene& s) { s.run_pending_starts(); });
  deliver_first_focus();

  const int steps = time_.take_fixed_steps();
  // The hooks belong to each step: with two steps due the order is fixed_update, hooks,
  // fixed_update, hooks. With none due, neither runs.
  for (int i = 0; i < steps; ++i) {
    time_.set_in_fixed_step(true);
    const auto step = static_cast<float>(game_time::fixed_step);
    scenes_.for_each_scene([step](scene& s) { s.fixed_update_all(step); });
    for (std::size_t h = 0; h < fixed_hooks_.size(); ++h) {
      fixed_hooks_[h].fixed(game_time::fixed_step);
    }
    time_.set_in_fixed_step(false);
  }

  scenes_.for_each_scene([](scene& s) { s.update_all(); });
  for (std::size_t h = 0; h < late_update_hooks_.size(); ++h) {
    late_update_hooks_[h].frame();
  }

  routines_.resume_frame();
  routines_.resume_end_of_frame();

  hold.reset();
  // What render hooks and on_destroy calls save comes after this commit and is not part of it.
  store_->commit_if_dirty();

  for (std::size_t h = 0; h < render_hooks_.size(); ++h) {
    render_hooks_[h].frame();
  }

  input_.end_frame();
  scenes_.for_each_scene([](scene& s) { s.remove_destroyed(); });
  scenes_.apply_pending_load();
}

void runtime::run_input_phase() {
  // Calls posted while these run wait for the next frame.
  std::vector<std::function<void()>> calls = std::move(posted_);
  // A moved-from vector has no guaranteed contents, so it is emptied before the calls can append
  // to it.
  posted_.clear();
  for (auto& call : calls) {
    call();
  }
  for (std::size_t h = 0; h < input_hooks_.size(); ++h) {
    input_hooks_[h].frame();
  }
  deliver_named_clicks();
}

void runtime::deliver_named_clicks() {
  for (const std::string& name : input_.named_clicks()) {
    button* target = nullptr;
    // Looked up click by click, so a press that shows another button lets a later click find it in
    // the same frame. The first scene with a match wins.
    scenes_.for_each_scene([&](scene& s) {
      if (target == nullptr) {
        target = s.find_pressable_button(name);
      }
    });
    if (target == nullptr) {
      logger::warning("click " + name + ": no shown, interactable button by that name");
      continue;
    }
    target->press();
  }
}

void runtime::deliver_first_focus() {
  if (!scenes_.fresh()) {
    return;
  }
  // Cleared without focus too: the behaviours then hear of it from send_focus(true), and not a
  // second time here.
  scenes_.clear_fresh();
  if (focused_) {
    scenes_.for_each_scene([](scene& s) { s.broadcast([](behaviour& b) { b.on_application_focus(true); }); });
  }
}

void runtime::send_pause(bool paused) {
  // The behaviours' saves are written together, and at once on a pause.
  const settings_store::flush_hold hold(*store_);
  scenes_.for_each_scene(
      [paused](scene& s) { s.broadcast([paused](behaviour& b) { b.on_application_pause(paused); }); });
  if (paused) {
    store_->flush_and_checkpoint();
  }
}

void runtime::send_focus(bool focused) {
  if (focused_ == focused) {
    return;
  }
  focused_ = focused;
  const settings_store::flush_hold hold(*store_);
  scenes_.for_each_scene(
      [focused](scene& s) { s.broadcast([focused](behaviour& b) { b.on_application_focus(focused); }); });
  if (!focused) {
    store_->flush_and_checkpoint();
  }
}

void runtime::send_quit() {
  const settings_store::flush_hold hold(*store_);
  scenes_.for_each_scene([](scene& s) { s.broadcast([](behaviour& b) { b.on_application_quit(); }); });
  store_->flush_and_checkpoint();
}

int runtime::add_fixed_step_hook(fixed_hook hook) {
  fixed_hooks_.push_back({next_hook_id_, std::move(hook), nullptr});
  return next_hook_id_++;
}

int runtime::add_input_hook(frame_hook hook) {
  input_hooks_.push_back({next_hook_id_, nullptr, std::move(hook)});
  return next_hook_id_++;
}

int runtime::add_late_update_hook(frame_hook hook) {
  late_update_hooks_.push_back({next_hook_id_, nullptr, std::move(hook)});
  return next_hook_id_++;
}

int runtime::add_render_hook(frame_hook hook) {
  render_hooks_.push_back({next_hook_id_, nullptr, std::move(hook)});
  return next_hook_id_++;
}

// One counter numbers the hooks of all four lists, so an id matches one hook at most and an
// unknown id removes nothing.
void runtime::remove_hook(int id) {
  auto matches = [id](const hook_entry& e) { return e.id == id; };
  std::erase_if(fixed_hooks_, matches);
  std::erase_if(input_hooks_, matches);
  std::erase_if(late_update_hooks_, matches);
  std::erase_if(render_hooks_, matches);
}

}  // namespace engine
