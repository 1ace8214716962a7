#pragma once

#include <memory>
#include <vector>

#include "engine/vec.h"

class b2World;
class b2Body;
class b2Fixture;

namespace engine {

class collider_2d;
class game_object;
class rigid_body_2d;
class runtime;
class target_joint_2d;

// Where a body's object stood when physics last read or wrote its transform (world units, degrees).
struct body_pose {
  float x = 0;
  float y = 0;
  float rotation = 0;
  friend bool operator==(const body_pose&, const body_pose&) = default;
};

// The 2D physics of one runtime, on Box2D. One world serves every scene of the runtime, as the game's
// gravity is a single global setting and objects that survive a scene load keep their bodies.
//
// Units: every value the game passes in or reads back (positions, sizes, velocities, gravity, forces) is
// in game units; 1 Box2D metre is `units_per_metre` game units. Box2D is tuned for bodies of 0.1 to 10
// metres and moves at most 2 metres a step, so objects tens to hundreds of units big, and speeds up to a
// few thousand units a second at 0.02 s steps, stay in its good range. With the game's gravity of
// (0, -9.81) a gravity scale of 100 is one Box2D g.
//
// Each step (the fixed-step hook of the runtime):
//   1. components added since the last step get their bodies;
//   2. shown/hidden objects, enabled flags, trigger flags, sizes and scales are read; a position or
//      rotation written to a transform by code moves its body there (velocity kept); only transforms
//      marked moved (written, or a parent written, since the last step) are read again;
//   3. Box2D steps, unless no shown body can move;
//   4. dynamic and kinematic bodies write their positions back to their transforms (depth kept);
//   5. pairs Box2D never pairs (neither body dynamic, one a trigger) are tested for overlap whenever
//      one of them moved, so triggers moved by transform writes (with a kinematic or static body, or
//      none) still enter and leave each other; a solid collider counts as a trigger in such a pair;
//   6. trigger and collision enter/exit calls reach every behaviour on both objects, each side naming
//      the other object.
//
// A hidden object, a disabled collider and a body that is not simulated drop out of the world without
// exit calls; shown again, their overlaps enter again on the next step. A trigger flag switched while
// touching, and a body type switched, end the touching contacts with exit calls; those still touching
// enter again on the next step (with the new kind of call). Box2D rounds boxes by a skin of 1 unit; a box
// keeps its outer size, and a resting body sinks about half a unit into what holds it. Only a body
// that a step cannot change sleeps: dynamic, with no collider and no joint, still, and weightless. Components
// are made with their world: `object.add_component<rigid_body_2d>(world)`.
class physics_world {
 public:
  static constexpr float units_per_metre = 100.0f;

  physics_world();
  // Attached to the runtime's fixed steps at once.
  explicit physics_world(runtime& rt);
  ~physics_world();
  physics_world(const physics_world&) = delete;
  physics_world& operator=(const physics_world&) = delete;

  // Steps with the runtime's fixed steps until detached or destroyed (which must happen before the
  // runtime goes). A runtime has at most one world.
  void attach(runtime& rt);
  void detach();
  // The world attached to a runtime, or null.
  static physics_world* of(const runtime& rt);

  // Game units per second squared.
  vec2 gravity() const { return gravity_; }
  void set_gravity(vec2 gravity);

  void step(double dt);

  // Called by the physics components.
  void add(rigid_body_2d& body);
  void add(collider_2d& collider);
  void add(target_joint_2d& joint);
  // Makes a body taken out of Box2D's world again, out of the simulation until the next step.
  void unpark(rigid_body_2d& body);
  void remove(rigid_body_2d& body);
  void remove(collider_2d& collider);
  void remove(target_joint_2d& joint);
  // A body type switch ends the body's contacts.
  void body_type_changed(rigid_body_2d& body);

 private:
  class listener;
  friend class listener;

  struct contact_event {
    collider_2d* a;
    collider_2d* b;
    bool trigger;
    bool enter;
  };
  // A touching pair that Box2D does not track: neither body dynamic, at least one a trigger.
  struct overlap_pair {
    collider_2d* a;
    collider_2d* b;
  };

  void bind_pending();
  void bind(rigid_body_2d& body);
  void sync_bodies();
  // Takes the bodies listed in hidden_bodies_ and sleeping_bodies_ that no step can change out of Box2D's
  // world, and empties both.
  void park_hidden();
  // Whether a body can be taken out of Box2D's world and made again as it was.
  bool may_park(const rigid_body_2d& body) const;
  void park(rigid_body_2d& body);
  // A collider or joint came to this object: a body of it taken out comes back when the object is shown.
  static void joined(const game_object& object);
  void sync_colliders();
  // Makes with_fixture_ again if a fixture was made or destroyed since.
  void list_fixtures();
  void clear_moved();
  void sync_joints();
  void write_back();
  // Marks for the overlap test the colliders on the bodies listed in moved_bodies_, and empties it.
  void mark_colliders_of_moved_bodies();
  void test_overlaps();
  // Fills candidates_ with the colliders in the world that the test can pair, and tested_ with those moved.
  void list_overlap_candidates();
  void dispatch();

  bool may_sleep(const b2Body& body) const;
  bool move_to_transform(b2Body& body, const game_object& object, body_pose& synced);
  // As move_to_transform for the static body of a collider without a rigid body.
  bool move_own_body(collider_2d& collider, const game_object& object);
  void create_fixture(collider_2d& collider);
  static void keep_scale(collider_2d& collider, vec3 scale);
  void destroy_fixture(collider_2d& collider, bool with_exits);
  void destroy_joint(target_joint_2d& joint);
  void end_overlaps(const collider_2d& collider, bool with_exits);
  void queue(collider_2d* a, collider_2d* b, bool trigger, bool enter);
  void forget_events(const collider_2d& collider);

  vec2 gravity_{0.0f, -9.81f};
  std::unique_ptr<b2World> world_;
  std::unique_ptr<listener> listener_;
  b2Body* ground_ = nullptr;
  runtime* runtime_ = nullptr;
  int hook_id_ = 0;
  // Exits are not reported while objects drop out of the world.
  bool quiet_ends_ = false;

  std::vector<rigid_body_2d*> pending_bodies_;
  std::vector<collider_2d*> pending_colliders_;
  std::vector<target_joint_2d*> pending_joints_;
  std::vector<rigid_body_2d*> bodies_;
  // The bodies in the world (shown and simulated) in the step under way, in the order of bodies_.
  std::vector<rigid_body_2d*> live_bodies_;
  // Bodies found hidden in the step under way.
  std::vector<rigid_body_2d*> hidden_bodies_;
  // Shown bodies found asleep in the step under way.
  std::vector<rigid_body_2d*> sleeping_bodies_;
  // Bodies moved in the pass under way: their colliders are marked in one walk at its end.
  std::vector<rigid_body_2d*> moved_bodies_;
  std::vector<collider_2d*> colliders_;
  // The colliders with a fixture, in the order of colliders_, as of the last fixture made or destroyed
  // before the step's overlap test.
  std::vector<collider_2d*> with_fixture_;
  bool fixtures_changed_ = false;
  std::vector<target_joint_2d*> joints_;
  std::vector<overlap_pair> overlaps_;
  // The colliders the overlap test meets in a step (in the world, not dynamic), with their boxes, and which
  // of them it tests.
  struct candidate {
    collider_2d* collider;
    b2Fixture* fixture;
    const b2Body* body;
    bool sensor;
    float box[4];
  };
  std::vector<candidate> candidates_;
  std::vector<std::size_t> tested_;
  std::vector<collider_2d*> found_;
  std::vector<std::size_t> mine_;
  std::vector<contact_event> events_;
};

}  // namespace engine
