/*
 * Builds scenes from registered functions and swaps them in as the active scene, beside a
 * persistent one made in the constructor. A requested load only stores its name;
 * apply_pending_load later hands that to load_now. Look-ups try the active scene before the
 * persistent one.
 */
#include "engine/scene_manager.h"

#include "engine/logger.h"
#include "engine/runtime.h"

namespace engine {

scene_manager::scene_manager(runtime& rt)
    : runtime_(rt), persistent_(std::make_unique<scene>(rt, "persistent")) {}

scene_manager::~scene_manager() {
  active_.reset();
  persistent_.reset();
}

void scene_manager::register_scene(std::string name, builder build) {
  builders_[std::move(name)] = std::move(build);
}

bool scene_manager::has_scene(std::string_view name) const {
  return builders_.find(name) != builders_.end();
}

bool scene_manager::load_now(std::string_view name) {
  auto it = builders_.find(name);
  // An unknown name returns before the unload, so the active scene stays.
  if (it == builders_.end()) {
    logger::error("No scene named '" + std::string(name) + "'");
    return false;
  }
  if (active_) {
    active_->unload();
    active_.reset();
  }
  active_ = std::make_unique<scene>(runtime_, std::string(name));
  it->second(*active_);
  active_->awake_all();
  persistent_->awake_all();
  fresh_ = true;
  logger::info("Scene loaded: " + std::string(name));
  return true;
}

void scene_manager::request_load(std::string_view name) {
  pending_ = std::string(name);
}

void scene_manager::apply_pending_load() {
  if (!pending_) {
    return;
  }
  // The request is cleared before the load, so one made by the builder while it runs stays pending
  // for the next call.
  const std::string name = std::move(*pending_);
  pending_.reset();
  load_now(name);
}

void scene_manager::dont_destroy_on_load(game_object& root) {
  scene& from = root.owner_scene();
  from.move_object_to(root, *persistent_);
}

game_object* scene_manager::find(std::string_view name) const {
  if (active_) {
    if (game_object* o = active_->find(name)) {
      return o;
    }
  }
  return persistent_->find(name);
}

}  // namespace engine
