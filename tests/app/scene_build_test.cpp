/*
 * Checks the built scenes from the outside, by loading them in a headless game and finding objects
 * by name. Loading must log no errors and give unique names, since a lookup by name would
 * otherwise be ambiguous. The managers' links are gathered as a name, the pointer held and the
 * pointer looked up, then compared in one loop at the end. The last test needs no game: it
 * compares names from app::built_name with ordinary string joins.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/scene_nodes.h"
#include "core/headless_game.h"
#include "effects/damage_num_script.h"
#include "effects/effect_script.h"
#include "engine/logger.h"
#include "engine/particle_system.h"
#include "engine/rigid_body_2d.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

namespace {

// Both scenes build with every link resolved, and no two objects share a name (links are bound by name).
TEST(scene_build, both_scenes_build_with_every_link_and_unique_names) {
  for (const char* name : {"haldo_load", "play"}) {
    headless_game game;
    // The capture starts before the load, so it covers errors from the load as well as from the
    // first two frames.
    engine::logger::capture log;
    ASSERT_TRUE(game.runtime.scenes().load_now(name));
    game.step_frames(2);
    for (const engine::log_line& line : log.lines()) {
      EXPECT_NE(line.level, engine::log_level::error) << name << ": " << line.text;
    }
    std::map<std::string, int> count;
    for (const auto& object : game.runtime.scenes().active()->objects()) {
      ++count[std::string(object->name())];
    }
    for (const auto& [object, n] : count) {
      EXPECT_EQ(n, 1) << name << ": " << n << " objects are named " << object;
    }
  }
}

// The effect and damage managers are linked to their emitters, flashes and numbers as the builder makes
// them: each link is the object, or its component, of the link's name.
TEST(scene_build, the_effect_and_damage_managers_hold_the_objects_of_their_names) {
  headless_game game;
  ASSERT_TRUE(game.runtime.scenes().load_now("play"));
  const engine::scene& s = *game.runtime.scenes().active();
  // The pointer argument only carries the type T to look up; its value is not read, so a null link
  // can be passed. The result is null when the object or its component is missing.
  const auto component = [&s]<typename T>(const std::string& name, const T*) -> const void* {
    const engine::game_object* object = s.find(name);
    return object != nullptr ? object->get_component<T>() : nullptr;
  };
  const auto* fx = s.find("effect_manager")->get_component<effect_script>();
  const auto* dm = s.find("damage_manager")->get_component<damage_num_script>();
  ASSERT_NE(fx, nullptr);
  ASSERT_NE(dm, nullptr);
  // As const void*, pointers to different types fit in one list. For components, add looks up the
  // same type the link has, so the same component gives the same address.
  struct link {
    std::string name;
    const void* held;
    const void* made;
  };
  std::vector<link> links;
  const auto add = [&](const std::string& name, const auto* held) {
    links.push_back({name, held, component(name, held)});
  };
  // Names count from 1 and the arrays from 0: FX_blood[0] goes with FX_blood_1_obj.
  for (std::size_t n = 0; n < fx->FX_blood.size(); ++n) {
    add("FX_blood_" + std::to_string(n + 1) + "_obj", fx->FX_blood[n]);
  }
  add("FX_blood_1_1_obj", fx->FX_blood_1_group[0]);
  add("FX_blood_1_2_obj", fx->FX_blood_1_group[1]);
  add("FX_blood_nomal_obj", fx->FX_blood_nomal[0]);
  add("FX_blood_nomal_2_obj", fx->FX_blood_nomal[1]);
  add("FX_blood_nomal_3_obj", fx->FX_blood_nomal[2]);
  add("FX_blood_aron_obj", fx->FX_blood_aron);
  add("FX_blood_player_1_obj", fx->FX_blood_player_1);
  add("FX_blood_player_2_obj", fx->FX_blood_player_2);
  add("FX_command_failed_obj", fx->FX_command_failed);
  add("FX_item_get_obj", fx->FX_item_get);
  for (std::size_t style = 0; style < fx->sword_effect.size(); ++style) {
    for (std::size_t slot = 0; slot < fx->sword_effect[style].size(); ++slot) {
      // Style 2 and slot 0 give sword_effect_3_1_obj. The name is checked twice, for the object
      // and for its sprite renderer.
      const std::string name =
          "sword_effect_" + std::to_string(style + 1) + "_" + std::to_string(slot + 1) + "_obj";
      links.push_back({name, fx->sword_effect[style][slot].obj, s.find(name)});
      add(name, fx->sword_effect[style][slot].SpriteRenderer);
    }
  }
  // A damage number holds its object, its text and its body as separate links, so each gets its
  // own entry and one wrong link is reported by itself.
  const auto number = [&](const std::string& name, const damage_num_script::damage_number& held) {
    links.push_back({name, held.obj, s.find(name)});
    add(name, held.Text);
    add(name, held.Rigidbody2D);
  };
  for (std::size_t k = 0; k < dm->damage_num.size(); ++k) {
    number("damage_num_" + std::to_string(k + 1) + "_obj", dm->damage_num[k]);
  }
  for (std::size_t n = 0; n < dm->damage_num_friend.size(); ++n) {
    number("damage_num_friend_" + std::to_string(n + 1) + "_obj", dm->damage_num_friend[n]);
  }
  number("damage_num_player_obj", dm->damage_num_player);
  number("damage_num_summon_obj", dm->damage_num_summon_number);
  number("damage_num_pet_dragon_obj", dm->damage_num_pet_dragon);
  number("heal_num_obj", dm->heal_num);
  for (std::size_t k = 0; k < dm->hit_effect_Image.size(); ++k) {
    add("hit_effect_" + std::to_string(k + 1) + "_obj", dm->hit_effect_Image[k]);
  }
  for (std::size_t k = 0; k < dm->command_effect_Image.size(); ++k) {
    add("command_effect_" + std::to_string(k + 1) + "_obj", dm->command_effect_Image[k]);
  }
  for (const link& l : links) {
    // Without this check, a link left null would match an object that is missing, null against
    // null.
    EXPECT_NE(l.made, nullptr) << l.name;
    EXPECT_EQ(l.held, l.made) << l.name;
  }
}

// Names put together in place read as the same names joined on the heap, whether or not they fit the
// in-place buffer.
TEST(scene_build, built_names_read_as_the_joined_strings) {
  // Sixty characters let the cases land on exact lengths: with abcd the name is 64 long, with
  // abcde 65, and doubled it is 120.
  const std::string sixty(60, 'a');
  const struct {
    // Both members own their characters, so each result outlives the temporary built_name it was
    // read from.
    std::string view;
    std::string joined;
  } cases[] = {
      {app::built_name("weapon_box_", 0, "_obj").str(), "weapon_box_0_obj"},
      {app::built_name("up_icon_", 71, "_obj").str(), "up_icon_71_obj"},
      {app::built_name("n", -2147483647 - 1).str(), "n-2147483648"},
      {app::built_name(std::string_view("stem"), "_", 12).str(), "stem_12"},
      {app::built_name(sixty, "abcd").str(), sixty + "abcd"},
      {app::built_name(sixty, "abcde").str(), sixty + "abcde"},
      {app::built_name(sixty, 12345, "_tail", 6).str(), sixty + "12345_tail6"},
      {app::built_name(sixty + sixty).str(), sixty + sixty},
      {app::built_name().str(), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.view, c.joined);
  }
}

}  // namespace
