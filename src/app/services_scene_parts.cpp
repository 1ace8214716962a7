/*
 * Adds the hidden video notice and a key-hash component to the scene, then hands each service
 * behaviour the platform interface it works through. Building comes before binding, which looks
 * the notice up by name. The objects that carry the behaviours are not made here and must exist by
 * the time of binding.
 */
#include "app/services_scene_parts.h"

#include "engine/canvas.h"
#include "engine/platform/platform_services.h"
#include "engine/rect_size.h"
#include "engine/scene.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "services/AnalyticsInit.h"
#include "services/InAppReviewManager.h"
#include "services/Rewarded.h"
#include "services/SocialKeyHashGenerator.h"
#include "services/SocialSdkInit.h"
#include "services/VibrationPermissionManager.h"

namespace app {
namespace {

template <typename T>
T* behaviour_on(const engine::scene& s, const char* name) {
  // A missing object and an object without the component both give null, so each caller skips that
  // link and goes on with the rest.
  engine::game_object* object = s.find_checked(name);
  return object != nullptr ? object->get_component<T>() : nullptr;
}

}  // namespace

void build_services_objects(engine::scene& s) {
  engine::game_object& canvas = s.create_object("services_canvas");
  canvas.add_component<engine::canvas>();
  // In front of the pop-ups: a request may come from any screen.
  engine::game_object& notice = s.create_object("VideoNotLoadad", &canvas);
  notice.transform().set_local_position({0, 0, -20});
  notice.add_component<engine::rect_size>(engine::vec2{520, 90});
  notice.add_component<engine::ui_image>().set_color({0.08f, 0.08f, 0.1f, 0.9f});
  engine::ui_text& line = notice.add_component<engine::ui_text>();
  line.set_font_size(30);
  line.set_alignment(engine::text_alignment::middle_center);
  notice.set_active(false);

  // The social_sdk object has to be in the scene before this runs; without it no key-hash
  // component is added.
  if (engine::game_object* social = s.find_checked("social_sdk")) {
    social->add_component<SocialKeyHashGenerator>();
  }
}

void bind_services_links(const engine::scene& s, engine::platform::platform_services& platform) {
  if (auto* rewarded = behaviour_on<Rewarded>(s, "rewarded")) {
    rewarded->VideoNotLoadad = s.find_checked("VideoNotLoadad");
  }
  if (auto* analytics = behaviour_on<AnalyticsInit>(s, "analytics")) {
    // Only addresses are stored, here and in the links below, so the platform services must
    // outlive the behaviours that hold them.
    analytics->analytics = &platform.analytics();
    analytics->messaging = &platform.push_messaging();
  }
  if (auto* review = behaviour_on<InAppReviewManager>(s, "in_app_review")) {
    review->review = &platform.in_app_review();
  }
  if (auto* social = behaviour_on<SocialSdkInit>(s, "social_sdk")) {
    social->sdk = &platform.social_sdk();
  }
  if (auto* vibration = behaviour_on<VibrationPermissionManager>(s, "vibration")) {
    vibration->vibrator = &platform.vibrator();
  }
}

}  // namespace app
