#pragma once

#include <span>
#include <string>
#include <string_view>

namespace story {

// The order of the three actions that open a stage's scene once talk_total is set.
enum class opening {
  log_step_layer,  // stages 1 to 3
  log_layer_step,  // stages 4 and 5
  layer_log_step,  // every other scene
};

// One row of the scene table: the stage, the family of its step routines (the routine of step K is the
// family followed by K), the step count, the opening order and the log line written as it opens.
struct scene_row {
  int stage;
  std::string_view family;
  int steps;
  story::opening opening;
  std::string_view log_line;
};

// The 90 story stages in rising order.
std::span<const scene_row> scene_table();
// The row of a stage, or null for a stage without a scene.
const scene_row* find_scene(int stage);
// The routine name of step k of a row: "stage_1_blacksmith_event_3".
std::string step_routine_name(const scene_row& row, int k);

}  // namespace story
