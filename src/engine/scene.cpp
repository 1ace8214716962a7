/*
 * Keeps a scene's objects and decides which of their behaviours, tickers and buttons get a turn,
 * and in what order. A behaviour passes from the wake list to the start list and then into the
 * update lists, ordered by the number it got on joining. Destruction is deferred: destroy only
 * lists the object, the loops pass it over, and remove_destroyed frees it at the end of the frame.
 * Wakes, starts and ticks may change these lists while they are walked, so the loops rely on
 * indexes, fresh look-ups and sweeps after the pass.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/behaviour.h"
#include "engine/button.h"
#include "engine/logger.h"
#include "engine/runtime.h"

namespace engine {
namespace {

// active_and_enabled(), inline: the update loops ask it of every behaviour on every frame.
bool runs(const behaviour& b) {
  return b.enabled() && b.has_object() && b.object().active_in_hierarchy();
}

}  // namespace

scene::scene(engine::runtime& rt, std::string name)
    : runtime_(rt), name_(std::move(name)), arena_(std::make_shared<scene_arena>()) {}

scene::~scene() {
  unload();
}

// joined_ is unique within a scene, so the sets never merge two behaviours. It must not change
// while a behaviour is in a set, or the set could no longer find it.
bool scene::joined_before::operator()(const behaviour* a, const behaviour* b) const {
  return a->joined_ < b->joined_;
}

game_object& scene::create_object(std::string_view name, game_object* parent) {
  arena_ptr<game_object> made(arena_->make<game_object>(*this, name));
  objects_.push_back(std::move(made));
  game_object& o = *objects_.back();
  list(o);
  if (parent != nullptr) {
    o.set_parent(parent);
  }
  return o;
}

void scene::list(game_object& object) {
  // Numbers follow the order of objects_, which lets find_pressable_button compare two positions
  // without searching. A moved object gets a new number in its new scene.
  object.listed_ = ++listed_;
  by_name_.add(object);
}

void scene::unlist(game_object& object) {
  by_name_.remove(object);
}

void scene::object_renaming(game_object& object) {
  // Has to run while the object still carries its old name, under which the index holds it.
  by_name_.remove(object);
}

void scene::object_renamed(game_object& object) {
  by_name_.add(object);
}

void scene::register_component(component& c, behaviour* as_behaviour, button* as_button) {
  if (as_behaviour != nullptr) {
    join(*as_behaviour);
  }
  if (as_button != nullptr) {
    buttons_.push_back(as_button);
  }
  if (c.ticks_each_frame()) {
    add_ticker(c);
  }
}

void scene::add_ticker(component& c) {
  // Rising numbers keep both lists sorted by plain appending. A number other than 0 also tells
  // destroy_now that the component is a ticker.
  c.tick_order_ = ++tickers_added_;
  c.tick_resting_ = false;
  c.tick_listed_ = true;
  tickers_.push_back(&c);
  awake_tickers_.push_back(&c);
}

void scene::drop_ticker(component& c) {
  std::erase(tickers_, &c);
  if (c.tick_listed_) {
    const auto it = std::find(awake_tickers_.begin(), awake_tickers_.end(), &c);
    // Keeps a running pass on its place: with next_ticker_ at 3, erasing index 1 moves the next
    // ticker down to 2, so next_ticker_ becomes 2. Without this the pass would skip one.
    if (ticking_ && static_cast<std::size_t>(it - awake_tickers_.begin()) < next_ticker_) {
      --next_ticker_;
    }
    awake_tickers_.erase(it);
  }
  c.tick_resting_ = false;
  c.tick_listed_ = false;
}

void scene::wake_ticker(component& c) {
  c.tick_resting_ = false;
  // One passed over earlier in the running pass is still listed; clearing its resting flag is
  // enough for the closing sweep to keep it.
  if (c.tick_listed_ || unloaded_) {
    return;
  }
  const auto it = std::upper_bound(
      awake_tickers_.begin(), awake_tickers_.end(), &c,
      [](const component* a, const component* b) { return a->tick_order_ < b->tick_order_; });
  // One placed before the pass's next stays behind it: its turn in this frame is over.
  if (ticking_ && static_cast<std::size_t>(it - awake_tickers_.begin()) < next_ticker_) {
    // With next_ticker_ at 2 and the woken one placed at index 1, the ticker due next moves to 3.
    // Without the step up, the one at index 1 before the insertion would tick twice.
    ++next_ticker_;
  }
  awake_tickers_.insert(it, &c);
  c.tick_listed_ = true;
}

void scene::advance_tickers(double game_dt) {
  ticking_ = true;
  bool passed_over = false;
  next_ticker_ = 0;
  // The size is read again on each turn, because a tick can wake, add or drop tickers.
  while (next_ticker_ < awake_tickers_.size()) {
    component* c = awake_tickers_[next_ticker_++];
    if (c->tick_idle() || (c->rests_while_off() && !(c->enabled() && c->object().active_in_hierarchy()))) {
      c->tick_resting_ = true;
      passed_over = true;
      continue;
    }
    c->frame_tick(game_dt);
  }
  ticking_ = false;
  // Resting tickers are swept out after the pass, in place and in order: with B resting, [A, B, C]
  // becomes [A, C]. One woken again since its turn has lost the flag and stays.
  if (passed_over) {
    std::size_t kept = 0;
    for (component* c : awake_tickers_) {
      c->tick_listed_ = !c->tick_resting_;
      if (c->tick_listed_) {
        awake_tickers_[kept++] = c;
      }
    }
    awake_tickers_.resize(kept);
  }
}

void scene::join(behaviour& b) {
  b.joined_ = ++joined_;
  behaviours_.push_back(&b);
  // A behaviour that started in another scene is not started again: it goes straight into the
  // update lists, last because its joining number is new.
  if (b.started_) {
    list_updates(b);
  }
  queue_if_waiting(b);
}

void scene::leave(behaviour& b) {
  // The sets search by joined_, so this must run before join gives the behaviour a new number.
  to_wake_.erase(&b);
  to_start_.erase(&b);
  std::erase(behaviours_, &b);
  std::erase(updaters_, &b);
  std::erase(fixed_updaters_, &b);
}

void scene::list_updates(behaviour& b) {
  const auto place = [&b](std::vector<behaviour*>& list) {
    // Starts follow start groups, not joining order, so appending would not do: if 3 starts before
    // 1, the list still reads 1, 3.
    list.insert(std::upper_bound(list.begin(), list.end(), &b, joined_before{}), &b);
  };
  if (!b.no_update_) {
    place(updaters_);
  }
  if (!b.no_fixed_update_) {
    place(fixed_updaters_);
  }
}

// Whether it can wake or start is decided when the lists are run; what is not ready then leaves the list
// and comes back when its object is shown or it is enabled.
void scene::queue_if_waiting(behaviour& b) {
  if (unloaded_) {
    return;
  }
  if (!b.awoken_) {
    to_wake_.insert(&b);
  } else if (!b.started_) {
    to_start_.insert(&b);
  }
}

void scene::object_shown(game_object& object) {
  // destroy_now detaches the object after its behaviours have left; queuing them again here would
  // leave pointers to freed behaviours in the lists.
  if (object.destroying_) {
    return;
  }
  for (const auto& c : object.components()) {
    if (c->tick_resting_) {
      wake_ticker(*c);
    }
    if (auto* b = c->as_behaviour()) {
      queue_if_waiting(*b);
    }
  }
}

void scene::component_enabled(component& c) {
  if (c.tick_resting_) {
    wake_ticker(c);
  }
  // Only a start can be waiting on this: awake_all asks whether the object is active, not whether
  // the behaviour is enabled.
  if (auto* b = c.as_behaviour(); b != nullptr && b->awoken_ && !b->started_) {
    queue_if_waiting(*b);
  }
}

void scene::destroy(game_object& object) {
  if (!pending_destroy(object)) {
    to_destroy_.push_back(&object);
  }
}

bool scene::listed_for_destroy(const game_object& object) const {
  return std::find(to_destroy_.begin(), to_destroy_.end(), &object) != to_destroy_.end();
}

game_object* scene::find(std::string_view name) const {
  for (game_object* o = by_name_.first(name); o != nullptr; o = o->next_named_) {
    // Goes on to the next object of the same name, so a replacement is found in the frame its
    // predecessor is destroyed.
    if (!pending_destroy(*o)) {
      return o;
    }
  }
  return nullptr;
}

button* scene::find_pressable_button(std::string_view name) const {
  button* found = nullptr;
  for (button* b : buttons_) {
    const game_object& o = b->object();
    // buttons_ is in order of registration, not of objects, so the lowest object number has to be
    // sought: with a match on object 7, one on 9 is skipped and one on 4 replaces it.
    if (found != nullptr && found->object().listed_ < o.listed_) {
      continue;
    }
    // Whether it can be pressed first: most buttons are hidden, and their names and handlers need not be
    // compared.
    if (b->can_press() && (o.name() == name || b->calls(name)) && o.get_component<button>() == b) {
      found = b;
    }
  }
  return found;
}

game_object* scene::find_with_tag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (o->tag() == tag && !pending_destroy(*o)) {
      return o.get();
    }
  }
  return nullptr;
}

game_object* scene::find_checked(std::string_view name) const {
  game_object* o = find(name);
  if (o == nullptr) {
    logger::error("Scene '" + name_ + "' has no object named '" + std::string(name) + "'");
  }
  return o;
}

void scene::report_missing_component(std::string_view name) const {
  logger::error("scene " + name_ + ": object " + std::string(name) + " lacks the component a link needs");
}

void scene::awake_all() {
  // In rounds: a round wakes, in joining order, what was waiting when it began and anything later in
  // that order shown before its turn; what a wake adds or shows earlier waits for the next round. A wake
  // may move its own object to another scene, which takes its waiting behaviours along.
  while (!to_wake_.empty()) {
    const long long last = joined_;
    auto it = to_wake_.begin();
    while (it != to_wake_.end() && (*it)->joined_ <= last) {
      behaviour* b = *it;
      to_wake_.erase(it);
      if (b->object().active_in_hierarchy() && !pending_destroy(b->object())) {
        // Marked and queued before awake runs: if awake moves the object, leave takes the
        // behaviour out of this start list and join queues it in the other scene.
        b->awoken_ = true;
        to_start_.insert(b);
        b->awake();
      }
      // The position is looked up afresh because awake may have changed the set. With last at 5,
      // waking 2 can show 4 for this round, while a new 6 waits for the next.
      it = to_wake_.upper_bound(b);
    }
  }
}

int scene::run_pending_starts() {
  awake_all();
  if (to_start_.empty()) {
    return 0;
  }
  std::vector<behaviour*> pending;
  for (behaviour* b : to_start_) {
    if (b->awoken_ && !b->started_ && b->active_and_enabled() && !pending_destroy(b->object())) {
      pending.push_back(b);
    }
  }
  // What is not ready now comes back when shown or enabled; what this round's starts queue waits for the
  // next frame.
  to_start_.clear();
  // The sort is stable to keep joining order within a group: behaviours 1, 2, 3 in groups 1, 0, 1
  // start as 2, 1, 3.
  std::stable_sort(pending.begin(), pending.end(), [](const behaviour* a, const behaviour* b) {
    return a->start_group() < b->start_group();
  });
  int count = 0;
  for (behaviour* b : pending) {
    // Asked again because an earlier start in this round may have destroyed the object.
    if (!b->started_ && !pending_destroy(b->object())) {
      // Set before start, so that a start which moves its object has join list the behaviour for
      // updates in the new scene.
      b->started_ = true;
      list_updates(*b);
      b->start();
      ++count;
    }
  }
  return count;
}

// A behaviour found to lack its own update is passed over, and the list is swept only after a call found one.
void scene::fixed_update_all(float step) {
  bool found_empty = false;
  for (std::size_t i = 0; i < fixed_updaters_.size(); ++i) {
    behaviour* b = fixed_updaters_[i];
    if (!b->no_fixed_update_ && runs(*b) && !pending_destroy(b->object())) {
      b->fixed_update(step);
      found_empty = found_empty || b->no_fixed_update_;
    }
  }
  if (found_empty) {
    // Erasing during the loop would shift the next behaviour into the current index and cost it
    // its turn.
    std::erase_if(fixed_updaters_, [](const behaviour* b) { return b->no_fixed_update_; });
  }
}

void scene::update_all() {
  bool found_empty = false;
  for (std::size_t i = 0; i < updaters_.size(); ++i) {
    behaviour* b = updaters_[i];
    if (!b->no_update_ && runs(*b) && !pending_destroy(b->object())) {
      b->update();
      found_empty = found_empty || b->no_update_;
    }
  }
  if (found_empty) {
    std::erase_if(updaters_, [](const behaviour* b) { return b->no_update_; });
  }
}

void scene::broadcast(const std::function<void(behaviour&)>& call) {
  // By index, since a handler that adds a behaviour can reallocate the vector. A new one has not
  // been awoken and is passed over.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    behaviour* b = behaviours_[i];
    if (b->awoken_ && b->active_and_enabled() && !pending_destroy(b->object())) {
      call(*b);
    }
  }
}

void scene::destroy_now(game_object& object) {
  object.destroying_ = true;
  // Children go with their parent.
  const std::vector<game_object*> children(object.children().begin(), object.children().end());
  for (game_object* child : children) {
    destroy_now(*child);
  }
  for (const auto& c : object.components()) {
    if (auto* b = c->as_behaviour()) {
      runtime_.routines().stop_all(b);
      leave(*b);
    }
    std::erase(buttons_, c.get());
    if (c->tick_order_ != 0) {
      drop_ticker(*c);
    }
    c->on_destroy();
  }
  object.set_parent(nullptr);
  unlist(object);
  std::erase_if(objects_, [&](const arena_ptr<game_object>& o) { return o.get() == &object; });
}

void scene::remove_destroyed() {
  if (to_destroy_.empty()) {
    return;
  }
  // Taken out first, so that an object destroyed from an on_destroy goes on a fresh list and waits
  // for the next call.
  const std::vector<game_object*> list = std::move(to_destroy_);
  to_destroy_.clear();
  for (game_object* o : list) {
    // Compares addresses without touching the object: if parent and child are both listed,
    // destroying the parent has already freed the child.
    const bool still_here = std::any_of(objects_.begin(), objects_.end(),
                                        [&](const arena_ptr<game_object>& p) { return p.get() == o; });
    if (still_here) {
      destroy_now(*o);
    }
  }
  runtime_.routines().collect();
}

void scene::unload() {
  if (unloaded_) {
    return;
  }
  // Set before any on_destroy runs, so that objects shown or components enabled from there queue
  // nothing. The destructor's call after an explicit unload returns at once.
  unloaded_ = true;
  for (behaviour* b : behaviours_) {
    runtime_.routines().stop_all(b);
  }
  runtime_.routines().collect();
  for (const auto& o : objects_) {
    for (const auto& c : o->components()) {
      c->on_destroy();
    }
  }
  behaviours_.clear();
  updaters_.clear();
  fixed_updaters_.clear();
  for (component* c : tickers_) {
    c->tick_resting_ = false;
    c->tick_listed_ = false;
  }
  tickers_.clear();
  awake_tickers_.clear();
  buttons_.clear();
  to_wake_.clear();
  to_start_.clear();
  by_name_.clear();
  // Runs while objects_ still holds the objects, so the pointers the callbacks clear are not yet
  // dangling.
  for (auto& callback : unload_callbacks_) {
    callback();
  }
  unload_callbacks_.clear();
  // Children before parents is not needed: parents only hold plain links.
  objects_.clear();
}

void scene::move_object_to(game_object& root, scene& target) {
  if (&target == this) {
    return;
  }
  root.set_parent(nullptr);
  // The target must share the memory before it owns the objects, or they could outlive their
  // arena.
  target.keep_arenas_of(*this);
  std::vector<game_object*> moving{&root};
  // The list grows as it is walked, parents before children: a root with A and B, and A with C,
  // gives root, A, B, C.
  for (std::size_t i = 0; i < moving.size(); ++i) {
    for (game_object* child : moving[i]->children()) {
      moving.push_back(child);
    }
  }
  for (game_object* o : moving) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const arena_ptr<game_object>& p) { return p.get() == o; });
    if (it == objects_.end()) {
      continue;
    }
    arena_ptr<game_object> owned = std::move(*it);
    objects_.erase(it);
    unlist(*owned);
    owned->set_owner_scene(target);
    target.list(*owned);
    for (const auto& c : owned->components()) {
      if (auto* b = c->as_behaviour()) {
        leave(*b);
        target.join(*b);
      }
      if (auto* b = c->as_button()) {
        std::erase(buttons_, b);
        target.buttons_.push_back(b);
      }
      if (c->ticks_each_frame()) {
        drop_ticker(*c);
        target.add_ticker(*c);
      }
    }
    target.objects_.push_back(std::move(owned));
  }
}

void scene::keep_arenas_of(const scene& from) {
  const auto keep = [this](const std::shared_ptr<scene_arena>& a) {
    if (a != arena_ && std::find(kept_arenas_.begin(), kept_arenas_.end(), a) == kept_arenas_.end()) {
      kept_arenas_.push_back(a);
    }
  };
  // Passed on with what that scene kept itself: an object made in A, moved to B and then to C,
  // still lives in A's arena.
  keep(from.arena_);
  for (const auto& a : from.kept_arenas_) {
    keep(a);
  }
}

}  // namespace engine
