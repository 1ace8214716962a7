/*
 * Plain value types for positions and colours, compared member by member; vectors start at zero, a
 * colour as opaque white.
 */
#pragma once

namespace engine {

struct vec2 {
  float x = 0;
  float y = 0;
  friend bool operator==(const vec2&, const vec2&) = default;
};

struct vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  friend bool operator==(const vec3&, const vec3&) = default;
};

struct color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  friend bool operator==(const color&, const color&) = default;
};

}  // namespace engine
