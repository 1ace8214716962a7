#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "battle/monster_formulas.h"

// Which monster or boss a stage shows: kinds, skins, portraits and the sub-kinds that pick special
// attack animations.
class monster_tables {
 public:
  // The skeletons in the scene.
  enum class skeleton { slime, goblin, boss_1, boss_2, boss_3, boss_4, boss_king, boss_devil };

  struct normal_kind {
    skeleton body = skeleton::slime;
    std::string_view skin;
    int portrait = 0;
    std::string_view what;  // `monster_what`
  };

  struct boss_look {
    std::string_view boss_name;
    std::string_view skin;  // empty for the king, who has no skins
    int portrait = 0;
    std::string_view what;
  };

  struct king_row {
    boss_look look;
    std::int64_t level = 0;
  };

  static constexpr int normal_kind_count = 31;
  static constexpr int random_boss_count = 25;

  // Kinds 1 to 31; anything else is null.
  static const normal_kind* normal(int kind);
  // The kinds a stage draws from (upper bound excluded).
  static monster_formulas::draw_range normal_draw(int stage);

  // The boss a stage always shows, if it has one.
  static std::optional<boss_look> fixed_boss(int stage);
  // Random boss n (0 to 24) in background bg; out of range gives boss 0.
  static boss_look random_boss(int n, int bg);
  // The random bosses a stage without a fixed boss draws from.
  static monster_formulas::draw_range random_boss_draw(int stage);

  // The king boss of stages 250, 350, 400 and 500 while their scene is unseen, and of stage 1000
  // while the sin pet is not owned.
  static std::optional<king_row> king_boss(int stage, int event_ok_count, int pet_4_level);

  // The boss skeleton that plays a boss name.
  static skeleton boss_skeleton(std::string_view boss_name);
};
