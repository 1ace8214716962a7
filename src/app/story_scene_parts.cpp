#include "app/story_scene_parts.h"

#include <string>
#include <string_view>
#include <vector>

#include "actors/npc_script.h"
#include "app/scene_nodes.h"
#include "battle/battle_ui_script.h"
#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/game_manager.h"
#include "core/sprite_script.h"
#include "effects/effect_script.h"
#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/rect_size.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/typewriter.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/armor_script.h"
#include "equipment/sword_script.h"
#include "home/summon_script.h"
#include "localization/text_script.h"
#include "loot/gold_get_script.h"
#include "story/event_script.h"

namespace app {

namespace {

// Letters a second a line is revealed at.
constexpr double reveal_speed = 40;

// The largest index the scenes and scene ends use in each icon holder: menus 0..5, pets 0..1, armor 1..6.
constexpr int menu_icon_count = 6;
constexpr int pet_icon_count = 2;
constexpr int armor_icon_count = 7;

engine::ui_image& picture(engine::scene& s, std::string_view name, engine::game_object* parent,
                          engine::vec3 at, engine::vec2 size, engine::color tint, bool shown = true) {
  engine::game_object& object = node(s, name, parent, at, size, shown);
  engine::ui_image& image = object.add_component<engine::ui_image>();
  image.set_sprite(std::string(name));
  image.set_color(tint);
  return image;
}

engine::ui_text& label(engine::scene& s, std::string_view name, engine::game_object* parent, engine::vec3 at,
                       engine::vec2 size, int font_size,
                       engine::text_alignment alignment = engine::text_alignment::middle_center,
                       std::string_view text = "") {
  engine::ui_text& t = node(s, name, parent, at, size).add_component<engine::ui_text>();
  t.set_font_size(font_size);
  t.set_alignment(alignment);
  t.set_text(text);
  return t;
}

// A button captioned by a label that a language routine writes, or else by a text of ours (by its key).
engine::button& button(engine::scene& s, std::string_view name, engine::game_object* parent, engine::vec3 at,
                       engine::vec2 size, std::string_view caption, engine::color tint, bool shown = true) {
  engine::ui_image& image = picture(s, name, parent, at, size, tint, shown);
  if (s.find(caption) != nullptr) {
    adopt_text(s, caption, &image.object(), {0, 0, -0.1f}, {size.x - 8, size.y}, 30);
  } else {
    own_text(s, label(s, std::string(name) + "_text", &image.object(), {0, 0, -0.1f}, size, 30),
             std::string(caption));
  }
  return image.object().add_component<engine::button>();
}

std::vector<std::string> icon_names(std::string_view stem, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    names.push_back(built_name(stem, "_", i).str());
  }
  return names;
}

// A dialogue box: its picture, the speaker's name, the line with its typewriter.
void build_box(engine::scene& s, engine::game_object& layer, std::string_view side, float x) {
  const std::string box = "event_pop_" + std::string(side);
  engine::game_object& b = picture(s, box, &layer, {x, event_script::box_down_y, -0.1f}, {430, 190},
                                   {0.08f, 0.1f, 0.16f, 0.92f}, false)
                               .object();
  const std::string text = "event_text_" + std::string(side);
  label(s, text + "_name_text", &b, {0, 70, -0.1f}, {390, 36}, 26, engine::text_alignment::middle_left)
      .set_color({1, 0.85f, 0.35f, 1});
  // Kept for the scene's look; the code writes the name text above.
  label(s, text + "_name", &b, {0, 70, -0.1f}, {390, 36}, 26).object().set_active(false);
  engine::ui_text& line =
      label(s, text, &b, {0, -20, -0.1f}, {400, 130}, 24, engine::text_alignment::upper_left);
  line.set_supports_rich_text(false);
  line.object().add_component<engine::typewriter>(line, reveal_speed);
}

}  // namespace

void build_story_objects(engine::scene& s) {
  engine::game_object* ui = s.find_checked("battle_canvas");
  engine::game_object* layer = s.find_checked("event_pop_obj");
  auto* event = s.find_behaviour<event_script>();
  if (ui == nullptr || layer == nullptr || event == nullptr) {
    return;
  }
  // The layer spans the canvas, so the boxes' heights are canvas heights. It lies over the home and the
  // battle and takes every tap meant for them: while a scene plays only its own buttons, and what opens
  // over it, can be pressed.
  layer->transform().set_local_position({0, 0, -6});
  if (auto* size = layer->get_component<engine::rect_size>()) {
    size->set_size({720, 1280});
  }
  engine::ui_image& catcher = layer->add_component<engine::ui_image>();
  catcher.set_color({0, 0, 0, 0});
  catcher.set_blocks_pointer(true);
  build_box(s, *layer, "left", event_script::left_rest_x);
  build_box(s, *layer, "right", 130);
  // At its lower height the bar reaches the screen's foot. At the village's height, 90 higher, its fill
  // below reaches the foot in its place, so the bar hides the home menu's lower row whole instead of
  // running across the middle of it.
  engine::game_object& bar =
      picture(s, "event_bottom_black_bg_obj", layer, {0, -615, -0.05f}, {720, 50}, {0, 0, 0, 0.85f}).object();
  picture(s, "event_bottom_black_fill", &bar, {0, -70, 0}, {720, 90}, {0, 0, 0, 0.85f});
  // The dialogue's buttons and the countdown stand in a row below the lowest box (the big-attack hint's)
  // and below the reward buttons down the right edge.
  constexpr float button_row_y = 0;
  button(s, "event_next_btn", layer, {255, button_row_y, -0.3f}, {170, 70}, "next_btn_text",
         {0.25f, 0.55f, 0.3f, 1}, false)
      .add_listener("event_ok_btn_click", [event] { event->event_ok_btn_click(); });
  label(s, "skip_text", layer, {60, button_row_y, -0.2f}, {200, 30}, 24);
  button(s, "event_skip_stop_btn", layer, {-255, button_row_y, -0.3f}, {170, 70}, "story_stop_btn_text",
         {0.5f, 0.25f, 0.25f, 1})
      .add_listener("event_skip_stop", [event] { event->event_skip_stop(); });

  // The unlock info panel: its parent puts height 60 on screen and 400 and more above it.
  engine::game_object& info_root = node(s, "event_info_root", ui, {0, 300, -7}, {720, 100});
  engine::game_object& panel = picture(s, "event_info_set_obj", &info_root, {0, event_script::info_rest_y, 0},
                                       {620, 110}, {0.12f, 0.1f, 0.05f, 0.92f})
                                   .object();
  label(s, "info_text_1", &panel, {40, 22, -0.1f}, {500, 44}, 30);
  label(s, "info_text_2", &panel, {40, -25, -0.1f}, {500, 40}, 22);
  const struct {
    const char* name;
    const char* stem;
    int count;
  } icons[] = {{"info_icon_Image", "info_icon", menu_icon_count},
               {"info_icon_pet_Image", "info_icon_pet", pet_icon_count},
               {"info_icon_armor_Image", "info_icon_armor", armor_icon_count}};
  for (const auto& i : icons) {
    engine::ui_image& image = picture(s, i.name, &panel, {-255, 0, -0.2f}, {80, 80}, {1, 1, 1, 0});
    image.object().add_component<sprite_script>(icon_names(i.stem, i.count));
  }

  // New marks on the home screen, down its left edge until the home menus they mark have places.
  // Each reads "NEW" and the name of what it marks.
  float y = 60;
  const std::pair<const char*, const char*> marks[] = {{"new_blacksmit", "text_blacksmith"},
                                                       {"new_shop", "text_shop"},
                                                       {"new_item", "text_item"},
                                                       {"new_revival", "text_revival"},
                                                       {"new_dungeon", "text_dungeon"},
                                                       {"new_achive", "text_achieve"},
                                                       {"new_cloth", "text_cloth"},
                                                       {"new_summon", "text_summon"},
                                                       {"new_mammon", "mammon_artifact_name"},
                                                       {"new_lilith", "lilith_artifact_name"}};
  for (const auto& [mark, name_key] : marks) {
    if (s.find(mark) != nullptr) {
      continue;  // a home menu placed it already
    }
    engine::game_object& object =
        picture(s, mark, ui, {-280, y, -1}, {150, 26}, {0.85f, 0.15f, 0.15f, 1}, false).object();
    own_text(s, label(s, std::string(mark) + "_new_text", &object, {-52, 0, -0.1f}, {44, 26}, 14),
             "home_new_text");
    own_text(s, label(s, std::string(mark) + "_name_text", &object, {22, 0, -0.1f}, {104, 26}, 14), name_key);
    y -= 30;
  }

  // The prologue's lesson frames and the arrow that drops in over them.
  for (const char* box : {"tutorial_box_1_obj", "tutorial_box_2_obj", "tutorial_box_3_obj"}) {
    picture(s, box, ui, {0, -180, -8}, {600, 160}, {0.1f, 0.1f, 0.2f, 0.9f}, false);
  }
  picture(s, "tutorial_arrow_obj", ui, {0, -120, -8.5f}, {60, 60}, {1, 0.9f, 0.2f, 1}, false);
  // The lesson's marks on the two tap buttons and the command to tap, transparent until shown.
  picture(s, "btn_left_tutorial_obj", ui, {-190, -505, -8}, {310, 160}, {1, 0.9f, 0.2f, 0.35f}, false);
  picture(s, "btn_right_tutorial_obj", ui, {190, -505, -8}, {310, 160}, {1, 0.9f, 0.2f, 0.35f}, false);
  picture(s, "tutorial_arrow_left_obj", ui, {-190, -390, -8.5f}, {60, 60}, {1, 0.9f, 0.2f, 1}, false);
  picture(s, "tutorial_arrow_right_obj", ui, {190, -390, -8.5f}, {60, 60}, {1, 0.9f, 0.2f, 1}, false);
  engine::ui_image& command =
      picture(s, "command_now_tutorial_Image", ui, {0, -60, -8}, {90, 90}, {1, 1, 1, 0});
  command.object().add_component<sprite_script>(
      std::vector<std::string>{"now_left", "now_right", "now_either"});

  // The black story screen, in front of the dialogue; its image and text start transparent.
  engine::game_object& black = node(s, "intro_all_black_obj", ui, {0, 0, -20}, {720, 1280}, false);
  engine::ui_image& black_image =
      picture(s, "intro_all_black_Image", &black, {0, 0, 0}, {720, 1280}, {1, 1, 1, 0});
  black_image.set_sprite("black");
  black_image.set_blocks_pointer(true);
  engine::ui_text& page = label(s, "intro_all_black_text_Text", &black, {0, 80, -0.1f}, {640, 700}, 30);
  page.set_color({1, 1, 1, 0});
  page.set_supports_rich_text(false);
  button(s, "intro_all_black_next_btn_obj", &black, {0, -480, -0.2f}, {200, 80}, "next_btn_all_black_text",
         {0.3f, 0.3f, 0.35f, 1}, false)
      .add_listener("intro_all_black_hide_btn_click", [event] { event->intro_all_black_hide_btn_click(); });

  // The dreams' backdrop: over the world, behind the figures; transparent outside dreams.
  engine::game_object& dream = s.create_object("bg_black_dream");
  dream.transform().set_local_position({0, 0, -8});
  auto& backdrop = dream.add_component<engine::sprite_renderer>();
  backdrop.set_sprite("bg_black_dream");
  backdrop.set_size({8000, 4000});
  backdrop.set_color({1, 1, 1, 0});

  // The story's closing text: rests above the screen and slides in once, at the story's end.
  engine::game_object& end_root = node(s, "end_text_root", ui, {0, 300, -9}, {720, 100});
  engine::game_object& end_text = node(s, "end_text_set", &end_root, {0, 400, 0}, {640, 160});
  // Both lines clear of the screen's top edge while the set rests.
  float line_y = 60;
  for (const char* name : {"end_text_1", "end_text_2"}) {
    if (engine::game_object* existing = s.find(name)) {
      existing->set_parent(&end_text);
      existing->set_active(true);
      existing->transform().set_local_position({0, line_y, 0});
    }
    line_y -= 60;
  }

  // Shown once the prologue's rebirth scene has played.
  own_text(s, label(s, "Life", ui, {300, -140, -1}, {90, 30}, 18), "life_caption_text")
      .object()
      .set_active(false);
}

void bind_story_links(const engine::scene& s) {
  auto* event = s.find_behaviour<event_script>();
  if (event == nullptr) {
    engine::logger::error("scene " + s.name() + ": no story engine");
    return;
  }
  event_script& e = *event;
  e.summon_manager_summon_script = s.find_component_checked<summon_script>("summon_manager");
  e.sword_manager_sword_script = s.find_component_checked<sword_script>("sword_manager");
  e.armor_manager_armor_script = s.find_component_checked<armor_script>("armor_manager");
  e.monster_monster_script = s.find_component_checked<monster_script>("monster");
  e.text_manager_text_script = s.find_component_checked<localization::text_script>("text_manager");
  e.get_set_gold_get_script = s.find_component_checked<gold_get_script>("gold_get");
  e.npc_npc_script = s.find_component_checked<npc_script>("npc_manager");
  e.game_manager_game_manager = s.find_component_checked<game_manager>("game_manager");
  e.effect_manager_effect_script = s.find_component_checked<effect_script>("effect_manager");
  e.player_obj_player_act = s.find_component_checked<player_act>("player_spine");
  if (e.text_manager_text_script != nullptr) {
    e.text_manager_text_script->event_manager_event_script = event;
  }

  e.event_pop_obj = s.find_checked("event_pop_obj");
  e.event_pop_left = s.find_checked("event_pop_left");
  e.event_text_left = s.find_component_checked<engine::ui_text>("event_text_left");
  e.left_typewriter = s.find_component_checked<engine::typewriter>("event_text_left");
  e.event_pop_right = s.find_checked("event_pop_right");
  e.event_text_right = s.find_component_checked<engine::ui_text>("event_text_right");
  e.right_typewriter = s.find_component_checked<engine::typewriter>("event_text_right");
  e.event_text_left_name_text = s.find_component_checked<engine::ui_text>("event_text_left_name_text");
  e.event_text_right_name_text = s.find_component_checked<engine::ui_text>("event_text_right_name_text");
  e.event_bottom_black_bg_obj = s.find_checked("event_bottom_black_bg_obj");
  e.event_next_btn = s.find_checked("event_next_btn");
  e.skip_text = s.find_component_checked<engine::ui_text>("skip_text");
  e.home_pop_wait_obj = s.find_checked("home_pop_wait_obj");
  e.end_text_set = s.find_checked("end_text_set");

  e.event_info_set_obj = s.find_checked("event_info_set_obj");
  e.info_text_1 = s.find_component_checked<engine::ui_text>("info_text_1");
  e.info_text_2 = s.find_component_checked<engine::ui_text>("info_text_2");
  e.info_icon_Image = s.find_component_checked<engine::ui_image>("info_icon_Image");
  e.info_icon_sprite_script = s.find_component_checked<sprite_script>("info_icon_Image");
  e.info_icon_pet_Image = s.find_component_checked<engine::ui_image>("info_icon_pet_Image");
  e.info_icon_pet_sprite_script = s.find_component_checked<sprite_script>("info_icon_pet_Image");
  e.info_icon_armor_Image = s.find_component_checked<engine::ui_image>("info_icon_armor_Image");
  e.info_icon_armor_sprite_script = s.find_component_checked<sprite_script>("info_icon_armor_Image");

  e.new_blacksmit = s.find_checked("new_blacksmit");
  e.new_shop = s.find_checked("new_shop");
  e.new_item = s.find_checked("new_item");
  e.new_revival = s.find_checked("new_revival");
  e.new_dungeon = s.find_checked("new_dungeon");
  e.new_achive = s.find_checked("new_achive");
  e.new_cloth = s.find_checked("new_cloth");
  e.new_summon = s.find_checked("new_summon");
  e.new_mammon = s.find_checked("new_mammon");
  e.new_lilith = s.find_checked("new_lilith");

  e.tutorial_box_1_obj = s.find_checked("tutorial_box_1_obj");
  e.tutorial_box_2_obj = s.find_checked("tutorial_box_2_obj");
  e.tutorial_box_3_obj = s.find_checked("tutorial_box_3_obj");
  e.tutorial_arrow_obj = s.find_checked("tutorial_arrow_obj");
  e.friend_2_obj = s.find_checked("friend_2_obj");
  e.friend_4_obj = s.find_checked("friend_4_obj");
  e.command_now_tutorial_Image = s.find_component_checked<engine::ui_image>("command_now_tutorial_Image");
  e.command_now_tutorial_sprite_script =
      s.find_component_checked<sprite_script>("command_now_tutorial_Image");
  e.intro_all_black_obj = s.find_checked("intro_all_black_obj");
  e.intro_all_black_Image = s.find_component_checked<engine::ui_image>("intro_all_black_Image");
  e.intro_all_black_text_Text = s.find_component_checked<engine::ui_text>("intro_all_black_text_Text");
  e.intro_all_black_next_btn_obj = s.find_checked("intro_all_black_next_btn_obj");
  e.bg_black_dream_SpriteRenderer = s.find_component_checked<engine::sprite_renderer>("bg_black_dream");
  e.battle_music_AudioSource = s.find_component_checked<engine::audio_source>("battle_music");
  e.house_music_AudioSource = s.find_component_checked<engine::audio_source>("house_music");
  e.bg_obj = s.find_checked("bg_obj");
  e.battle_ui_battle_ui_script = s.find_component_checked<battle_ui_script>("battle_ui");
  if (e.armor_manager_armor_script != nullptr) {
    e.armor_manager_armor_script->PLayButton = s.find_component_checked<engine::button>("PlayButton");
    e.armor_manager_armor_script->player_skeleton_ani =
        s.find_component_checked<engine::skeleton_animation>("player_spine_figure");
  }
  e.Life = s.find_checked("Life");
}

}  // namespace app
