/*
 * Plays a headless game to check how menu entries open as stage_num rises, which notice a closed
 * entry shows, and how a lock holds buttons back and runs a flash over two images. The usual path
 * is to start play, change a game value, step at least one frame and then look, because the
 * scene's behaviours take up a changed value during a frame and not at the assignment. The pop-up
 * controller is reached through its static Instance, the notices by clicks on named objects. The
 * lock tests build on lock_run, which puts two buttons of its own into the lock's list.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/PlayerHP.h"
#include "core/DisablePopUpController.h"
#include "core/TutorialBugFixForButtons.h"
#include "engine/button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/armor_script.h"
#include "headless_game.h"
#include "home/home_ui_script.h"
#include "localization/text_script.h"
#include "localization/text_table.h"

namespace {

TEST(menu_unlocks, each_entry_opens_its_look_at_its_stage) {
  struct stage_case {
    int stage;
    std::string open;  // the first letters of the open entries
  };
  const stage_case cases[] = {
      {1, ""},      {2, "B"},      {4, "BI"},     {6, "BIS"},     {10, "BIS"},     {11, "BISA"},
      {12, "BISA"}, {13, "BISAD"}, {19, "BISAD"}, {20, "BISADU"}, {300, "BISADU"},
  };
  headless_game game;
  game.start_play();
  // One game climbs through the rows, so each row also checks that entries opened at an earlier
  // stage stay open.
  for (const stage_case& c : cases) {
    game.state.stage_num = c.stage;
    game.step_frames(1);
    const std::pair<char, const char*> entries[] = {{'B', "BlackSmith"}, {'I', "Item"},    {'S', "Shop"},
                                                    {'A', "Achieve"},    {'D', "Dungeon"}, {'U', "Summon"}};
    // An entry has two looks, and exactly one may show: name_One while closed, name_Two once open.
    // At stage 11 the letters are "BISA", so Achieve_Two and Dungeon_One must be active while
    // Achieve_One and Dungeon_Two are not.
    for (const auto& [letter, name] : entries) {
      const bool open = c.open.find(letter) != std::string::npos;
      EXPECT_EQ(game.object(std::string(name) + "_One").active_self(), !open) << name << " " << c.stage;
      EXPECT_EQ(game.object(std::string(name) + "_Two").active_self(), open) << name << " " << c.stage;
    }
  }
}

TEST(menu_unlocks, a_pop_up_opens_only_until_its_flag_is_set_after_the_prologue) {
  headless_game game;
  game.start_play();
  DisablePopUpController* c = DisablePopUpController::Instance;
  ASSERT_NE(c, nullptr);
  // Stage 20 is enough for the Summon look, yet without the prologue the flag stays false and
  // SummonEnable still opens its pop-up.
  game.state.stage_num = 20;
  game.step_frames(1);
  EXPECT_FALSE(c->SummonCheck);  // the prologue is not done
  c->SummonEnable();
  EXPECT_TRUE(game.object("SummonPopUp").active_self());
  c->SummonDisable();
  EXPECT_FALSE(game.object("SummonPopUp").active_self());

  // With intro_chk at 100 the stage counts. One frame at stage 13 must set the blacksmith's and
  // archive's flags, which turn their Enable calls into no-ops.
  game.state.intro_chk = 100;
  game.state.stage_num = 13;
  game.step_frames(1);
  c->BlackSmithEnable();
  c->ArcihveEnable();
  c->DungeanEnable();
  EXPECT_FALSE(game.object("BlackSmithPopUp").active_self());
  EXPECT_FALSE(game.object("ArcihvePopUp").active_self());
  // The dungeon's flag comes at stage 14, a stage after its look opens.
  EXPECT_TRUE(game.object("Dungean").active_self());
  // The pop-up has to be closed here. Left open from stage 13, it would still be active below and
  // hide whether DungeanEnable did nothing at stage 14.
  c->DungeanDisable();
  game.state.stage_num = 14;
  game.step_frames(1);
  c->DungeanEnable();
  EXPECT_FALSE(game.object("Dungean").active_self());
  // Flags are never cleared during a run.
  game.state.stage_num = 1;
  game.step_frames(1);
  EXPECT_TRUE(c->DungeanCheck);
}

TEST(menu_unlocks, a_reloaded_play_scene_claims_the_instance_anew) {
  headless_game game;
  game.start_play();
  game.runtime.scenes().load_now("play");
  game.step_frames(1);
  // Instance is static and outlives a scene, so after the reload it must point at the new scene's
  // controller. The null check comes first because two null pointers would also compare equal.
  EXPECT_NE(DisablePopUpController::Instance, nullptr);
  EXPECT_EQ(DisablePopUpController::Instance, game.runtime.scenes().find_behaviour<DisablePopUpController>());
}

// The component pointer is used unchecked, so the name must belong to an object that carries a
// ui_text.
std::string text_of(headless_game& game, std::string_view name) {
  return game.object(name).get_component<engine::ui_text>()->text();
}

// A closed menu pressed at home, or its closed entry in the new-stage pop-up, shows its notice in the
// player's language; the notice's button closes it.
TEST(menu_unlocks, a_closed_menu_pressed_shows_its_notice_in_the_language) {
  // The four names differ because objects and table keys are spelled differently. The btn_artifact
  // row opens ItemPopUp, reads the object Item_Title and expects the text under unlock_item_title.
  struct notice_case {
    const char* press;
    const char* pop;
    const char* feature;
    const char* key;
  };
  const notice_case cases[] = {
      {"btn_blacksmith", "BlackSmithPopUp", "Blacksmith", "blacksmith"},
      {"btn_artifact", "ItemPopUp", "Item", "item"},
      {"btn_dungeon", "Dungean", "Dungeon", "dungeon"},
      {"btn_achieve", "ArcihvePopUp", "Archive", "archive"},
      {"btn_shop", "ShopPopUp", "Shop", "shop"},
      {"btn_summon", "SummonPopUp", "Summon", "summon"},
      {"Shop_One", "ShopPopUp", "Shop", "shop"},
      {"Summon_One", "SummonPopUp", "Summon", "summon"},
  };
  // The language is a static string that keeps its value between tests. It is emptied before the
  // game is built, so that the stored KOREA decides the language here.
  localization::text_script::language_string.clear();
  headless_game game;
  game.store().set_string("LANGUAGE_STRING", "KOREA");
  game.store_prologue_done();
  game.start_play();
  game.step_frames(1);
  const localization::text_table& korean =
      localization::text_table::of_language(localization::language_code::korea);
  for (const notice_case& c : cases) {
    // The two _One rows press an entry of the new-stage pop-up, which has to be shown first; the
    // btn_ rows are pressed with it hidden.
    if (std::string_view(c.press).ends_with("_One")) {
      game.object("HomeOrCountiune").set_active(true);
    }
    game.runtime.input().click_named(c.press);
    game.step_frames(1);
    // An assertion rather than an expectation: with the wrong pop-up open, the text checks below
    // would say nothing about this press.
    ASSERT_TRUE(game.object(c.pop).active_self()) << c.press;
    const std::string feature = c.feature;
    const std::string key = std::string("unlock_") + c.key + "_";
    EXPECT_EQ(text_of(game, feature + "_Title"), korean.find(key + "title")) << c.press;
    EXPECT_EQ(text_of(game, feature + "_Requirement"), korean.find(key + "requirement")) << c.press;
    EXPECT_EQ(text_of(game, feature + "_Description"), korean.find(key + "description")) << c.press;
    EXPECT_EQ(text_of(game, feature + "_Continue"), korean.find(key + "continue")) << c.press;
    game.runtime.input().click_named(std::string(c.pop) + "_continue_btn");
    game.step_frames(1);
    EXPECT_FALSE(game.object(c.pop).active_self()) << c.press;
    // Puts the home screen back for the next row: the new-stage pop-up hidden, any open pop
    // closed, and half a second for the closing to finish.
    game.object("HomeOrCountiune").set_active(false);
    game.find<home_ui_script>().pop_close();
    game.step_seconds(0.5);
  }
}

// Starts play and gives the scene's lock two buttons of its own. The tests read them as Buttons[0]
// and Buttons[1], which relies on the list being empty beforehand.
struct lock_run {
  lock_run() {
    game.start_play();
    lock = &game.find<TutorialBugFixForButtons>();
    for (const char* name : {"locked_a", "locked_b"}) {
      engine::button& b = game.scene().create_object(name).add_component<engine::button>();
      // Starting out locked means that a button found interactable later was unlocked by the lock
      // itself.
      b.set_interactable(false);
      lock->Buttons.push_back(&b);
    }
    lock->Buttons.push_back(nullptr);  // a missing entry is skipped
  }
  float alpha_one() const { return lock->FadeOutImage_One->color().a; }
  float alpha_two() const { return lock->FadeOutImage_Two->color().a; }

  headless_game game;
  TutorialBugFixForButtons* lock = nullptr;
};

TEST(tutorial_lock, buttons_unlock_once_the_armor_manager_read_a_finished_prologue) {
  lock_run run;
  run.game.step_frames(2);
  EXPECT_FALSE(run.lock->Buttons[0]->interactable());
  EXPECT_FALSE(run.lock->buttonsAreActive);
  // The lock follows the armor manager's intro_chk, so the test writes it there and not in
  // game.state. The value is looked at again on later frames: 100 unlocks the buttons, and going
  // back to 4 locks them again.
  run.game.find<armor_script>().intro_chk = 100;
  run.game.step_frames(1);
  EXPECT_TRUE(run.lock->Buttons[0]->interactable());
  EXPECT_TRUE(run.lock->Buttons[1]->interactable());
  EXPECT_TRUE(run.lock->buttonsAreActive);
  run.game.find<armor_script>().intro_chk = 4;
  run.game.step_frames(1);
  EXPECT_FALSE(run.lock->Buttons[1]->interactable());
  EXPECT_FALSE(run.lock->buttonsAreActive);
}

TEST(tutorial_lock, the_flash_needs_a_heart) {
  lock_run run;
  // Without health the call must not start the effect at all, so the opacity is still exactly zero
  // half a second later.
  PlayerHP::Instance->Health = 0;
  run.lock->StartFadeEffectOnButtonPress();
  EXPECT_FALSE(run.lock->effect_running());
  run.game.step_seconds(0.5);
  EXPECT_EQ(run.alpha_one(), 0.0f);
}

TEST(tutorial_lock, flash_freeze_and_fade_out_with_synchronised_durations) {
  lock_run run;
  // Only the second duration is set, yet the first image has to follow it.
  run.lock->SetFadeDurationTwo(2);
  run.lock->StartFadeEffectOnButtonPress();
  // The alpha is compared with itself, so this line checks only that the first image is black.
  EXPECT_EQ(run.lock->FadeOutImage_One->color(), (engine::color{0, 0, 0, run.alpha_one()}));
  EXPECT_EQ(run.lock->FadeOutImage_Two->color().r, 1.0f);
  run.game.step_seconds(1.0);
  // Both fade over the longer two seconds.
  EXPECT_NEAR(run.alpha_one(), 0.4f, 0.02f);
  EXPECT_NEAR(run.alpha_two(), 0.4f, 0.02f);
  // 2.05 seconds have now passed, just beyond the two-second fade, so both images stand at their
  // full 0.8 and the freeze has begun.
  run.game.step_seconds(1.05);
  EXPECT_FLOAT_EQ(run.alpha_one(), 0.8f);
  EXPECT_FLOAT_EQ(run.alpha_two(), 0.8f);
  EXPECT_EQ(run.game.runtime.time().time_scale(), 0.0f);
  // The freeze has to end while the time scale is 0, so its wait cannot be counted in scaled time.
  run.game.step_seconds(1.0);
  EXPECT_EQ(run.game.runtime.time().time_scale(), 1.0f);
  // Fading out takes two seconds again; the extra tenth covers frame rounding.
  run.game.step_seconds(2.1);
  EXPECT_EQ(run.alpha_one(), 0.0f);
  EXPECT_EQ(run.alpha_two(), 0.0f);
  EXPECT_FALSE(run.lock->effect_running());
}

TEST(tutorial_lock, pressing_again_restarts_from_the_current_opacity) {
  lock_run run;
  run.lock->StartFadeEffectOnButtonPress();
  run.game.step_seconds(0.5);
  const float reached = run.alpha_one();
  EXPECT_NEAR(reached, 0.4f, 0.03f);
  run.lock->StartFadeEffectOnButtonPress();
  run.game.step_seconds(0.5);
  // From where it stood, halfway again towards 0.8.
  EXPECT_NEAR(run.alpha_one(), reached + (0.8f - reached) / 2, 0.03f);
  run.game.step_seconds(0.55);
  EXPECT_FLOAT_EQ(run.alpha_one(), 0.8f);
}

TEST(tutorial_lock, setters_keep_their_ranges) {
  // Built without a game or scene, since the setters only clamp: a duration of 0 becomes 0.1,
  // opacities of 3 and -1 become 1 and 0, and a freeze of -2 becomes 0.
  TutorialBugFixForButtons lock;
  lock.SetFadeDurationOne(0);
  lock.SetMaxOpacityOne(3);
  lock.SetMaxOpacityTwo(-1);
  lock.SetFreezeDuration(-2);
  EXPECT_FLOAT_EQ(lock.fadeDurationOne, 0.1f);
  EXPECT_FLOAT_EQ(lock.maxOpacityOne, 1);
  EXPECT_FLOAT_EQ(lock.maxOpacityTwo, 0);
  EXPECT_FLOAT_EQ(lock.freezeDuration, 0);
  // A null image must be tolerated; the check is simply that both calls return.
  TutorialBugFixForButtons::SetImageAlpha(nullptr, 1);
  TutorialBugFixForButtons::SetImageColor(nullptr, {1, 1, 1, 1}, 1);
}

}  // namespace
