#include "engine/presentation_clock.h"

#include <gtest/gtest.h>

#include "engine/audio_log.h"
#include "engine/audio_source.h"
#include "engine/logger.h"
#include "engine/particle_system.h"
#include "engine/runtime.h"
#include "engine/skeleton_animation.h"
#include "engine/typewriter.h"
#include "engine/ui_text.h"

namespace engine {
namespace {

constexpr double frame = 1.0 / 60.0;

struct presentation_scene : ::testing::Test {
  void SetUp() override {
    audio_log::clear();
    rt.scenes().register_scene("play", [this](scene& s) {
      game_object& hero = s.create_object("hero");
      shown_skeleton = &hero.add_component<skeleton_animation>("hero");
      game_object& hidden = s.create_object("hidden");
      hidden.set_active(false);
      hidden_skeleton = &hidden.add_component<skeleton_animation>("hero");
      game_object& disabled = s.create_object("disabled");
      disabled_skeleton = &disabled.add_component<skeleton_animation>("hero");
      disabled_skeleton->set_enabled(false);

      game_object& box = s.create_object("box");
      label = &box.add_component<ui_text>();
      writer = &box.add_component<typewriter>(*label, 10);
      fx = &s.create_object("FX_hit").add_component<particle_system>(0.5);

      music_root = &s.create_object("Music_Obj");
      game_object& house = s.create_object("house_music", music_root);
      music = &house.add_component<audio_source>();
      music->set_clip("village");
      music->set_loop(true);
      music->play();
      sound = &s.create_object("sound").add_component<audio_source>();
    });
    rt.scenes().load_now("play");
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      rt.step_frame(frame);
    }
  }

  runtime rt;
  skeleton_animation* shown_skeleton = nullptr;
  skeleton_animation* hidden_skeleton = nullptr;
  skeleton_animation* disabled_skeleton = nullptr;
  ui_text* label = nullptr;
  typewriter* writer = nullptr;
  particle_system* fx = nullptr;
  game_object* music_root = nullptr;
  audio_source* music = nullptr;
  audio_source* sound = nullptr;
};

TEST_F(presentation_scene, advances_enabled_components_of_shown_objects_on_game_time) {
  for (skeleton_animation* a : {shown_skeleton, hidden_skeleton, disabled_skeleton}) {
    a->set_animation("swing", false);
    a->add_animation("idle", true, 0);
  }
  label->set_text("<color=#FF0000>Hi</color> there");
  writer->restart();
  fx->play();

  frames(30);
  EXPECT_EQ(shown_skeleton->current_name(), "idle");
  EXPECT_EQ(hidden_skeleton->current_name(), "swing");
  EXPECT_EQ(disabled_skeleton->current_name(), "swing");
  EXPECT_EQ(writer->visible_text(), "Hi th");
  EXPECT_FALSE(fx->is_playing());

  rt.time().set_time_scale(0);
  shown_skeleton->set_animation("swing", false);
  frames(60);
  EXPECT_EQ(shown_skeleton->track_time(), 0);
}

// The clock passes over what a tick would leave alone (a stopped system, a hidden or disabled figure), and
// takes each up again as soon as it is played, shown or enabled.
TEST_F(presentation_scene, takes_up_a_component_again_once_played_shown_or_enabled) {
  fx->play();
  frames(1);
  EXPECT_GT(fx->time(), 0);
  fx->object().set_active(false);
  frames(1);
  EXPECT_FALSE(fx->is_playing()) << "a system playing on a hidden object stops at its tick";
  fx->play();
  frames(1);
  EXPECT_FALSE(fx->is_playing()) << "played again while hidden";
  fx->object().set_active(true);
  frames(60);
  fx->play();
  frames(2);
  EXPECT_NEAR(fx->time(), 2 * frame, 1e-9) << "played again after it ended by itself";

  hidden_skeleton->object().set_active(true);
  disabled_skeleton->set_enabled(true);
  frames(3);
  EXPECT_NEAR(hidden_skeleton->track_time(), 3 * frame, 1e-9);
  EXPECT_NEAR(disabled_skeleton->track_time(), 3 * frame, 1e-9);
  disabled_skeleton->set_enabled(false);
  frames(3);
  EXPECT_NEAR(disabled_skeleton->track_time(), 3 * frame, 1e-9);
}

TEST_F(presentation_scene, audio_follows_the_shown_state_and_game_time) {
  ASSERT_EQ(audio_log::plays().size(), 1u);
  EXPECT_EQ(audio_log::plays()[0].source, "house_music");
  EXPECT_TRUE(audio_log::plays()[0].audible);

  frames(60);
  music_root->set_active(false);  // music off
  EXPECT_FALSE(music->is_playing());
  music->play_one_shot("hit");
  frames(1);
  music_root->set_active(true);  // music on: the loop starts again
  frames(1);
  ASSERT_EQ(audio_log::plays().size(), 3u);
  EXPECT_FALSE(audio_log::plays()[1].audible);
  EXPECT_EQ(audio_log::plays()[2].clip, "village");
  EXPECT_TRUE(audio_log::plays()[2].audible);
  EXPECT_NEAR(audio_log::plays()[2].time, 62 * frame, 1e-9);
}

TEST_F(presentation_scene, a_source_names_the_object_it_was_added_to) {
  sound->play_one_shot("coin");
  EXPECT_EQ(audio_log::plays().back().source, "sound");
}

}  // namespace
}  // namespace engine
