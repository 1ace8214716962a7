/*
 * Refreshes the autoplay label on each update; with autoplay on but no battle started, the label
 * keeps what it last showed.
 */
#include "core/AutoBackHome.h"

#include "battle/player_act.h"
#include "core/game_state.h"
#include "engine/ui_text.h"
#include "localization/written_text.h"

void AutoBackHome::update() {
  if (player_Act == nullptr || CurrenTimeText == nullptr) {
    return;
  }
  if (!player_Act->isAuto) {
    CurrenTimeText->set_text("");
  } else if (state_.battle_start) {
    localization::write_row(*CurrenTimeText, "auto_time_infinite_text");
  }
}
