/*
 * Builds the loot manager's part of the scene in code and then wires it up by name. The build step
 * makes the world objects (pickups, their targets, the chest) at the scene's root and the screen
 * objects under one canvas, and fills the pickup pools on the way. The bind step runs later, when
 * the other managers exist too, and stores pointers to the named objects in the loot manager and
 * the login bonus. The object names are the contract between the two steps, so a name changed in
 * one must change in the other.
 */
#include "app/loot_scene_parts.h"

#include "app/scene_nodes.h"

#include <string>
#include <string_view>
#include <vector>

#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/game_manager.h"
#include "core/sprite_script.h"
#include "effects/effect_script.h"
#include "effects/sound_script.h"
#include "engine/box_collider_2d.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/logger.h"
#include "engine/rect_size.h"
#include "engine/rigid_body_2d.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/target_joint_2d.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/armor_script.h"
#include "equipment/sword_script.h"
#include "home/summon_script.h"
#include "localization/text_script.h"
#include "loot/Daily_Login_Bonus.h"
#include "loot/gold_get_script.h"

namespace app {

namespace {

using body_type = engine::rigid_body_2d::body_type;

// The index of a currency here is its index in the pool sizes, the counter and target places and
// the list of pool members as well, so a new or moved entry must change in all of them. The names
// also form object names, such as gold_num_obj and top_gold_col_obj, and sprite names such as
// gold_pickup.
constexpr std::string_view currency_names[] = {"gold", "iron", "key", "gem"};
constexpr int pool_sizes[] = {20, 7, 5, 15};
// The counters' places on the top bar, in canvas units, and their targets' offsets from the camera.
constexpr float counter_x[] = {-270.0f, -90.0f, 90.0f, 270.0f};
constexpr float target_x[] = {-150.0f, -50.0f, 50.0f, 150.0f};
// Below the joints' target height of 800, so that every flight passes its counter.
constexpr float target_y_from_camera = 340.0f;
// The targets' height as built; it stays in force only where binding finds no camera to hang them
// on.
constexpr float target_y_alone = 500.0f;

// The position is relative to the parent and z starts at 0; sized sets another z afterwards where
// depth matters.
engine::game_object& ui_object(engine::scene& s, std::string_view name, engine::game_object* parent, float x,
                               float y, bool shown = true) {
  engine::game_object& object = s.create_object(name, parent);
  object.transform().set_local_position({x, y, 0.0f});
  object.set_active(shown);
  return object;
}

// The text has no box or font size yet; styled adds both.
engine::ui_text& text_object(engine::scene& s, std::string_view name, engine::game_object* parent, float x,
                             float y, std::string_view text = "") {
  engine::ui_text& label = ui_object(s, name, parent, x, y).add_component<engine::ui_text>();
  label.set_text(text);
  return label;
}

// The box an object is drawn and hit as, and for a text its font and alignment.
engine::game_object& sized(engine::game_object& object, engine::vec2 size, float z = 0) {
  object.add_component<engine::rect_size>(size);
  object.transform().set_local_z(z);
  return object;
}

engine::ui_text& styled(engine::ui_text& text, engine::vec2 size, int font_size,
                        engine::text_alignment alignment = engine::text_alignment::middle_center) {
  // sized would put z back to its default of 0, so the object's present z is passed through.
  sized(text.object(), size, text.object().transform().local_position().z);
  text.set_font_size(font_size);
  text.set_alignment(alignment);
  return text;
}

// The pickups, and the pools of the loot manager that flies them, filled as they are made.
void build_pickups(engine::scene& s) {
  engine::physics_world& world = s.runtime().physics();
  // The loot manager must already be in the scene for its pools to be filled. Without it the
  // pickups and targets are still made, but no pool refers to them, and binding does not make up
  // for that.
  gold_get_script* loot = s.find_component<gold_get_script>("gold_get");
  // Pointers to members let one loop fill four separately named pools; their order follows
  // currency_names.
  constexpr pickup_pool gold_get_script::*pool_of[] = {
      &gold_get_script::gold_pool, &gold_get_script::iron_pool, &gold_get_script::key_pool,
      &gold_get_script::gem_pool};
  pickup_pool* pools[4] = {};
  for (int c = 0; c < 4; ++c) {
    if (loot != nullptr) {
      pools[c] = &(loot->*pool_of[c]);
      pools[c]->slots.reserve(static_cast<std::size_t>(pool_sizes[c]));
    }
    // Names count from 1 and slots from 0, so the gold pickup numbered 1 sits in slot 0 and number
    // 20 in slot 19.
    for (int n = 1; n <= pool_sizes[c]; ++n) {
      const built_name name(currency_names[c], "_", n, "_obj");
      engine::game_object& pickup = s.create_object(name);
      // Parked far below and inactive until it is used.
      pickup.transform().set_local_position({0.0f, -2000.0f, -20.0f});
      pickup.set_active(false);
      auto& picture = pickup.add_component<engine::sprite_renderer>();
      picture.set_sprite(std::string(currency_names[c]) + "_pickup");
      picture.set_size({40.0f, 40.0f});
      // No collider: a pickup passes through everything on its way.
      auto& body = pickup.add_component<engine::rigid_body_2d>(world);
      body.set_freeze_rotation(true);
      auto& joint = pickup.add_component<engine::target_joint_2d>(world);
      // The joint starts disabled, so it does not pull the parked pickup anywhere.
      joint.set_enabled(false);
      if (pools[c] != nullptr) {
        // A slot holds plain pointers to the object, its body and its joint; the scene's objects
        // must outlive the pool's use of them.
        pools[c]->slots.push_back({&pickup, &body, &joint});
      }
    }
  }
  // Made without a parent, so that binding can later hang the whole set on the camera and move the
  // four targets together.
  engine::game_object& targets = s.create_object("top_ui_col_set");
  targets.transform().set_local_position({0.0f, target_y_alone, 0.0f});
  for (int c = 0; c < 4; ++c) {
    engine::game_object& target =
        s.create_object("top_" + std::string(currency_names[c]) + "_col_obj", &targets);
    target.transform().set_local_x(target_x[c]);
    if (pools[c] != nullptr) {
      // The pool's counter is this target in the world, not the number shown on the top bar.
      pools[c]->counter = &target;
    }
  }
}

// The counters' row sits under the hearts; each number has its currency's picture before it.
void build_top_bar(engine::scene& s, engine::game_object& ui) {
  engine::game_object& bar = ui_object(s, "top_ui_set", &ui, 0.0f, 500.0f);
  for (int c = 0; c < 4; ++c) {
    const std::string currency(currency_names[c]);
    // For gold the number stands at -270 + 20 = -250 and the picture at -270 - 55 = -325. They are
    // 75 apart, which is half of the two widths together: 55 + 20.
    engine::ui_text& counter = text_object(s, currency + "_num_obj", &bar, counter_x[c] + 20.0f, 0.0f, "0");
    styled(counter, {110.0f, 40.0f}, 26, engine::text_alignment::middle_left);
    counter.set_color({0.95f, 0.95f, 0.85f, 1.0f});
    sized(ui_object(s, currency + "_num_icon", &bar, counter_x[c] - 55.0f, 0.0f), {40.0f, 40.0f})
        .add_component<engine::ui_image>()
        .set_sprite(currency);
  }

  // The autoplay gold boost, in the bottom row beside the autoplay line.
  engine::game_object& boost = ui_object(s, "AutplayUpgradeButton", &ui, 245.0f, -615.0f);
  sized(boost, {210.0f, 46.0f});
  boost.add_component<engine::button>();
  engine::ui_text& label =
      own_text(s, styled(text_object(s, "buttontext", &boost, -25.0f, 0.0f, ""), {150.0f, 46.0f}, 20),
               gold_get_script::boost_label_key);
  // Its words differ by language: each shrinks to fit.
  label.set_best_fit(true);
  // The upper limit equals the size set above, so fitting can only shrink the words, down to 10 at
  // the least.
  label.set_best_fit_max_size(20);
  label.set_best_fit_min_size(10);
  styled(text_object(s, "autoButtonText", &boost, 75.0f, 0.0f, "0/5"), {60.0f, 46.0f}, 18);
  // Behind the words: the fill of the boost, then its picture.
  engine::game_object& fill_object =
      sized(ui_object(s, "autofillButtonImage", &boost, 0.0f, 0.0f), {210.0f, 46.0f}, 0.2f);
  engine::ui_image& fill = fill_object.add_component<engine::ui_image>();
  fill.set_sprite("autoplay_boost_fill");
  fill.set_filled(true);
  // Starts empty, in step with the "0/5" above.
  fill.set_fill_amount(0.0f);
  sized(ui_object(s, "autoplayImage", &boost, 0.0f, 0.0f), {210.0f, 46.0f}, 0.1f)
      .add_component<engine::ui_image>()
      .set_sprite("autoplay_boost");
}

void build_chest(engine::scene& s) {
  engine::physics_world& world = s.runtime().physics();
  engine::game_object& chest = s.create_object("treasure_chest_obj");
  chest.transform().set_local_position({0.0f, -2000.0f, -15.0f});
  auto& picture = chest.add_component<engine::sprite_renderer>();
  picture.set_sprite("treasure_chest_weapon_close");
  picture.set_size({120.0f, 100.0f});
  // The chest stays active, unlike the pickups; zero alpha is what hides it at first.
  picture.set_color({1, 1, 1, 0});
  // A static body does not fall, so the chest stays where it is put.
  auto& body = chest.add_component<engine::rigid_body_2d>(world, body_type::static_body);
  body.set_freeze_rotation(true);
  chest.add_component<engine::box_collider_2d>(world, engine::vec2{100.0f, 80.0f});
  // The order is the index: 0 and 1 are the weapon chest closed and open, 2 and 3 the gold chest
  // closed and open.
  chest.add_component<sprite_script>().sprite_img = {"treasure_chest_weapon_close",
                                                     "treasure_chest_weapon_open",
                                                     "treasure_chest_gold_close", "treasure_chest_gold_open"};

  engine::game_object& ground = s.create_object("treasure_chest_ground");
  // With both boxes centred on their objects, the ground's top is at -2100 + 50 = -2050 and the
  // chest's underside at -2000 - 40 = -2040, so they start 10 apart.
  ground.transform().set_local_position({0.0f, -2100.0f, 0.0f});
  ground.add_component<engine::box_collider_2d>(world, engine::vec2{240.0f, 100.0f});

  engine::game_object& pet = s.create_object("pet_sin_obj");
  pet.set_active(false);
  pet.add_component<engine::sprite_renderer>().set_sprite("pet_sin_figure");
}

// Counts from 0, so a count of 72 gives sword_0 to sword_71.
std::vector<std::string> numbered(std::string_view prefix, int count) {
  std::vector<std::string> names;
  for (int n = 0; n < count; ++n) {
    names.push_back(std::string(prefix) + std::to_string(n));
  }
  return names;
}

void build_reward_boxes(engine::scene& s, engine::game_object& ui) {
  engine::game_object& set = ui_object(s, "reward_box_set", &ui, 0.0f, 0.0f);
  // A lower z is nearer the viewer: the boxes stand in front of the parts at 0, and the login
  // pop-up at -40 stands in front of the boxes.
  set.transform().set_local_z(-8.0f);
  // One list for each box, in the order of the box names in the loop below. A picture is known by
  // its place in its list, and the armor list is not alphabetical: armor_g is at index 4,
  // gold_prize at 16 and pet_sin at 23. Inserting an entry shifts those after it.
  const std::vector<std::string> pictures[] = {
      numbered("sword_", 72),
      {"armor_h",     "armor_i",         "armor_j",         "armor_k",        "armor_g",    "armor_l",
       "armor_m",     "armor_n",         "armor_o",         "armor_p",        "armor_q",    "armor_r",
       "armor_s",     "treasure_mammon", "treasure_lilith", "sword_62",       "gold_prize", "treasure_27",
       "treasure_28", "treasure_29",     "friend_1_armor",  "friend_2_armor", "armor_t",    "pet_sin"},
      numbered("summon_", 15)};
  int which = 0;
  for (const char* box : {"weapon_box_fly", "armor_box_fly", "summon_box_fly"}) {
    // The boxes are active from the start and wait at 1000, 1000 instead of being hidden.
    engine::game_object& object = ui_object(s, box, &set, 1000.0f, 1000.0f);
    engine::game_object& image = ui_object(s, std::string(box) + "_Image", &object, 0.0f, 0.0f);
    sized(image, {150.0f, 150.0f});
    image.add_component<engine::ui_image>();
    // which moves on with each box, so the lists and the names must stay in the same order.
    image.add_component<sprite_script>().sprite_img = pictures[which++];
  }
  for (const char* text : {"weapon_box_fly_Text", "armor_box_fly_Text"}) {
    std::string box(text);
    // Drops the five characters of "_Text": "weapon_box_fly_Text" becomes "weapon_box_fly", the
    // parent's name. The boxes must have been made by the loop above for the find to succeed.
    box.resize(box.size() - 5);
    styled(text_object(s, text, s.find(box), 0.0f, -100.0f), {320.0f, 40.0f}, 24);
  }
  // This text's name does not follow the box's name, so it is made outside the loop, and bind_box
  // takes the text's name as an argument of its own.
  styled(text_object(s, "summon_name_text", s.find("summon_box_fly"), 0.0f, -100.0f), {320.0f, 40.0f}, 24);
  engine::game_object& level_up =
      ui_object(s, "summon_lv_up_obj", s.find("summon_box_fly"), 0.0f, 100.0f, false);
  own_text(s, styled(level_up.add_component<engine::ui_text>(), {240.0f, 40.0f}, 28), "summon_lv_up_text");

  // Marks of new things at home, at the right edge until the home menus they mark have places.
  float mark_y = 100.0f;
  // All are made hidden. Each is 30 high and the step is 36, so they run 100, 64, 28, -8, -44 with
  // 6 between neighbours.
  for (const char* mark : {"new_blacksmith_obj", "new_treasure_icon", "new_artifact_27_icon",
                           "new_artifact_28_icon", "new_artifact_29_icon"}) {
    sized(ui_object(s, mark, &ui, 335.0f, mark_y, false), {30.0f, 30.0f})
        .add_component<engine::ui_image>()
        .set_sprite("new_mark");
    mark_y -= 36.0f;
  }
}

// A pop-up in front of the screens, catching the pointer: the player closes it with its button.
void build_login_bonus(engine::scene& s, game_state& state, engine::game_object& ui) {
  // The behaviour sits on its own object and not on the pop-up, so it stays active while the
  // pop-up is hidden.
  engine::game_object& object = s.create_object("daily_login_bonus");
  object.add_component<Daily_Login_Bonus>(state);
  engine::game_object& pop =
      sized(ui_object(s, "LogInBonusPopUp", &ui, 0.0f, 0.0f, false), {560.0f, 420.0f}, -40.0f);
  engine::ui_image& backdrop = pop.add_component<engine::ui_image>();
  backdrop.set_sprite("login_bonus_pop");
  backdrop.set_color({0.55f, 0.5f, 0.75f, 1.0f});
  backdrop.set_blocks_pointer(true);
  // The small negative z puts the words just in front of the backdrop.
  adopt_text(s, "DailyBonus", &pop, {0, 150, -0.1f}, {500, 56}, 36);
  adopt_text(s, "BonusText", &pop, {0, 100, -0.1f}, {520, 36}, 22);
  // Amounts and captions pair up by index. The amounts' names are the ones that binding looks up.
  const char* amounts[] = {"LogInBonus_Gold", "LogInBonus_Iron", "LogInBonus_Gems"};
  const char* captions[] = {"shop_btn_gold", "shop_btn_iron", "gem_caption_text"};
  for (int i = 0; i < 3; ++i) {
    // Gives -170, 0 and 170; with boxes 160 wide, that leaves 10 between columns.
    const float x = -170.0f + 170.0f * static_cast<float>(i);
    own_text(
        s,
        styled(text_object(s, std::string(amounts[i]) + "_caption", &pop, x, 40.0f, ""), {160.0f, 40.0f}, 24),
        captions[i]);
    styled(text_object(s, amounts[i], &pop, x, -10.0f), {160.0f, 50.0f}, 34);
  }
  engine::game_object& close =
      sized(ui_object(s, "LogInBonus_close_btn", &pop, 0.0f, -130.0f), {220.0f, 80.0f}, -1.0f);
  close.add_component<engine::ui_image>().set_sprite("LogInBonus_close_btn");
  close.add_component<engine::button>();
  adopt_text(s, "CloseTextNew", &close, {0, 0, -0.1f}, {210, 80}, 32);
}

template <typename T>
T* component_of(const engine::scene& s, std::string_view name) {
  return s.find_component_checked<T>(name);
}

// Does the same as component_of; the separate name only tells the reader that a game script is
// wanted and not an engine component.
template <typename T>
T* behaviour_of(const engine::scene& s, std::string_view name) {
  return component_of<T>(s, name);
}

// The image and the sprite list are two components of the same "_Image" child, so both lookups use
// one name.
reward_box bind_box(const engine::scene& s, const std::string& name, std::string_view text) {
  reward_box box;
  box.object = s.find_checked(name);
  box.image = component_of<engine::ui_image>(s, name + "_Image");
  box.text = component_of<engine::ui_text>(s, text);
  box.sprite_holder = component_of<sprite_script>(s, name + "_Image");
  return box;
}

}  // namespace

// Call it once the loot manager's object exists and before bind_loot_links, which looks up what is
// made here.
void build_loot_objects(engine::scene& s, game_state& state) {
  build_pickups(s);
  // The counters, the boost button, the reward boxes and the bonus pop-up are screen objects.
  engine::game_object& ui = s.create_object("loot_canvas");
  ui.add_component<engine::canvas>();
  build_top_bar(s, ui);
  build_chest(s);
  build_reward_boxes(s, ui);
  build_login_bonus(s, state, ui);
}

// Stores the addresses of gm and clock, so both must outlive the use that the loot manager and the
// login bonus make of them. The scene is const here, yet the objects found through it are changed.
// The two halves are independent: if one behaviour is absent, the other is still bound.
void bind_loot_links(const engine::scene& s, game_manager& gm, const engine::platform::clock* clock) {
  if (auto* loot = behaviour_of<gold_get_script>(s, "gold_get")) {
    gold_get_script& g = *loot;
    g.game_manager_game_manager = &gm;
    g.player_obj = s.find_checked("player_spine");
    g.player_spine_player_act = component_on<player_act>(s, g.player_obj);
    g.monster_monster_script = behaviour_of<monster_script>(s, "monster");
    g.summon_manager_summon_script = behaviour_of<summon_script>(s, "summon_manager");
    g.armor_manager_armor_script = behaviour_of<armor_script>(s, "armor_manager");
    g.sword_manager_sword_script = behaviour_of<sword_script>(s, "sword_manager");
    g.effect_manager_effect_script = behaviour_of<effect_script>(s, "effect_manager");
    g.text_manager_text_script = behaviour_of<localization::text_script>(s, "text_manager");
    g.sound = behaviour_of<sound_script>(s, "sound_manager");
    g.new_blacksmith_obj = s.find_checked("new_blacksmith_obj");

    // The pickup pools were filled as the pickups were made.
    // The counters' targets ride with the camera when there is one.
    if (engine::game_object* camera = s.find("camera_obj")) {
      if (engine::game_object* targets = s.find("top_ui_col_set")) {
        targets->set_parent(camera);
        // Set after the new parent, because the position is now an offset from the camera: 340
        // above it in place of 500 in the world.
        targets->transform().set_local_position({0.0f, target_y_from_camera, 0.0f});
      }
    }

    // These are the numbers on the top bar; the objects are kept as well as their text components,
    // which are taken from them next.
    g.gold_num_obj = s.find_checked("gold_num_obj");
    g.iron_num_obj = s.find_checked("iron_num_obj");
    g.key_num_obj = s.find_checked("key_num_obj");
    g.gem_num_obj = s.find_checked("gem_num_obj");
    g.gold_num_Text = component_on<engine::ui_text>(s, g.gold_num_obj);
    g.iron_num_Text = component_on<engine::ui_text>(s, g.iron_num_obj);
    g.key_num_Text = component_on<engine::ui_text>(s, g.key_num_obj);
    g.gem_num_Text = component_on<engine::ui_text>(s, g.gem_num_obj);

    g.treasure_chest_obj = s.find_checked("treasure_chest_obj");
    g.treasure_chest_body = component_on<engine::rigid_body_2d>(s, g.treasure_chest_obj);
    g.treasure_chest_renderer = component_on<engine::sprite_renderer>(s, g.treasure_chest_obj);
    g.treasure_chest_sprite_script = component_on<sprite_script>(s, g.treasure_chest_obj);
    g.treasure_chest_ground = s.find_checked("treasure_chest_ground");
    g.pet_sin_obj = s.find_checked("pet_sin_obj");

    g.weapon_box = bind_box(s, "weapon_box_fly", "weapon_box_fly_Text");
    g.armor_box = bind_box(s, "armor_box_fly", "armor_box_fly_Text");
    g.summon_box = bind_box(s, "summon_box_fly", "summon_name_text");
    g.summon_lv_up_obj = s.find_checked("summon_lv_up_obj");
    // The two names are read once, at binding, and are left as they were if there is no text
    // manager.
    if (g.text_manager_text_script != nullptr) {
      g.mammon_item_name = g.text_manager_text_script->interface_text("mammon_artifact_name");
      g.lilith_item_name = g.text_manager_text_script->interface_text("lilith_artifact_name");
    }
    g.new_treasure_icon = s.find_checked("new_treasure_icon");
    g.new_artifact_27_icon = s.find_checked("new_artifact_27_icon");
    g.new_artifact_28_icon = s.find_checked("new_artifact_28_icon");
    g.new_artifact_29_icon = s.find_checked("new_artifact_29_icon");

    g.AutplayUpgradeButton = component_of<engine::button>(s, "AutplayUpgradeButton");
    g.buttontext = component_of<engine::ui_text>(s, "buttontext");
    g.autoButtonText = component_of<engine::ui_text>(s, "autoButtonText");
    g.autofillButtonImage = component_of<engine::ui_image>(s, "autofillButtonImage");
    g.autoplayImage = s.find_checked("autoplayImage");
    if (g.AutplayUpgradeButton != nullptr) {
      // g is a reference, so the capture refers to the component itself and not to a local of this
      // function. The listener stays valid after the return, for as long as the component lives.
      g.AutplayUpgradeButton->add_listener("AutoplayUpgrade", [&g] { g.AutoplayUpgrade(); });
    }
  }

  if (auto* bonus = behaviour_of<Daily_Login_Bonus>(s, "daily_login_bonus")) {
    bonus->game_Manager = &gm;
    // Stored as given, so a null clock passed in reaches the login bonus as null.
    bonus->clock = clock;
    bonus->LogInBonusPopUp = s.find_checked("LogInBonusPopUp");
    bonus->Gold = component_of<engine::ui_text>(s, "LogInBonus_Gold");
    bonus->Iron = component_of<engine::ui_text>(s, "LogInBonus_Iron");
    bonus->Gems = component_of<engine::ui_text>(s, "LogInBonus_Gems");
    if (auto* close = component_of<engine::button>(s, "LogInBonus_close_btn")) {
      // Captures the pointer by value, so the bonus must live as long as the button can be
      // pressed.
      close->add_listener("ClosePanel", [bonus] { bonus->ClosePanel(); });
    }
  }
}

}  // namespace app
