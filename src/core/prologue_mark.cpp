/*
 * Returns a valid mark as it is, and 0 for a missing one without writing it. Any other value is
 * replaced by a judgement from two other keys: a stored 57 with STAGE_NUM 3 warns, stores 100 and
 * returns 100.
 */
#include "core/prologue_mark.h"

#include <string>

#include "core/store_reader.h"
#include "core/stored_keys.h"
#include "engine/logger.h"
#include "engine/settings_store.h"

int read_prologue_mark(engine::settings_store& store) {
  constexpr int done = 100;
  if (!store.has_key(stored_keys::intro_chk)) {
    return 0;
  }
  std::string shown = "is not an integer";
  if (store_reader(store).holds_int(stored_keys::intro_chk)) {
    const int value = store.get_int(stored_keys::intro_chk, 0);
    if (value == 0 || value == done) {
      return value;
    }
    shown = "= " + std::to_string(value) + " is neither 0 nor 100";
  }
  // Missing keys count as 0, and stage 1 alone proves nothing.
  const bool played =
      store.get_int(stored_keys::event_ok_count, 0) > 0 || store.get_int(stored_keys::stage_num, 0) > 1;
  engine::logger::warning(
      "stored INTRO_CHK " + shown + ", using " +
      (played ? "100: the store is past the prologue" : "0: the store is not past the prologue"));
  const int mark = played ? done : 0;
  store.set_int(stored_keys::intro_chk, mark);
  return mark;
}
