#pragma once

#include <string>

// The game manager's own timer values (one set per play scene): running flags, lengths and the minutes
// and seconds each timer showed last, from which the whole-state save derives the stored progress.
struct boost_timers {
  std::string game_close_time;
  int game_version = 0;

  int x2_time_wait_chk = 0;  // 2 while the double-damage cooldown runs, else 1
  int bonus_time_act_chk = 0;
  int bonus_time_act_chk_2 = 0;

  int x2_time_total = 0;
  int bonus_time_total = 0;
  int bonus_time_total_2 = 0;

  int make_time_m = 0;
  int make_time_s = 0;
  int x2_time_m = 0;  // the double-damage effect
  int x2_time_s = 0;
  int x2_wait_time_m = 0;  // the double-damage cooldown
  int x2_wait_time_s = 0;
  int bonus_time_m = 0;
  int bonus_time_s = 0;
  int bonus_time_m_2 = 0;
  int bonus_time_s_2 = 0;
};
