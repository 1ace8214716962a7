/*
 * Moves the game state to and from a cloud store as one block of bytes. A load does not change the
 * running state: the decoded snapshot goes into the settings store, and the scene requested after
 * a short delay picks it up from there. Failures are reported by a false result before the
 * settings store is touched, so a missing or unreadable snapshot leaves the local game as it was.
 */
#include "core/cloudsave_script.h"

#include "core/SaveData.h"
#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/platform/local_cloud_store.h"
#include "engine/runtime.h"
#include "engine/ui_image.h"
#include "localization/text_script.h"

bool cloudsave_script::cloud_save() {
  return SaveGame();
}

bool cloudsave_script::SaveGame() {
  engine::logger::info("savegame");
  if (cloud_store == nullptr) {
    engine::logger::error("cloudsave_script: no cloud store: nothing saved");
    return false;
  }
  const SaveData snapshot = SaveData::from_state(state_, localization::text_script::language_string);
  return cloud_store->write(SaveData::ToBytes(snapshot));
}

void cloudsave_script::cloud_load() {
  if (bg_all_black != nullptr) {
    bg_all_black->set_active(true);
  }
  if (bg_all_black_Image != nullptr) {
    bg_all_black_Image->set_color({1, 1, 1, 1});
  }
  // The cover comes off only on failure; after a success it stays up through the restart delay.
  if (!LoadGame()) {
    hide_cover();
  }
}

bool cloudsave_script::LoadGame() {
  engine::logger::info("loadgame");
  if (cloud_store == nullptr) {
    engine::logger::error("cloudsave_script: no cloud store: nothing loaded");
    return false;
  }
  const std::optional<std::vector<std::uint8_t>> bytes = cloud_store->read();
  if (!bytes) {
    engine::logger::warning("cloudsave_script: no cloud snapshot to load");
    return false;
  }
  const std::optional<SaveData> snapshot = SaveData::FromBytes(*bytes);
  if (!snapshot) {
    return false;
  }
  snapshot->write_to(runtime().store());
  // The order matters: the snapshot is written and flushed first, because hold_store_for_reset
  // then shuts the store.
  runtime().store().flush();
  // Nothing may save the running game over the snapshot before the restart reads it.
  if (manager != nullptr) {
    manager->hold_store_for_reset();
  }
  engine::logger::info("cloudsave_script: snapshot applied, restarting");
  start_routine(reset_game());
  return true;
}

engine::routine cloudsave_script::reset_game() {
  co_await engine::wait_seconds{restart_delay};
  runtime().scenes().request_load("haldo_load");
}

void cloudsave_script::hide_cover() {
  if (bg_all_black != nullptr) {
    bg_all_black->set_active(false);
  }
}
