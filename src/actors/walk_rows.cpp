/*
 * Builds the table of staged walks on first use and looks rows up in it by operation name. A row
 * object gathers one walk through chained calls and done() copies the result out; the add_
 * functions push those copies into one vector, which stays unchanged afterwards. Offsets are
 * measured from the hero, so a start of +500 with a stop of +250 is a walk of 250 units to the
 * left. Rows are plain data, and nothing here moves a figure. Companion 2's usual animation names
 * go in unresolved, and animation_at_stage turns them into the ones for the stage in play.
 */
#include "actors/walk_rows.h"

#include <array>
#include <string>

namespace {

using depth = depth_rule;

end_action play(std::string_view animation) {
  return {end_kind::animation, animation};
}
end_action queue(std::string_view animation) {
  return {end_kind::queue_animation, animation};
}
// The sign picks the side faced and the magnitude is the figure's size, so callers pass both in
// one number: for companion 1, 165 is right and -165 is left.
end_action face(float scale_x) {
  return {end_kind::scale_x, {}, scale_x};
}
end_action park() {
  return {end_kind::hidden_depth};
}
end_action hide() {
  return {end_kind::hide};
}
// The number travels in the float field that face() uses for its scale. The values 1 to 5 are
// exact in a float, so converting back loses nothing.
end_action clear_flag(int n) {
  return {end_kind::clear_party_flag, {}, static_cast<float>(n)};
}

// Reads as the table's columns: set-up, start, walk, depth, stop, end.
class row {
 public:
  row(std::string name, actor who) {
    r_.name = std::move(name);
    r_.who = who;
  }
  row& shown() {
    r_.show = true;
    return *this;
  }
  row& skin(std::string_view name) {
    r_.skin = name;
    return *this;
  }
  row& alpha(float a) {
    r_.alpha = a;
    return *this;
  }
  // The start depth is a rule without a number. A row that starts at depth::fixed, such as
  // npc_people_ares_show_right, has its one number in fixed_depth, which at() sets.
  row& from_hero(float offset, depth_rule d) {
    r_.start = walk_start::hero_offset;
    r_.start_offset = offset;
    r_.start_depth = d;
    return *this;
  }
  // Leaves start_depth untouched, unlike from_hero; the rows that use this give their depth
  // through at().
  row& from_local_hero(float offset) {
    r_.start = walk_start::local_hero_offset;
    r_.start_offset = offset;
    return *this;
  }
  row& faces(float scale_x) {
    r_.scale_x = scale_x;
    return *this;
  }
  row& plays(std::string_view animation) {
    r_.animation = animation;
    return *this;
  }
  // The offset keeps its own sign, apart from the direction: left(-500) ends 500 to the left of
  // the hero, left(250) walks left but ends 250 to the right.
  row& left(float stop_offset) {
    r_.direction = -1;
    r_.stop_offset = stop_offset;
    return *this;
  }
  row& right(float stop_offset) {
    r_.direction = 1;
    r_.stop_offset = stop_offset;
    return *this;
  }
  row& step(float factor) {
    r_.step_factor = factor;
    return *this;
  }
  // Overwrites fixed_depth as well, with 0 when no number is given, so a depth::fixed row has to
  // pass its number here.
  row& at(depth_rule d, float fixed_depth = 0) {
    r_.depth = d;
    r_.fixed_depth = fixed_depth;
    return *this;
  }
  row& fading(float per_step, float below) {
    r_.alpha_fall = per_step;
    r_.alpha_below = below;
    return *this;
  }
  // Appends, so the order of the calls is the order stored. The longest list in this table has
  // four entries (boss king's exit: hide, face, local_position, log_line), and end needs room for
  // that many.
  row& then(end_action a) {
    r_.end[r_.end_count++] = a;
    return *this;
  }
  // Returns a copy, which lets a chain start on a temporary row: the setters hand back references
  // to it, and the copy is taken before it dies at the end of the statement.
  walk_row done() const { return r_; }

 private:
  walk_row r_;
};

// Tradespeople: the story blacksmith, the shop keeper, the extra villager, soldier 1, the dark-shop
// keeper and the treasure villager.
void add_tradespeople(std::vector<walk_row>& rows) {
  constexpr float left = -175;
  constexpr float right = 175;
  const auto enter = [&](std::string name, actor who, std::string_view skin) {
    rows.push_back(row(std::move(name), who)
                       .skin(skin)
                       .shown()
                       .from_hero(500, depth::battle)
                       .faces(left)
                       .plays("walk")
                       .left(250)
                       .at(depth::battle)
                       .then(play("idle"))
                       .done());
  };
  // Gives neither a start nor a facing. The walk ends at hero -500 and closes with park(), not
  // hide().
  const auto leave_and_park = [&](std::string name, actor who) {
    rows.push_back(row(std::move(name), who).plays("walk").left(-500).at(depth::battle).then(park()).done());
  };
  enter("npc_blacksmith_show_right", actor::story_blacksmith, "blacksmith_1");
  enter("npc_blacksmith_2_show_right", actor::story_blacksmith, "blacksmith_2");
  leave_and_park("npc_blacksmith_go_left", actor::story_blacksmith);
  rows.push_back(row("npc_blacksmith_go_right_and_hide", actor::story_blacksmith)
                     .faces(right)
                     .plays("walk")
                     .right(600)
                     .at(depth::in_front)
                     .then(hide())
                     .done());
  enter("npc_shop_show_right", actor::shop, {});
  leave_and_park("npc_shop_go_left", actor::shop);
  enter("npc_extra_show_right", actor::people_3, "extra_1");
  leave_and_park("npc_extra_go_left", actor::people_3);
  enter("npc_soldier_1_show_right", actor::soldier_1, {});
  leave_and_park("npc_soldier_1_go_left", actor::soldier_1);
  enter("npc_dark_shop_show_right", actor::dark_shop, {});
  // Written out because its end list is longer than leave_and_park's: park, then idle, then hide.
  rows.push_back(row("npc_dark_shop_go_left", actor::dark_shop)
                     .plays("walk")
                     .left(-500)
                     .at(depth::battle)
                     .then(park())
                     .then(play("idle"))
                     .then(hide())
                     .done());
  enter("npc_people_treasure_show_right", actor::people_treasure, {});
  leave_and_park("npc_people_treasure_go_left", actor::people_treasure);
}

// Holds what differs between companions as data; differences in which rows they get are tested by
// n in add_companions. The views need text that outlives the array, as string literals do.
struct companion {
  int n;
  actor who;
  float size;
  std::string_view run;
  std::string_view idle;
};

// n feeds the operation names, the party flag to clear and the tests in the loop, so it has to
// agree with the actor beside it.
constexpr std::array<companion, 5> companions{{
    {1, actor::friend_1, 165, "m_run", "m_idle"},
    {2, actor::friend_2, 165, elisha_run, elisha_idle},
    {3, actor::friend_3, 165, "duncan_run", "duncan_idle"},
    {4, actor::friend_4, 165, "aron_run", "aron_idle"},
    {5, actor::friend_5, 145, "orc_run", "orc_idle"},
}};

void add_companions(std::vector<walk_row>& rows) {
  for (const companion& c : companions) {
    // For n = 3 the first key below is npc_friend_3_show_right. The suffixes are part of the
    // lookup key, including whether they contain _obj.
    const std::string npc = "npc_friend_" + std::to_string(c.n);
    const float left = -c.size;
    const float right = c.size;

    // Companion 5 stops at hero +300, 200 units from its start; the others stop at +250.
    rows.push_back(row(npc + "_show_right", c.who)
                       .shown()
                       .from_hero(500, depth::in_front)
                       .faces(left)
                       .plays(c.run)
                       .left(c.n == 5 ? 300 : 250)
                       .at(depth::in_front)
                       .then(play(c.idle))
                       .done());
    // Walks right to hero +250 and then turns left, back toward the hero. The row names no start
    // position.
    rows.push_back(row(npc + "_show_left", c.who)
                       .shown()
                       .plays(c.run)
                       .right(250)
                       .at(depth::in_front)
                       .then(play(c.idle))
                       .then(face(left))
                       .done());

    // Kept as a named row because both the facing and the end list depend on the companion.
    // Companions 1, 2 and 4 get no facing from it.
    row go_left(npc + "_obj_go_left", c.who);
    if (c.n == 3 || c.n == 5) {
      go_left.faces(left);
    }
    go_left.plays(c.run).left(-150).at(depth::in_front);
    // Companion 2 gets g_idle by name, not elisha_idle, and no turn. The others stop at hero -150
    // and turn right, toward the hero.
    if (c.n == 2) {
      go_left.then(play("g_idle"));
    } else {
      go_left.then(face(right)).then(play(c.idle));
    }
    rows.push_back(go_left.done());

    // Companion 2's key is npc_friend_2_go_right, without _obj or _and_hide, yet its end list
    // hides it like the rest.
    rows.push_back(row(c.n == 2 ? npc + "_go_right" : npc + "_obj_go_right_and_hide", c.who)
                       .faces(right)
                       .plays(c.run)
                       .right(600)
                       .at(depth::in_front)
                       .then(clear_flag(c.n))
                       .then(hide())
                       .done());

    // Here hide comes before the flag, the reverse of the row above.
    if (c.n == 1 || c.n == 3 || c.n == 5) {
      rows.push_back(row(npc + "_obj_go_left_and_hide", c.who)
                         .faces(left)
                         .plays(c.run)
                         .left(-500)
                         .at(depth::in_front)
                         .then(hide())
                         .then(clear_flag(c.n))
                         .done());
    }
    // Companions 3 to 5 start at hero -400 and pass the hero to stop at +100, 500 units in total.
    if (c.n >= 3) {
      rows.push_back(row(npc + "_obj_go_right_player_front", c.who)
                         .shown()
                         .from_hero(-400, depth::in_front)
                         .faces(right)
                         .plays(c.run)
                         .right(100)
                         .at(depth::in_front)
                         .then(face(right))
                         .then(play(c.idle))
                         .done());
    }
    // The set-up differs by companion: 2 is shown and placed at hero -400, 3 and 5 are shown with
    // no start given, and 4 gets neither. Companion 4 stops at +200, the others at +50.
    if (c.n >= 2) {
      row front(npc + "_obj_go_right_player_front_2", c.who);
      if (c.n != 4) {
        front.shown();
      }
      if (c.n == 2) {
        front.from_hero(-400, depth::in_front);
      }
      // For companion 2 this names bad_run and bad_idle outright, the pair animation_at_stage
      // gives below stage 200.
      front.faces(right)
          .plays(c.n == 2 ? std::string_view("bad_run") : c.run)
          .right(c.n == 4 ? 200 : 50)
          .at(depth::in_front)
          .then(face(right))
          .then(play(c.n == 2 ? std::string_view("bad_idle") : c.idle));
      rows.push_back(front.done());
    }
    if (c.n == 3 || c.n == 5) {
      // Companion 3 ends both rows facing right (165) and companion 5 facing left (-145),
      // whichever way the walk went. In the first row companion 5 therefore moves right while
      // facing left.
      const float faced = c.n == 3 ? right : left;
      rows.push_back(row(npc + "_obj_go_player_pos_x", c.who)
                         .shown()
                         .faces(faced)
                         .plays(c.run)
                         .right(-50)
                         .at(depth::in_front)
                         .then(face(faced))
                         .then(play(c.idle))
                         .done());
      rows.push_back(row(npc + "_obj_go_left_pos_x", c.who)
                         .shown()
                         .faces(left)
                         .plays(c.run)
                         .left(c.n == 3 ? -180 : -10)
                         .at(depth::in_front)
                         .then(face(faced))
                         .then(play(c.idle))
                         .done());
    }
  }
  // Companion 1's dream: a slide without any animation.
  rows.push_back(row("npc_friend_1_go_player_pos", actor::friend_1).right(-150).at(depth::in_front).done());
  rows.push_back(row("npc_friend_1_go_self_pos", actor::friend_1).left(-250).at(depth::in_front).done());

  // The pets' rows have no animation and no end action, in keeping with bind_actors_links, which
  // accepts pets without a skeleton.
  const struct {
    const char* name;
    actor who;
  } pets[] = {{"pet_1_heal", actor::pet_heal}, {"pet_2_magic", actor::pet_magic}};
  for (const auto& [name, who] : pets) {
    rows.push_back(row(std::string(name) + "_show_right", who)
                       .shown()
                       .from_hero(500, depth::in_front)
                       .faces(-175)
                       .left(250)
                       .at(depth::in_front)
                       .done());
    rows.push_back(row(std::string(name) + "_go_left", who).left(-150).at(depth::in_front).done());
  }
}

// A villain's entry from hero +700 to +250, facing left at its plus size.
row villain_entry(std::string name, actor who, float size) {
  row r(std::move(name), who);
  r.shown()
      .from_hero(700, depth::behind)
      .faces(size)
      .plays("walk")
      .left(250)
      .at(depth::behind)
      .then(play("idle"));
  // Handed back as a row, not a finished walk_row, so that a caller can still add to it before
  // done().
  return r;
}

// A villain's leaving past hero +800, hidden and turned back to face left.
row villain_exit(std::string name, actor who, float size, depth_rule d = depth::behind) {
  row r(std::move(name), who);
  // With size 410 the figure leaves at -410, facing right, and is set to 410 after the hide, ready
  // to enter facing left again. Hiding comes first in the list so that the turn is not seen.
  r.faces(-size).plays("walk").right(800).at(d).then(hide()).then(face(size));
  return r;
}

// Villains and bosses. Their art faces left at a plus x scale, but for ares' people and the orc.
void add_villains(std::vector<walk_row>& rows) {
  rows.push_back(villain_entry("npc_boss_king_show_right", actor::boss_king, 410).done());
  // The two extra entries land behind the hide and face that villain_exit has already stored.
  rows.push_back(villain_exit("npc_boss_king_obj_go_right_and_hide", actor::boss_king, 410)
                     .then({end_kind::local_position, {}, 30})
                     .then({end_kind::log_line, "npc_boss_king_obj"})
                     .done());
  rows.push_back(row("npc_boss_king_obj_go_right_stage_170", actor::boss_king)
                     .plays("walk")
                     .right(450)
                     .at(depth::behind)
                     .then(play("idle"))
                     .done());
  // Unlike villain_entry, this neither shows the figure nor gives it a start position.
  rows.push_back(row("npc_boss_king_show_right_stage_170", actor::boss_king)
                     .faces(410)
                     .plays("walk")
                     .left(250)
                     .at(depth::behind)
                     .then(play("idle"))
                     .done());
  rows.push_back(villain_exit("boss_king_2_obj_go_right_and_hide", actor::boss_king_2, 470).done());

  const struct {
    const char* name;
    actor who;
  } demons[] = {{"lilith", actor::lilith}, {"mammon", actor::mammon}, {"ares", actor::ares}};
  for (const auto& d : demons) {
    const std::string npc = std::string("npc_") + d.name;
    rows.push_back(villain_entry(npc + "_show_right", d.who, 470).done());
    rows.push_back(villain_exit(npc + "_obj_go_right_and_hide", d.who, 470).done());
    // Ares has walks of its own further down, with stops at +300 and +450 in place of this +250.
    if (d.who != actor::ares) {
      rows.push_back(row(npc + "_obj_go_right_and_right_pos", d.who)
                         .faces(-470)
                         .plays("walk")
                         .right(250)
                         .at(depth::behind)
                         .then(face(470))
                         .then(play("idle"))
                         .done());
    }
  }
  // Walks right from hero -400, hence -470, the right-facing scale. The idle is passed in as a
  // whole action because ares needs another kind. Depth -6.999 is a thousandth off the -7 of the
  // wolf and people_ares rows, so they do not share one depth.
  const auto show_left = [&](std::string name, actor who, float stop, end_action turn, end_action idle) {
    rows.push_back(row(std::move(name), who)
                       .shown()
                       .from_local_hero(-400)
                       .faces(-470)
                       .plays("walk")
                       .right(stop)
                       .at(depth::fixed, -6.999f)
                       .then(turn)
                       .then(idle)
                       .done());
  };
  // A turn to -470 keeps the side of the walk. The 470 in the next call turns lilith left, back
  // toward the hero, from the stop at +150.
  show_left("npc_lilith_obj_show_left_and_player_pos", actor::lilith, 0, face(-470), play("idle"));
  show_left("npc_lilith_obj_show_left", actor::lilith, 150, face(470), play("idle"));
  show_left("npc_mammon_obj_show_left_and_player_pos", actor::mammon, -50, face(-470), play("idle"));
  // At stage 450 ares stands where he stopped and goes on playing his walk.
  show_left("npc_ares_obj_show_left_and_player_pos", actor::ares, 0, face(-470),
            {end_kind::animation_unless_stage, "idle", 450});
  rows.push_back(row("npc_ares_obj_go_right_and_pos_right", actor::ares)
                     .shown()
                     .faces(-470)
                     .plays("walk")
                     .right(300)
                     .at(depth::fixed, -6.999f)
                     .then(face(470))
                     .then(play("idle"))
                     .done());
  rows.push_back(row("npc_ares_obj_go_right_and_right", actor::ares)
                     .plays("walk")
                     .right(450)
                     .at(depth::behind)
                     .then(queue("idle"))
                     .done());
  rows.push_back(row("npc_ares_obj_go_left_pos_re", actor::ares)
                     .plays("walk")
                     .left(250)
                     .at(depth::behind)
                     .then(queue("idle"))
                     .done());

  // For this figure minus faces left, so -210 goes with the walk to the left and 210 with those to
  // the right. The orc's 135 works the same way.
  rows.push_back(row("npc_people_ares_show_right", actor::people_ares)
                     .shown()
                     .from_hero(600, depth::fixed)
                     .faces(-210)
                     .plays("walk")
                     .left(250)
                     .at(depth::fixed, -7)
                     .then(play("idle"))
                     .done());
  rows.push_back(row("npc_people_ares_go_right_and_pos_right", actor::people_ares)
                     .shown()
                     .faces(210)
                     .plays("walk")
                     .right(330)
                     .at(depth::fixed, -7)
                     .then(play("idle"))
                     .done());
  rows.push_back(row("npc_people_ares_obj_go_right_and_hide", actor::people_ares)
                     .faces(210)
                     .plays("walk")
                     .right(800)
                     .at(depth::fixed, -7)
                     .then(hide())
                     .then(face(210))
                     .done());

  rows.push_back(villain_entry("npc_wolf_show_right", actor::wolf, 500).done());
  // Shown again after a fade left it invisible.
  rows.push_back(row("npc_wolf_show_right_2", actor::wolf)
                     .shown()
                     .alpha(1)
                     .from_hero(700, depth::behind_friend_4)
                     .faces(500)
                     .plays("walk")
                     .left(400)
                     .at(depth::after_friend_4)
                     .then(play("idle"))
                     .done());
  rows.push_back(
      villain_exit("npc_wolf_obj_go_right_and_hide", actor::wolf, 500, depth::behind_friend_4).done());
  rows.push_back(row("npc_wolf_obj_show_left_and_player_pos", actor::wolf)
                     .shown()
                     .from_local_hero(-400)
                     .faces(-500)
                     .plays("walk")
                     .right(180)
                     .at(depth::fixed, -7)
                     .then(face(-500))
                     .then(play("idle"))
                     .done());

  rows.push_back(row("npc_ent_show_right", actor::ent)
                     .shown()
                     .from_hero(550, depth::behind)
                     .faces(500)
                     .plays("walk")
                     .step(0.7f)
                     .left(300)
                     .at(depth::behind)
                     .then(play("idle"))
                     .done());
  // The end list sets alpha to 0 itself, so the result does not depend on the value the fade had
  // reached.
  rows.push_back(row("npc_ent_go_left_and_hide", actor::ent)
                     .faces(500)
                     .plays("walk")
                     .step(0.5f)
                     .fading(0.01f, 0.04f)
                     .left(0)
                     .at(depth::in_front)
                     .then({end_kind::alpha, {}, 0})
                     .then(hide())
                     .done());

  rows.push_back(row("npc_orc_show_right", actor::orc)
                     .shown()
                     .from_hero(500, depth::in_front)
                     .faces(-135)
                     .plays("orc_run")
                     .left(330)
                     .at(depth::in_front)
                     .then(play("orc_idle"))
                     .done());
  rows.push_back(row("npc_orc_go_right", actor::orc)
                     .faces(135)
                     .plays("orc_run")
                     .right(600)
                     .at(depth::in_front)
                     .then(hide())
                     .done());
  // Plays idle while moving, so this entry has no separate walking animation.
  rows.push_back(row("npc_boss_fire_show_right", actor::boss_fire)
                     .shown()
                     .from_hero(500, depth::own)
                     .faces(400)
                     .plays("idle")
                     .left(250)
                     .at(depth::own)
                     .then(play("idle"))
                     .done());
}

// Names have to be unique across the three groups: find stops at the first match, so a repeated
// name would hide the later row.
std::vector<walk_row> build() {
  std::vector<walk_row> rows;
  add_tradespeople(rows);
  add_companions(rows);
  add_villains(rows);
  return rows;
}

}  // namespace

const std::vector<walk_row>& walk_rows::all() {
  // Built once by the first call, even if several threads arrive together. The vector is const and
  // does not grow afterwards, so references and the pointers from find stay valid.
  static const std::vector<walk_row> rows = build();
  return rows;
}

const walk_row* walk_rows::find(std::string_view name) {
  for (const walk_row& r : all()) {
    if (r.name == name) {
      return &r;
    }
  }
  return nullptr;
}

// The table is built once while the stage can differ from call to call, so companion 2's names are
// resolved here, when they are used. The result views either a literal or the caller's own text,
// which then has to outlive it.
std::string_view walk_rows::animation_at_stage(std::string_view animation, int stage_num) {
  if (animation == elisha_run) {
    // Stage 200 already has the later look: 199 gives bad_run and 200 gives g_run. The idle below
    // switches at the same number, which keeps the pair matched.
    return stage_num >= 200 ? "g_run" : "bad_run";
  }
  if (animation == elisha_idle) {
    return stage_num >= 200 ? "g_idle" : "bad_idle";
  }
  return animation;
}
