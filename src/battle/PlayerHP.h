#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/routine.h"

namespace engine {
class button;
class game_object;
class scene;
class ui_image;
class ui_text;
namespace platform {
class clock;
}
}  // namespace engine

class player_act;

// The hearts that limit play, 0 to MaxHealth. One heart comes back every HealthRegenInterval seconds of
// real time, counted on while the game is paused or closed. The first instance keeps its object across
// scene loads; the copy built with a later play scene hands over that scene's objects and removes itself.
class PlayerHP : public engine::behaviour {
 public:
  static constexpr int max_health = 5;
  static constexpr const char* health_key = "PlayerHealth";
  static constexpr const char* count_key = "LastHealthCount";
  static constexpr const char* update_key = "LastHealthUpdate";
  static constexpr const char* timer_key = "RegenTimer";

  // The one live component; cleared when it is destroyed, so a later copy can claim it.
  static inline PlayerHP* Instance = nullptr;

  void awake() override;
  void start() override;
  void update() override;
  void on_destroy() override;
  void on_application_pause(bool paused) override;
  void on_application_focus(bool focused) override;
  void on_application_quit() override;

  void InitializeHearts();
  void LoadHealth();
  void CalculateOfflineRegeneration();
  void UpdateHeartsUI();
  void SetupAddHealthButton();
  void UpdateAddHealthButton();
  void OnAddHealthButtonClicked();
  void TryAddHealthWithAd();
  void OnHealthAdCompleted();
  void AddHealth(int amount, bool fromAd);
  void DecreaseHealth();
  void GameOver();
  void SaveHealth();
  void UpdateTimerUI();
  void HandlePauseRegeneration(double pause_seconds);
  void ForceRegenerateHealth();
  float GetCurrentRegenTimer() const { return timeSinceLastRegen; }
  float GetTimeRemainingForNextHealth() const { return HealthRegenInterval - timeSinceLastRegen; }

  // "Next health in: mm:ss" for a remaining time; minutes of a whole hour or more are not shown.
  static std::string countdown_text(float remaining_seconds);

  int Health = max_health;
  int MaxHealth = max_health;
  float HealthRegenInterval = 1800;
  engine::ui_text* HealthTimerText = nullptr;
  engine::game_object* Hearts = nullptr;
  engine::button* addHealthButton = nullptr;
  engine::game_object* TimerImage = nullptr;  // TımerImage (dotless i) in the design
  float timeSinceLastRegen = 0;
  std::vector<engine::ui_image*> heartImages;
  bool isWaitingForRegen = false;
  bool isApplicationPaused = false;
  // UTC ticks of the last pause, so that a clock change or a new time zone cannot stretch it.
  std::optional<std::int64_t> pauseStartTime;
  player_act* player_Act = nullptr;

  // Set when the scene is built; without it the machine's clock is used.
  const engine::platform::clock* clock = nullptr;

 private:
  // Takes over the scene objects of a copy built with a newer play scene.
  void take_scene_objects(const PlayerHP& copy);
  // Forgets every object of that scene when it unloads; a pending game over goes with it.
  void watch_scene(engine::scene& s);
  void drop_scene_objects();
  engine::routine game_over_later();
  std::int64_t utc_ticks_now() const;
  float regen_interval() const;
  // "RegenTimer" as stored, 0 when absent or outside 0 .. the interval.
  float stored_timer() const;

  std::optional<engine::routine_handle> game_over_routine_;
  // A focus gain recounted the time away since the last pause, so the resume must not count it again.
  bool recounted_since_pause_ = false;
  // Lets a scene's unload callback know whether this component still exists.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
