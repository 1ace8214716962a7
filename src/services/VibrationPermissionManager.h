#pragma once

#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/platform/vibrator.h"

struct game_state;

// Vibration and its permission: fixed-length vibrations and a pulse through the vibrator service, and a
// test vibration on the V key.
class VibrationPermissionManager : public engine::behaviour {
 public:
  static constexpr std::int64_t short_ms = 100;
  static constexpr std::int64_t long_ms = 500;

  explicit VibrationPermissionManager(game_state& state) : state_(state) {}

  void start() override;
  void update() override;

  void CheckVibrationPermission();
  void RequestVibrationPermission();
  bool HasVibrationPermission();
  void TestVibration();
  void VibrateButton();
  void VibrateCustom(std::int64_t milliseconds);
  void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat);
  void ShortVibration();
  void LongVibration();
  void PulseVibration();

  engine::platform::vibrator* vibrator = nullptr;
  // This build runs off the phone platform: the stand-in's branch.
  bool on_android = false;

 private:
  // The permission, or a request for it with its line; false when it is missing.
  bool permission_or_request();

  [[maybe_unused]] game_state& state_;
};
