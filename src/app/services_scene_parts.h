#pragma once

namespace engine {
class scene;
namespace platform {
class platform_services;
}
}  // namespace engine

namespace app {

// The platform services' objects: the notice that no video is loaded, and the key-hash writer beside the
// social SDK's start.
void build_services_objects(engine::scene& s);
// Gives the services' behaviours their platform stand-ins and the rewarded-ad component its notice.
void bind_services_links(const engine::scene& s, engine::platform::platform_services& platform);

}  // namespace app
