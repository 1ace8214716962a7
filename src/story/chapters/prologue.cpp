// The prologue: the village, the boss and its combat lesson, the big-attack hint, the defeat and the
// rebirth in the village.
#include "story/chapters/stage_scenes.h"

namespace story::chapters {

namespace {

using enum side;

// The one name that the anim, anim_queue and figure_alpha ops of the prologue use for the hero, so
// a renamed scene object is changed here alone.
constexpr step_text hero_figure = "player_obj";

// Sets up what the later village steps rely on: the hero idles and player_go_right_bool is
// cleared, and neither is repeated in village_2 or village_3. As in every step of the prologue,
// next_button comes last, after the waits. The two line_wait entries in a row hold this line twice
// as long as a single one.
constexpr op village_1[] = {anim{hero_figure, "idle", true},
                            set_flag{story_flag::player_go_right_bool, false},
                            open_left{},
                            speaker{left, "player"},
                            wait{pre_line_wait},
                            talk{2},
                            line{left},
                            typewriter{left},
                            wait{line_wait},
                            wait{line_wait},
                            next_button{}};
// The short form of a hero line, which defeat_3 and rebirth_2 to rebirth_4 repeat with only the
// talk number varied. The side is given again in speaker, line and typewriter and must agree with
// open_left, or the text goes to a side other than the one opened.
constexpr op village_2[] = {open_left{},      speaker{left, "player"}, talk{3},      line{left},
                            typewriter{left}, wait{line_wait},         next_button{}};
// Its English cell ends in one blank.
constexpr op village_3[] = {
    open_left{},      speaker{left, "player"}, talk{1},      line{left, 1, language_bit(1)},
    typewriter{left}, wait{line_wait},         next_button{}};

// Shows event_pop_obj for the whole scene; no later boss step does so, which is why this one must
// stay first. The last field of the swing names "idle": in the prologue each animation other than
// idle either has that field or is followed by a queued idle.
constexpr op boss_1[] = {wait{0.2},
                         show_object{"event_pop_obj", true},
                         bottom_bar{-615},
                         anim{hero_figure, "idle", true},
                         set_flag{story_flag::player_go_right_bool, false},
                         open_left{},
                         speaker{left, "player"},
                         wait{pre_line_wait},
                         talk{2},
                         line{left},
                         typewriter{left},
                         anim{hero_figure, "swing", false, "idle"},
                         wait{line_wait},
                         next_button{}};
// The boss's first line, and the only step with right_up. Its later lines start from open_right or
// show_right without the pre_line_wait.
constexpr op boss_2[] = {open_right{},        right_up{},      speaker{right, "king_boss"},
                         wait{pre_line_wait}, talk{2},         line{right},
                         typewriter{right},   wait{line_wait}, next_button{}};
// The damage animation stands before the speaker and the line, so the hero is hit first and talks
// afterwards; boss_1 and boss_8 put the swing after the text instead.
constexpr op boss_3[] = {open_left{},
                         anim{hero_figure, "damage", false, "idle"},
                         speaker{left, "player"},
                         talk{3},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};
// The lesson: the command to tap, then the buttons.
constexpr op boss_4[] = {anim{hero_figure, "idle", true},
                         open_left{},
                         speaker{left, "player"},
                         talk{2},
                         line{left},
                         typewriter{left},
                         anim{hero_figure, "attack_1", false},
                         anim_queue{hero_figure, "attack_2", false},
                         anim_queue{hero_figure, "attack_4", false},
                         anim_queue{hero_figure, "idle", true},
                         tutorial_command{true},
                         show_object{"tutorial_box_1_obj", true},
                         story_call{story_op::tutorial_arrow_start},
                         show_object{"btn_left_tutorial_obj", true},
                         show_object{"btn_right_tutorial_obj", true},
                         show_object{"tutorial_arrow_left_obj", true},
                         show_object{"tutorial_arrow_right_obj", true},
                         wait{2},
                         next_button{}};
// The monster's attack bar runs forward as a demonstration.
constexpr op boss_5[] = {set_bar_flag{bar_flag::intro_monster_damage_bar_minus, true},
                         show_object{"btn_left_tutorial_obj", false},
                         show_object{"btn_right_tutorial_obj", false},
                         show_object{"tutorial_arrow_left_obj", false},
                         show_object{"tutorial_arrow_right_obj", false},
                         open_left{},
                         speaker{left, "player"},
                         talk{2},
                         line{left},
                         typewriter{left},
                         anim{hero_figure, "damage", false, "idle"},
                         tutorial_command{false},
                         show_object{"tutorial_box_1_obj", false},
                         show_object{"tutorial_box_2_obj", true},
                         story_call{story_op::tutorial_arrow_start},
                         wait{1},
                         next_button{}};
// The fever gauge fills as a demonstration.
constexpr op boss_6[] = {set_bar_flag{bar_flag::intro_monster_damage_bar_minus, false},
                         set_bar_flag{bar_flag::intro_fever_bar_plus, true},
                         attack_bar_x{68},
                         open_left{},
                         speaker{left, "player"},
                         talk{2},
                         line{left},
                         typewriter{left},
                         anim{hero_figure, "attack_1", false},
                         anim_queue{hero_figure, "attack_2", false},
                         anim_queue{hero_figure, "attack_4", false},
                         anim_queue{hero_figure, "swing", false},
                         anim_queue{hero_figure, "idle", true},
                         show_object{"tutorial_box_2_obj", false},
                         show_object{"tutorial_box_3_obj", true},
                         story_call{story_op::tutorial_arrow_start},
                         wait{1},
                         next_button{}};
// Ends the lesson of boss_4 to boss_6. Those steps hand over in a chain: each shows its own
// tutorial box and the next step hides it, box 1 in boss_5, box 2 in boss_6 and box 3 here. The
// bar flags work the same way, so intro_fever_bar_plus, set in boss_6, is cleared here. Dropping
// or moving one of these steps can leave a box or a running bar behind.
constexpr op boss_7[] = {set_bar_flag{bar_flag::intro_fever_bar_plus, false},
                         open_right{},
                         speaker{right, "king_boss"},
                         talk{3},
                         line{right},
                         typewriter{right},
                         show_object{"tutorial_box_3_obj", false},
                         show_object{"tutorial_arrow_obj", false},
                         wait{line_wait},
                         next_button{}};
constexpr op boss_8[] = {open_left{},      speaker{left, "player"},
                         talk{1},          line{left},
                         typewriter{left}, anim{hero_figure, "swing", false, "idle"},
                         wait{line_wait},  next_button{}};

// The texts stay as the entry emptied them.
constexpr op hint_1[] = {show_object{"event_pop_obj", true},
                         show_object{"event_next_btn", false},
                         left_y{130},
                         show_left{},
                         speaker{left, "player"},
                         talk{2},
                         line{left},
                         typewriter{left},
                         wait{line_wait},
                         next_button{}};

// The battle music goes silent first, and wait{1} separates that from the popup. No defeat step
// raises the volume again; rebirth_5 switches battle_music off and brings house_music back at
// volume 1.
constexpr op defeat_1[] = {story_call{story_op::battle_music_volume_off},
                           wait{1},
                           show_object{"event_pop_obj", true},
                           open_left{},
                           speaker{left, "player"},
                           talk{1},
                           line{left},
                           typewriter{left},
                           wait{line_wait},
                           next_button{}};
constexpr op defeat_2[] = {open_right{}, speaker{right, "king_boss"}, talk{2},
                           line{right},  typewriter{right},           wait{line_wait},
                           next_button{}};
constexpr op defeat_3[] = {open_left{},      speaker{left, "player"}, talk{3},      line{left},
                           typewriter{left}, wait{line_wait},         next_button{}};
// The light of rebirth takes the hero.
constexpr op defeat_4[] = {hide_boxes{},
                           effect{effect_op::bg_white_on_void},
                           hero{hero_op::revival_light_start},
                           effect{effect_op::bg_white_on_void},
                           wait{1},
                           show_right{},
                           speaker{right, "king_boss"},
                           talk{1},
                           line{right},
                           typewriter{right},
                           wait{line_wait},
                           next_button{}};
// The boss goes on, so the right side speaks twice running. The ops equal those of defeat_2, yet
// this stays an entry of its own: the ops hold no dialogue text, and the scene has five steps.
constexpr op defeat_5[] = {open_right{}, speaker{right, "king_boss"}, talk{2},
                           line{right},  typewriter{right},           wait{line_wait},
                           next_button{}};

// The order matters. The hero's alpha goes to 0 before the light starts and back to 1 after
// wait{0.5}, so he appears out of it; without the second figure_alpha he would stay invisible. The
// cheer then gets wait{1}, which makes 1.5 of listed waiting before event_pop_obj is shown. Life
// is shown and SaveLifeState called ahead of all waits.
constexpr op rebirth_1[] = {show_object{"Life", true},
                            story_call{story_op::SaveLifeState},
                            figure_alpha{hero_figure, 0},
                            hide_boxes{},
                            effect{effect_op::bg_white_on_void},
                            hero{hero_op::revival_light_start},
                            effect{effect_op::bg_white_on_void},
                            wait{0.5},
                            figure_alpha{hero_figure, 1},
                            anim{hero_figure, "cheer", false, "idle"},
                            wait{1},
                            show_object{"event_pop_obj", true},
                            open_left{},
                            speaker{left, "player"},
                            wait{pre_line_wait},
                            talk{3},
                            line{left},
                            typewriter{left},
                            wait{line_wait},
                            next_button{}};
// From here to rebirth_4 the steps are plain hero lines: the figure, the popup and Life stay as
// rebirth_1 left them.
constexpr op rebirth_2[] = {open_left{},      speaker{left, "player"}, talk{1},      line{left},
                            typewriter{left}, wait{line_wait},         next_button{}};
constexpr op rebirth_3[] = {open_left{},      speaker{left, "player"}, talk{1},      line{left},
                            typewriter{left}, wait{line_wait},         next_button{}};
constexpr op rebirth_4[] = {open_left{},      speaker{left, "player"}, talk{3},      line{left},
                            typewriter{left}, wait{line_wait},         next_button{}};
// The village music starts over at full volume.
constexpr op rebirth_5[] = {music_enable{music_source::house_music, false},
                            music_volume{music_source::house_music, 1},
                            music_enable{music_source::battle_music, false},
                            music_enable{music_source::house_music, true},
                            open_left{},
                            speaker{left, "player"},
                            talk{1},
                            line{left},
                            typewriter{left},
                            wait{line_wait},
                            next_button{}};
// PLayButton is called right after the box opens, so the call comes before this last line is typed
// and does not wait for next_button.
constexpr op rebirth_6[] = {open_left{},
                            story_call{story_op::PLayButton},
                            speaker{left, "player"},
                            talk{1},
                            line{left},
                            typewriter{left},
                            wait{line_wait},
                            next_button{}};

// An op table takes effect only through these arrays, and their order is the order of the scene. A
// new step has to be entered here as well as defined above.
constexpr step village[] = {{village_1}, {village_2}, {village_3}};
// Entries 4 to 6 are the lesson and rely on entry 7 to clear up, so the four belong together.
constexpr step boss[] = {{boss_1}, {boss_2}, {boss_3}, {boss_4}, {boss_5}, {boss_6}, {boss_7}, {boss_8}};
// A single step, so prologue_routine_name can give the hint one fixed name.
constexpr step hint[] = {{hint_1}};
constexpr step defeat[] = {{defeat_1}, {defeat_2}, {defeat_3}, {defeat_4}, {defeat_5}};
// rebirth_1 must come first: it shows the popup that the other five steps talk in.
constexpr step rebirth[] = {{rebirth_1}, {rebirth_2}, {rebirth_3}, {rebirth_4}, {rebirth_5}, {rebirth_6}};

// The first field is 0 in the five prologue scenes, while stage 3 has 3 there. chapter_scene has
// no case 0, so prologue_scene looks these up instead.
constexpr scene_script village_scene{0, village};
constexpr scene_script boss_scene{0, boss};
constexpr scene_script hint_scene{0, hint};
constexpr scene_script defeat_scene{0, defeat};
constexpr scene_script rebirth_scene{0, rebirth};

}  // namespace

// The tables sit in an unnamed namespace, so other sources reach them through these five
// functions. Each returns a reference to a constexpr object of static lifetime, whose address
// prologue_scene can pass on.
const scene_script& prologue_village() {
  return village_scene;
}
const scene_script& prologue_boss() {
  return boss_scene;
}
const scene_script& prologue_big_attack_hint() {
  return hint_scene;
}
const scene_script& prologue_defeat() {
  return defeat_scene;
}
const scene_script& prologue_rebirth() {
  return rebirth_scene;
}

}  // namespace story::chapters
