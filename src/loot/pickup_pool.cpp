/*
 * Finds and resets pickups by their objects' active flag, so there is no separate list of free
 * slots to keep in step.
 */
#include "loot/pickup_pool.h"

#include "engine/game_object.h"
#include "engine/target_joint_2d.h"

int pickup_pool::first_free() const {
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    // A slot without an object is never handed out.
    if (slots[i].object != nullptr && !slots[i].object->active_self()) {
      return i;
    }
  }
  return -1;
}

void pickup_pool::hide_all() {
  for (const pickup_slot& slot : slots) {
    if (slot.object != nullptr) {
      slot.object->set_active(false);
    }
    if (slot.joint != nullptr) {
      slot.joint->set_enabled(false);
    }
  }
}
