#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

// What the end of each stage's scene does before the common tail: data, run by event_script::event_end.
namespace story::end {

// The home screen's new marks the scene end shows.
enum class mark : std::uint8_t {
  new_blacksmit,
  new_item,
  new_shop,
  new_dungeon,
  new_summon,
  new_cloth,
  new_mammon,
  new_lilith
};

// The panel's text setters.
enum class panel : std::uint8_t {
  blacksmith_open,
  pet_heal_open,
  treasure_open,
  pet_magic_open,
  shop_open,
  archive_open,
  dungeon_open,
  summon_open,
  join_robin,
  join_duncan,
  join_aron,
  join_kundu,
  join_elisha,
};

// Panel down, mark (unless none), setter, the home button's mark, menu icon, achievement sound, effect.
struct menu_unlock {
  panel text;
  int icon;
  bool has_mark;
  story::end::mark shown;
};
// Panel down, setter, pet icon, sound, effect, the pet's level 1 stored, friend_show_chk.
struct pet_skill {
  panel text;
  int icon;
  int pet;  // 1 heal, 2 magic
};
// The companion walks behind the hero, setter, panel down, sound, effect; no icon.
struct companion_joins {
  int companion;
  panel text;
};
// The companion's flag set and stored, then friend_show_chk unless told otherwise.
struct companion_flag {
  int companion;
  int value;
  bool show = true;
};
struct armor_letter {
  char letter;
};
// Appended when absent, stored, get_summon_num set and the list rebuilt.
struct summon_letter {
  char letter;
  int index;
  bool store_ent_level;
};
struct actor_walk {  // an actor manager walk, not awaited
  std::string_view name;
};
struct hide_object {
  std::string_view name;
};
struct show_mark {
  story::end::mark shown;
};
struct new_battle_home {};
struct friend_show {};
struct artifact_mammon {};
struct artifact_lilith {};
struct king_sword {};
struct progress {};  // event_ok_count := the stage
struct wait {
  double seconds;
};

using action = std::variant<menu_unlock, pet_skill, companion_joins, companion_flag, armor_letter,
                            summon_letter, actor_walk, hide_object, show_mark, new_battle_home, friend_show,
                            artifact_mammon, artifact_lilith, king_sword, progress, wait>;

// The actions of a stage in order; the plain row (wait 1 s, progress) for a scene stage without a row
// of its own, and nothing for a stage outside the scene table.
std::span<const action> actions_of(int stage);
// The 40 stages with a row of their own.
std::span<const int> special_stages();

}  // namespace story::end
