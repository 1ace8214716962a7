#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

// A scene is data: each step a list of typed operations that one interpreter (event_script::run_step)
// runs on the story object. Operations on other managers carry those managers' operation names.
namespace story {

// A name or short text held in the operation itself, not pointed to: the step tables then hold no
// addresses, so a position-independent program loads them without relocating (and so copying) their
// pages. A literal longer than the field holds does not compile.
template <std::size_t Capacity>
class short_text {
  static_assert(Capacity < 256);

 public:
  constexpr short_text() = default;
  template <std::size_t N>
  constexpr short_text(const char (&text)[N])
      : size_(static_cast<std::uint8_t>(N - 1)) {  // NOLINT(google-explicit-constructor)
    static_assert(N >= 1 && N - 1 <= Capacity, "the text is longer than this field holds");
    for (std::size_t i = 0; i + 1 < N; ++i) {
      chars_[i] = text[i];
    }
  }

  constexpr std::string_view view() const { return {chars_.data(), size_}; }
  constexpr operator std::string_view() const { return view(); }  // NOLINT(google-explicit-constructor)
  constexpr bool empty() const { return size_ == 0; }
  constexpr std::size_t size() const { return size_; }

 private:
  std::array<char, Capacity> chars_{};
  std::uint8_t size_ = 0;
};

// Figure, object, animation and speaker names and the fixed texts.
using step_text = short_text<31>;
// The actor manager's operation names.
using operation_text = short_text<47>;

enum class side : std::uint8_t { left, right };
enum class text_colour : std::uint8_t { white, cyan, red };
enum class info_icon : std::uint8_t { menu, pet, armor };

// Boxes: the pop forms show the layer and empty both lines; the direct forms only switch the boxes.
struct open_left {};
struct open_right {};
struct show_left {};
struct show_right {};
struct hide_boxes {};
struct centre_left {};  // pop_left_pos_x_center
struct left_up {};      // pop_left_up
struct left_down {};    // pop_left_down
struct right_up {};     // pop_right_up

// The speaker: name_string_set with the key, then name_string into the box's name text.
struct speaker {
  side box;
  step_text key;
};
// The two halves of speaker, for steps with a beat between them.
struct name_set {
  step_text key;
};
struct name_copy {
  side box;
};
struct colour {
  side box;
  text_colour value;
};
struct talk {
  int clip;  // talk_1_play .. talk_3_play
};
// The step's line in the current language, keyed by the step's routine name ("_2" for a second line).
// Cells end in two blanks, except in the languages of loose_endings (bits by language index). The
// languages of fixed_languages get the fixed text instead of a keyed cell (still only under a known code).
struct line {
  side box;
  int part = 1;
  std::uint16_t loose_endings = 0;
  step_text fixed = {};
  std::uint16_t fixed_languages = 0;
};
// One text for every language, without a language test.
struct line_fixed {
  side box;
  step_text text;
};
struct typewriter {
  side box;
};
struct wait {
  double seconds;
};
struct next_button {};  // event_next_btn_open
struct press_next {};   // event_ok_btn_click, in place of the button
// Figures are named as the story, battle or actor manager names them (figure_registry resolves them).
struct anim {
  step_text figure;
  step_text name;
  bool loop = false;
  step_text queue = {};  // queued after it with delay 0, when given
  bool queue_loop = true;
};
struct anim_queue {
  step_text figure;
  step_text name;
  bool loop = true;
  double delay = 0;
};
struct figure_alpha {
  step_text figure;
  float alpha;
};
struct turn {  // negates the x of the local scale
  step_text figure;
};
struct set_z {
  step_text figure;
  float z;
};
struct z_from {  // the figure's z := the other's z + dz, read when the operation runs
  step_text figure;
  step_text other;
  float dz;
};
struct x_from_hero {  // the figure's world x := the hero's x + dx
  step_text figure;
  float dx;
};
struct time_scale {
  float scale;
};
struct info_target {  // event_info_y_pos
  int y;
};
struct icon {  // opaque white with the holder's sprite at index; index -1 makes it transparent
  info_icon which;
  int index;
};
// get_armor_num, set_text_armor_name and set_text_cloth_open for armor n.
struct armor_gift_text {
  int armor;
};
// Moves an object by step on its local y every tick seconds until its y is past the limit
// (below it when step < 0, above it otherwise); the test comes before each move.
struct slide_y {
  step_text object;
  float step;
  float limit;
  double tick;
};
// The companion flags are set in memory only (the scene's end stores what it changes).
enum class story_flag : std::uint8_t {
  player_go_right_bool,
  friend_1_get_bool,
  friend_2_get_bool,
  friend_3_get_bool,
  friend_4_get_bool,
  friend_5_get_bool,
};
struct set_flag {
  story_flag flag;
  bool value;
};

// A scene object shown or hidden, by name.
struct show_object {
  step_text name;
  bool shown;
};
struct left_y {  // the left box's local height, x and z kept
  float y;
};
struct bottom_bar {  // event_bottom_black_bg_obj to (0, y), z kept
  float y;
};
// The lesson's command image: opaque white with the sprite of command_now_num, or transparent.
struct tutorial_command {
  bool shown;
};
enum class bar_flag : std::uint8_t { intro_monster_damage_bar_minus, intro_fever_bar_plus };
struct set_bar_flag {
  bar_flag flag;
  bool value;
};
struct attack_bar_x {  // monstart_attack_x_pos of the battle bars
  float x;
};
enum class music_source : std::uint8_t { house_music, battle_music };
struct music_enable {
  music_source source;
  bool enabled;
};
struct music_volume {
  music_source source;
  float volume;
};

// A move of the actor manager, by its operation name (npc_script::run_operation).
struct actor {
  operation_text name;
};

enum class effect_op : std::uint8_t {
  kill_effect_show,
  FX_hit,
  FX_item_get_play,
  kill_effect_aron,
  player_damage_FX_show,
  bg_white_on_void,
  bg_white_on_void_2,
  bg_white_on_big,
  summon_effect_show,
  lightning_effect_show,
  level_up_effect_show,
  level_up_effect_show_no_text,
  friend_5_red_effect_start,
  bomb_effect_start,
  bomb_effect_end,
};
struct effect {
  effect_op op;
};

enum class sound_op : std::uint8_t {
  score_up_play,
  item_get_play,
  gem_drop_play,
  get_achive_play,
  get_friend_play,
  heal_play,
  boss_kill_play,
  player_hit_play,
  sword_play,
  kill_play,
  kill_play_2,
  kill_play_3,
  kill_play_boss_many_play,
  thunder_play,
  fever_start_play,
  level_up_play,
  blacksmith_play,
  equip_1_play,
};
struct sound {
  sound_op op;
};

enum class loot_op : std::uint8_t {
  gem_drop_event,
  gem_iron_drop_event,
  key_drop_event,
  summon_ent_first_get,
  treasure_event,
};
struct loot {
  loot_op op;
};

enum class hero_op : std::uint8_t {
  all_idle,
  new_battle_home_show,
  sad_music_on,
  friend_show_chk,
  revival_light_start
};
struct hero {
  hero_op op;
};

enum class monster_op : std::uint8_t { lilith_pos_x_left, devil_groggy, devil_die, devil_hide };
struct monster {
  monster_op op;
};

enum class story_op : std::uint8_t {
  tutorial_arrow_start,
  battle_music_volume_off,
  SaveLifeState,  // with true
  PLayButton,     // the armor manager's play button made interactable
};
struct story_call {
  story_op op;
};

// One text for every language, through the language tests: a code that matches none writes nothing.
struct line_all {
  side box;
  step_text text;
};
// The fades that take a companion away, run beside the step (event_script_fade_ops.cpp).
enum class fade_op : std::uint8_t { dunacn_hide_corou, kundu_hide_corou };
struct fade_call {
  fade_op op;
};
struct red_effect_stop {};   // effect_script::friend_5_red_effect_bool := false
struct clear_both_lines {};  // both line texts emptied, the boxes left as they are
// A dream of the story object (dream_duncan_elisha, dream_robin, dream_kundu, dream_duncan): mode 1 begins
// it, 2 ends it.
enum class dream_kind : std::uint8_t { duncan_elisha, robin, kundu, duncan };
struct dream_call {
  dream_kind which;
  int mode;
};
struct summon_ares_gift {};  // the loot manager's summon_ares_get
struct ghost_end {};         // blacksmith_ghost_bool = false: the ghost's pulses stop and it fades out

using op =
    std::variant<open_left, open_right, show_left, show_right, hide_boxes, centre_left, left_up, left_down,
                 right_up, speaker, name_set, name_copy, colour, talk, line, line_fixed, typewriter, wait,
                 next_button, press_next, anim, anim_queue, figure_alpha, turn, set_z, z_from, x_from_hero,
                 time_scale, info_target, icon, armor_gift_text, slide_y, set_flag, show_object, left_y,
                 bottom_bar, tutorial_command, set_bar_flag, attack_bar_x, music_enable, music_volume, actor,
                 effect, sound, loot, hero, monster, story_call, line_all, fade_call, red_effect_stop,
                 clear_both_lines, dream_call, summon_ares_gift, ghost_end>;

struct step {
  std::span<const op> ops;
};

// The steps of one stage's scene, step 1 first.
struct scene_script {
  int stage;
  std::span<const step> steps;
};

// The shared waits of the story object.
inline constexpr double pre_line_wait = 0.1;  // wait_talk_delay_2
inline constexpr double line_wait = 0.5;      // wait_talk_delay
inline constexpr double reward_wait = 0.1;    // talk_delay

// A language's bit in line::loose_endings, by its index in the fixed order (KOREA 0 .. EGYPT 14).
constexpr std::uint16_t language_bit(int index) {
  return static_cast<std::uint16_t>(1u << index);
}
inline constexpr std::uint16_t all_languages = 0x7fff;
inline constexpr std::uint16_t all_but_korea = all_languages & ~language_bit(0);

}  // namespace story
