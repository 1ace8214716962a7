#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/routine.h"
#include "localization/language_code.h"

struct game_state;
class dark_shop_script;
class event_script;
class effect_script;
class treasure_script;

namespace engine {
class game_object;
class ui_image;
class ui_text;
}  // namespace engine

namespace localization {

class text_table;

// The text manager: holds the current language and rewrites every interface text of the play scene
// when a language is applied, lights the chosen flag of the language panel, and restores the stored (or
// the device's) language when it starts. It also keeps the battle screen's stage counter and the stage
// banner that slides in when a wave begins.
class text_script : public engine::behaviour {
 public:
  // The current language code; any text, since a stored value is kept even when it names no language.
  static inline std::string language_string;
  // Names other screens read: weapon 62 and pet 4, rewritten by every switch.
  static inline std::string king_sword_name;
  static inline std::string pet_sin_name;
  // Set by the blacksmith before it asks for the shortage notice: 1 iron, 2 gems.
  static inline int blacksmith_no_cost_what = 0;

  // Put before the required level when the player's level is too low.
  std::string use_lv_no;

  // The flag images, in flag-number order 1 to 14, and the names of their fields.
  static constexpr std::array<std::string_view, 14> flag_image_names = {
      "btn_english_Image", "btn_korea_Image",    "btn_rusia_Image",  "btn_german_Image",   "btn_france_Image",
      "btn_italy_Image",   "btn_china_Image",    "btn_taiwan_Image", "btn_japan_Image",    "btn_poland_Image",
      "btn_spain_Image",   "btn_portugal_Image", "btn_turky_Image",  "btn_indonesia_Image"};
  engine::ui_image* btn_english_Image = nullptr;
  engine::ui_image* btn_korea_Image = nullptr;
  engine::ui_image* btn_rusia_Image = nullptr;
  engine::ui_image* btn_german_Image = nullptr;
  engine::ui_image* btn_france_Image = nullptr;
  engine::ui_image* btn_italy_Image = nullptr;
  engine::ui_image* btn_china_Image = nullptr;
  engine::ui_image* btn_taiwan_Image = nullptr;
  engine::ui_image* btn_japan_Image = nullptr;
  engine::ui_image* btn_poland_Image = nullptr;
  engine::ui_image* btn_spain_Image = nullptr;
  engine::ui_image* btn_portugal_Image = nullptr;
  engine::ui_image* btn_turky_Image = nullptr;
  engine::ui_image* btn_indonesia_Image = nullptr;
  // The two looks of a flag: 0 not chosen, 1 chosen.
  std::vector<std::string> flag_sprites;

  // The confirming pop-up of flags 4 to 14.
  engine::game_object* language_set_pop = nullptr;
  engine::ui_text* language_set_pop_text = nullptr;
  engine::ui_text* language_set_pop_text_yes = nullptr;
  engine::ui_text* language_set_pop_text_no = nullptr;
  int language_set_pop_select_int = 0;

  engine::ui_text* blacksmith_no_cost = nullptr;

  // The language name the platform reports ("Korean", "ChineseTraditional", ...).
  std::string device_language;

  // Scene wiring of the interface-text table; an unknown field is logged and refused.
  bool bind_interface_text(std::string_view field, engine::ui_text& text);
  // The same for the row at that place in interface_text_rows(); a place past the rows is refused.
  bool bind_interface_text(std::size_t row, engine::ui_text& text);
  engine::ui_text* interface_text(std::string_view field) const;
  // Fields still unbound, for the scene check.
  std::vector<std::string_view> unbound_interface_texts() const;

  void start() override;

  // The switch routines, one per language.
  void text_english_set();
  void text_korea_set();
  void text_rusia_set();
  void text_germany_set();
  void text_france_set();
  void text_italy_set();
  void text_china_set();
  void text_taiwan_set();
  void text_japan_set();
  void text_poland_set();
  void text_spain_set();
  void text_portugal_set();
  void text_turkey_set();
  void text_indonesia_set();
  void text_egypt_set();

  void btn_language_set(int n);
  void language_set_pop_open(int n);
  void btn_language_select();
  void language_set_pop_close();

  void blacksmith_no_cost_text_view();

  // The stored code, else the device's language; what start runs before the stage counter.
  void restore_language();

  // The battle screen's small stage text: "STAGE <stage> - <sub-stage>", or "PROLOGUE" until the
  // prologue is done.
  void stage_num_set();
  // Shows the banner for the wave that begins, or the boss warning on the boss wave.
  void stage_text_view();
  // Writes the stage's title into the banner's title row: empty for a stage without a title or whose
  // story scene has played; a language code outside the 15 leaves the row as it is.
  void stage_name_language_set();
  // The stages that have a title, in table order.
  static const std::vector<int>& stage_title_stages();
  // Moves the banner's two rows by their motion values.
  void update() override;

  // Scene references that are still unset (or a flag look list too short), for the check made when the
  // scene is built; an empty list means every operation finds what it writes.
  std::vector<std::string> missing_links() const;

  game_state* state = nullptr;
  treasure_script* artifact_pop_treasure_script = nullptr;
  dark_shop_script* dark_dark_shop_script = nullptr;
  effect_script* effect_manager_effect_script = nullptr;

  engine::ui_text* stage_num_text_Text = nullptr;
  // The banner: each row is an object that moves and the text it carries.
  engine::game_object* stage_num_obj = nullptr;
  engine::ui_text* stage_num = nullptr;
  engine::game_object* stage_name_obj = nullptr;
  engine::ui_text* stage_name = nullptr;
  // Motion of the number row and of the title row: 2 at rest, 1 sliding in, 0 or below sliding out
  // (the negative value is the row's leftward speed in units per frame).
  float stage_view_ani_step = 0;
  float stage_view_ani_step_2 = 0;

  // Where the rows wait off screen, in their parent's units.
  static constexpr float stage_view_rest_x = 800;

  // Used by loot.
  // Names of the reward boxes, in the current language.
  // Weapon n's recipe item (1 to 71, not 62) into sword_make_name_string.
  void sword_make_name_chk(int n);
  std::string sword_make_name_string;
  // Armor n's name and effect line (0 to 22).
  void set_text_armor_name(int n);
  std::string armor_name_string;
  std::string armor_skill_string;
  // The summon prefix, and summon n's name and effect line (0 to 14).
  void set_text_summon_name(int n);
  std::string summon_string;
  std::string summon_name_string;
  std::string summon_skill_string;
  // Treasure n's name and effect lines, into the treasure menu's statics (0 to 24, 27 to 33).
  void treasure_name_string(int n);
  // The rebirth percentage treasure 0 shows: 10 a rebirth up to 10000, doubled by the merchant's necklace.
  int rebirth_bonus = 0;

  // Weapon n's name (0 to 71; 62 is the king's weapon) into sword_name_string.
  void sword_name_chk(int n);
  static inline std::string sword_name_string;
  // The treasure screen's notices (1 to 3) and its summary line's labels.
  void treasure_no_text_string_set(int n);
  static inline std::string treasure_no_text_string;
  void treasure_top_total_text_string_set();
  static inline std::string top_hp_text;
  static inline std::string top_d_text;
  // An archive goal's text by its "line_step" key ("100" for a finished line) into the archive's field.
  void archive_info_text_set(std::string_view key);

  // Used by the story.
  // The speaker's name in the current language into name_string. Lowers the story's right box first and
  // raises it for the four villains; an unknown key or language leaves name_string as it was.
  void name_string_set(std::string_view name);
  std::string name_string;
  event_script* event_manager_event_script = nullptr;

 private:
  // The current language's texts, or null when the code names none of the 15.
  static const text_table* current_text_table();
  // Copies the current language's text of key into target; a miss leaves target as it was.
  static bool take_text(std::string& target, std::string_view key);

  // The mark behind a summon's attack: "% X2" while summons hit double.
  std::string summon_atk_2_string;

  void apply_language(language_code code);
  void run_flag_routine(int flag);
  std::array<engine::ui_image*, 14> flag_images() const;
  std::string stage_text() const;
  engine::routine stage_view_ani_corou();

  std::vector<engine::ui_text*> interface_texts_;
};

}  // namespace localization
