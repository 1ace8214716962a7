/*
 * Checks that the linked calls accept a null object, text or animation and do nothing with it, and
 * that given real ones they change what is shown, the position, the text and the animation.
 */
#include "engine/linked_calls.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"

namespace {

TEST(linked_calls, a_missing_link_is_skipped_and_a_present_one_changes) {
  namespace linked = engine::linked;
  linked::show(nullptr, true);
  EXPECT_FALSE(linked::shown(nullptr));
  linked::set_text(nullptr, "x");
  linked::set_x(nullptr, 1);
  linked::play(nullptr, "idle", true);
  linked::queue(nullptr, "idle", true);

  engine::runtime rt;
  engine::game_object* parent = nullptr;
  engine::game_object* child = nullptr;
  rt.scenes().register_scene("play", [&](engine::scene& s) {
    parent = &s.create_object("parent");
    child = &s.create_object("child", parent);
  });
  rt.scenes().load_now("play");
  // Gives the child's world and local x different values: at world 130 under a parent at 100, its
  // local x is 30.
  parent->transform().set_local_position({100, 0, 0});

  linked::show(child, false);
  EXPECT_FALSE(linked::shown(child));
  linked::show(child, true);
  EXPECT_TRUE(linked::shown(child));

  // World x, not local.
  linked::set_x(child, 130);
  EXPECT_FLOAT_EQ(child->transform().position().x, 130);
  EXPECT_FLOAT_EQ(child->transform().local_position().x, 30);

  auto& label = child->add_component<engine::ui_text>();
  linked::set_text(&label, "Gold 5");
  EXPECT_EQ(label.text(), "Gold 5");

  auto& ani = child->add_component<engine::skeleton_animation>("hero");
  linked::play(&ani, "swing", false);
  linked::queue(&ani, "idle", true, 0.5);
  EXPECT_EQ(ani.current_name(), "swing");
  // An assert, because front() on an empty queue would be undefined. No frame is stepped, so the
  // queued entry is still waiting behind swing.
  ASSERT_EQ(ani.queue().size(), 1u);
  EXPECT_EQ(ani.queue().front().name, "idle");
  EXPECT_DOUBLE_EQ(ani.queue().front().delay, 0.5);
}

}  // namespace
