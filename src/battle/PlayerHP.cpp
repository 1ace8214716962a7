/*
 * Keeps the player's hearts and the countdown to the next one, both in memory and in the settings
 * store. awake loads the stored hearts and then adds those earned since the last save; update runs
 * the countdown while the game is not paused; pause, focus and quit events save or recount.
 * SaveHealth writes count, timer and time stamp together, and CalculateOfflineRegeneration works
 * from that snapshot, so a completed recount ends in a new save. One instance outlives its scenes,
 * and its pointers to scene objects go null when a scene unloads.
 */
#include "battle/PlayerHP.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "battle/player_act.h"
#include "engine/button.h"
#include "engine/float_math.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/platform/clock.h"
#include "engine/platform/date_time.h"
#include "engine/platform/wall_clock.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "services/Rewarded.h"

namespace {

std::string number_text(float value) {
  return engine::float_math::single_text(value);
}

// Seconds away are a double and keep all their digits.
std::string number_text(double value) {
  // The shortest text that reads back as the same double takes at most 24 characters, so 32 are
  // enough. to_chars writes no terminator, hence the string is built up to result.ptr.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Depth first, the object itself before its children. The resulting order decides which picture
// stands for which heart in UpdateHeartsUI.
void collect_images(engine::game_object& object, std::vector<engine::ui_image*>& images) {
  if (auto* image = object.get_component<engine::ui_image>()) {
    images.push_back(image);
  }
  for (engine::game_object* child : object.children()) {
    collect_images(*child, images);
  }
}

// The whole text must be one non-negative number: "12a" fails because parsing stops before the
// end, and a value too large for 64 bits fails through result.ec.
std::optional<std::int64_t> parse_ticks(const std::string& text) {
  std::int64_t ticks = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, ticks);
  if (text.empty() || result.ec != std::errc() || result.ptr != end || ticks < 0) {
    return std::nullopt;
  }
  return ticks;
}

// Negative when to_ticks is the earlier time; both callers cut that to 0. The ticks are subtracted
// as integers, before the conversion to double can round them.
double seconds_between(std::int64_t from_ticks, std::int64_t to_ticks) {
  return static_cast<double>(to_ticks - from_ticks) / engine::platform::date_time::ticks_per_second;
}

}  // namespace

void PlayerHP::awake() {
  if (Instance != nullptr && Instance != this) {
    // A copy from a newer play scene: the survivor draws on this scene's objects from now on.
    Instance->take_scene_objects(*this);
    // The copy stops here without loading or saving, so the survivor's hearts and countdown remain
    // the only ones in play.
    object().owner_scene().destroy(object());
    return;
  }
  Instance = this;
  // Must happen in awake: start moves the object out of this scene, and the unload of the play
  // scene is the one to listen for.
  watch_scene(object().owner_scene());
  InitializeHearts();
  // Loading comes before the recount because LoadHealth fills the store on a first run and the
  // recount then overwrites Health with its own result.
  LoadHealth();
  CalculateOfflineRegeneration();
  UpdateHeartsUI();
  SetupAddHealthButton();
}

void PlayerHP::start() {
  // Moved out of the play scene here rather than while the scene wakes its behaviours one by one.
  if (Instance == this) {
    runtime().scenes().dont_destroy_on_load(object());
  }
}

void PlayerHP::on_destroy() {
  // A copy that removed itself also ends up here and must not clear the survivor's claim.
  if (Instance == this) {
    Instance = nullptr;
  }
}

// Only the references to the scene are replaced; Health and the timer stay the survivor's. The old
// references are dropped first, which also cancels a pending game over, and the new button gets
// its own listener.
void PlayerHP::take_scene_objects(const PlayerHP& copy) {
  drop_scene_objects();
  HealthTimerText = copy.HealthTimerText;
  Hearts = copy.Hearts;
  addHealthButton = copy.addHealthButton;
  TimerImage = copy.TimerImage;
  player_Act = copy.player_Act;
  if (copy.clock != nullptr) {
    clock = copy.clock;
  }
  watch_scene(copy.object().owner_scene());
  InitializeHearts();
  UpdateHeartsUI();
  SetupAddHealthButton();
  UpdateTimerUI();
}

void PlayerHP::watch_scene(engine::scene& s) {
  // The callback belongs to the scene and may run after this component is gone. The weak pointer
  // expires with alive_, so the captured this is not touched then.
  const std::weak_ptr<int> alive = alive_;
  s.on_unload([this, alive] {
    if (!alive.expired()) {
      drop_scene_objects();
    }
  });
}

void PlayerHP::drop_scene_objects() {
  HealthTimerText = nullptr;
  Hearts = nullptr;
  addHealthButton = nullptr;
  TimerImage = nullptr;
  player_Act = nullptr;
  heartImages.clear();
  // A game over asked for in the old scene would send a hero home who no longer exists.
  if (game_over_routine_) {
    stop_routine(*game_over_routine_);
    game_over_routine_.reset();
  }
}

std::int64_t PlayerHP::utc_ticks_now() const {
  if (clock != nullptr) {
    return clock->utc_ticks();
  }
  static const engine::platform::wall_clock machine_clock;
  return machine_clock.utc_ticks();
}

float PlayerHP::regen_interval() const {
  // A zero or negative interval from the scene would divide by zero.
  return HealthRegenInterval > 0 ? HealthRegenInterval : 1800.0f;
}

void PlayerHP::InitializeHearts() {
  heartImages.clear();
  if (Hearts == nullptr) {
    return;
  }
  collect_images(*Hearts, heartImages);
  // Too few pictures only cause a warning, since the drawing loop runs over the pictures found and
  // not over MaxHealth.
  if (static_cast<int>(heartImages.size()) < MaxHealth) {
    engine::logger::warning("Hearts objesinde yeterli kalp yok!");
  }
}

void PlayerHP::LoadHealth() {
  engine::settings_store& store = runtime().store();
  if (store.has_key(health_key)) {
    const int stored = store.get_int(health_key, MaxHealth);
    Health = std::clamp(stored, 0, MaxHealth);
    if (Health != stored) {
      engine::logger::warning("Stored hearts " + std::to_string(stored) + " out of range, using " +
                              std::to_string(Health));
    }
  } else {
    Health = MaxHealth;
    SaveHealth();
  }
  if (store.has_key(timer_key)) {
    timeSinceLastRegen = stored_timer();
  }
  // This holds until the recount in awake, which clears it when it completes.
  isWaitingForRegen = Health < 1;
}

float PlayerHP::stored_timer() const {
  const engine::settings_store& store = runtime().store();
  if (!store.has_key(timer_key)) {
    return 0;
  }
  // A countdown past a whole interval would hand out a heart nobody waited for.
  const float stored = store.get_float(timer_key, 0.0f);
  if (std::isfinite(stored) && stored >= 0 && stored <= regen_interval()) {
    return stored;
  }
  engine::logger::warning("Stored " + std::string(timer_key) + " " + number_text(stored) +
                          " out of range, using 0");
  return 0;
}

void PlayerHP::CalculateOfflineRegeneration() {
  engine::settings_store& store = runtime().store();
  if (!store.has_key(update_key)) {
    return;
  }
  const std::string stored_text = store.get_string(update_key);
  const std::optional<std::int64_t> stored_ticks = parse_ticks(stored_text);
  if (!stored_ticks) {
    engine::logger::warning("Unreadable " + std::string(update_key) + " '" +
                            engine::logger::clipped(stored_text) + "', no time away counted");
    return;
  }
  // A clock set back or a new time zone must never take hearts away or hand out extra ones.
  const double away = std::max(0.0, seconds_between(*stored_ticks, utc_ticks_now()));
  // The count saved with the time stamp is the base, not the live Health. Without that key the
  // hearts are taken as full.
  const int count =
      store.has_key(count_key) ? std::clamp(store.get_int(count_key, MaxHealth), 0, MaxHealth) : MaxHealth;
  // The stored timer is used because the live one may have run on since the last save, and the
  // time away already covers that stretch.
  const float timer = stored_timer();
  engine::logger::info("Offline süre: " + number_text(away) + " saniye");
  engine::logger::info("Son health: " + std::to_string(count) + ", Kaydedilen timer: " + number_text(timer));

  const float interval = regen_interval();
  const float t = timer + static_cast<float>(away);
  timeSinceLastRegen = std::fmod(t, interval);
  // With 1 heart stored, a timer of 600 and 3000 s away, t is 3600: two intervals of 1800, so
  // Health becomes 3 and the timer 0. The sum is made in 64 bits, so even a saturated gain cannot
  // overflow before the clamp.
  const std::int64_t gained = engine::float_math::saturate_to_int32(t / interval);
  const std::int64_t total = count + gained;
  Health = static_cast<int>(std::clamp<std::int64_t>(total, 0, MaxHealth));
  if (total >= MaxHealth) {
    timeSinceLastRegen = 0;
  }
  isWaitingForRegen = false;

  engine::logger::info("Yeni health: " + std::to_string(Health) +
                       ", Yeni timer: " + number_text(timeSinceLastRegen));
  // Moves the stored time stamp to now, so the same time away is not counted again by the next
  // recount.
  SaveHealth();
  UpdateHeartsUI();
}

void PlayerHP::UpdateHeartsUI() {
  for (std::size_t i = 0; i < heartImages.size(); ++i) {
    // With Health 3 and five pictures, indices 0 to 2 turn white and 3 and 4 black.
    const bool full = static_cast<int>(i) < Health;
    heartImages[i]->set_color(full ? engine::color{1, 1, 1, 1} : engine::color{0, 0, 0, 1});
  }
  UpdateAddHealthButton();
}

void PlayerHP::SetupAddHealthButton() {
  if (addHealthButton == nullptr) {
    return;
  }
  addHealthButton->add_listener("OnAddHealthButtonClicked", [this] { OnAddHealthButtonClicked(); });
  UpdateAddHealthButton();
}

void PlayerHP::UpdateAddHealthButton() {
  if (addHealthButton != nullptr) {
    addHealthButton->set_interactable(Health < MaxHealth);
  }
}

void PlayerHP::OnAddHealthButtonClicked() {
  TryAddHealthWithAd();
}

void PlayerHP::TryAddHealthWithAd() {
  if (Health >= MaxHealth) {
    return;
  }
  Rewarded* ads = Rewarded::rewarded;
  if (ads == nullptr || !ads->ShowRewardedAdAvailable()) {
    engine::logger::info("Reklam hazır değil");
    if (ads != nullptr) {
      ads->start_routine(ads->ShowVideoNotLoadedMessage());
    }
    return;
  }
  // No heart is given here; that is left to OnHealthAdCompleted. The name is set before the ad is
  // shown so that it is already in place when the ad runs.
  ads->ad_name = "health";
  ads->ShowRewardedAd();
}

void PlayerHP::OnHealthAdCompleted() {
  AddHealth(1, true);
  engine::logger::info("Reklam tamamlandı, can verildi!");
}

void PlayerHP::AddHealth(int amount, bool fromAd) {
  if (amount <= 0) {
    return;
  }
  // Added in 64 bits so that a huge amount cannot overflow before the cap: 4 hearts plus 3 give 5.
  Health = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(Health) + amount, MaxHealth));
  // An ad heart that ends the wait at zero restarts the countdown; in other cases the progress
  // already made is kept. The reset precedes the save so that the store gets the new timer.
  if (fromAd && isWaitingForRegen) {
    timeSinceLastRegen = 0;
    isWaitingForRegen = false;
  }
  SaveHealth();
  UpdateHeartsUI();
}

void PlayerHP::DecreaseHealth() {
  // With no hearts left a further hit does nothing, so it cannot start a second game over.
  if (Health <= 0) {
    return;
  }
  Health -= 1;
  // Every loss starts the countdown anew, and the store must know it before the next heart is due.
  timeSinceLastRegen = 0;
  SaveHealth();
  if (Health < 1) {
    isWaitingForRegen = true;
    game_over_routine_ = start_routine(game_over_later());
  } else {
    isWaitingForRegen = false;
  }
  UpdateHeartsUI();
}

engine::routine PlayerHP::game_over_later() {
  co_await engine::wait_seconds{1.0};
  // The handle is cleared before GameOver: if sending the hero home unloads the scene,
  // drop_scene_objects finds nothing to stop while this routine is still running.
  game_over_routine_.reset();
  GameOver();
}

void PlayerHP::GameOver() {
  engine::logger::info("Oyuncu öldü");
  if (player_Act == nullptr) {
    engine::logger::warning("PlayerHP: no hero to send home");
    return;
  }
  player_Act->battle_out();
}

// LoadHealth reads the first key and the recount reads the other three. Time stamp and timer must
// be written together, because time away is added on top of the stored timer.
void PlayerHP::SaveHealth() {
  engine::settings_store& store = runtime().store();
  store.set_int(health_key, Health);
  store.set_int(count_key, Health);
  store.set_string(update_key, std::to_string(utc_ticks_now()));
  store.set_float(timer_key, timeSinceLastRegen);
  store.flush();
  engine::logger::info("Health kaydedildi: " + std::to_string(Health) +
                       ", Timer: " + number_text(timeSinceLastRegen));
}

std::string PlayerHP::countdown_text(float remaining_seconds) {
  // Rounded to the millisecond first, then cut to whole seconds: 59.9996 s reads 01:00.
  const std::int64_t ms =
      engine::float_math::saturate_to_int64(static_cast<double>(remaining_seconds) * 1000 + 0.5);
  // Minutes wrap at the hour: 3725 s is 62 minutes and 5 seconds and shows as 02:05.
  const std::int64_t whole = ms / 1000;
  char text[64];
  std::snprintf(text, sizeof text, "Next health in: %02d:%02d", static_cast<int>(whole / 60 % 60),
                static_cast<int>(whole % 60));
  return text;
}

void PlayerHP::UpdateTimerUI() {
  if (HealthTimerText == nullptr) {
    return;
  }
  if (Health < MaxHealth) {
    if (TimerImage != nullptr) {
      TimerImage->set_active(true);
    }
    const float remaining = HealthRegenInterval - timeSinceLastRegen;
    HealthTimerText->set_text(remaining > 0 ? countdown_text(remaining) : "Health ready!",
                              engine::writing_system::alphabetic);
  } else {
    if (TimerImage != nullptr) {
      TimerImage->set_active(false);
    }
    HealthTimerText->set_text("MAX HEALTH", engine::writing_system::alphabetic);
  }
}

void PlayerHP::update() {
  // Paused time is not lost: the recount on resume or focus gain adds it from the stored time
  // stamp.
  if (isApplicationPaused) {
    return;
  }
  UpdateTimerUI();
  // The timer stands still at full hearts, and DecreaseHealth sets it to 0 when the next countdown
  // begins.
  if (Health >= MaxHealth) {
    isWaitingForRegen = false;
    return;
  }
  timeSinceLastRegen += runtime().time().unscaled_delta_time();
  if (timeSinceLastRegen >= regen_interval()) {
    Health = std::min(Health + 1, MaxHealth);
    // Reset before saving: a stored full interval beside the raised count would give the heart again
    // at the next count of the time away.
    timeSinceLastRegen = 0;
    SaveHealth();
    UpdateHeartsUI();
  }
}

// Counts from the live timer and the given span instead of the stored keys. With 2 hearts, a timer
// of 900 and a pause of 2700 s, t is 3600, so Health becomes 4 and the timer 0.
void PlayerHP::HandlePauseRegeneration(double pause_seconds) {
  if (Health >= MaxHealth) {
    return;
  }
  const float interval = regen_interval();
  const float t = timeSinceLastRegen + static_cast<float>(std::max(0.0, pause_seconds));
  const std::int64_t n = engine::float_math::saturate_to_int32(t / interval);
  if (n < 1) {
    timeSinceLastRegen = t;
    return;
  }
  Health = static_cast<int>(std::min<std::int64_t>(Health + n, MaxHealth));
  timeSinceLastRegen = std::fmod(t, interval);
  SaveHealth();
  UpdateHeartsUI();
  engine::logger::info("Pause sonrası health güncellendi: " + std::to_string(Health));
}

void PlayerHP::ForceRegenerateHealth() {
  if (Health >= MaxHealth) {
    return;
  }
  // The running countdown is left as it is, so the next regular heart still comes when it was due.
  Health += 1;
  SaveHealth();
  UpdateHeartsUI();
  engine::logger::info("Zorla health regenere edildi");
}

void PlayerHP::on_application_pause(bool paused) {
  if (paused) {
    isApplicationPaused = true;
    pauseStartTime = utc_ticks_now();
    recounted_since_pause_ = false;
    // Stores the moment from which the recount on resume will measure.
    SaveHealth();
    const engine::platform::date_time local =
        clock != nullptr ? clock->now() : engine::platform::date_time::from_ticks(*pauseStartTime);
    engine::logger::info("Oyun pause edildi: " + local.to_iso_text());
    return;
  }
  isApplicationPaused = false;
  // Catches a resume that arrives before any pause was recorded.
  if (!pauseStartTime) {
    return;
  }
  // The span only feeds the log; the hearts are worked out from the stored keys.
  const double span = std::max(0.0, seconds_between(*pauseStartTime, utc_ticks_now()));
  engine::logger::info("Oyun resume edildi. Pause süresi: " + number_text(span) + " saniye");
  // Counted once: from the stored keys, unless the focus gain has already done so.
  if (!recounted_since_pause_) {
    CalculateOfflineRegeneration();
  }
  recounted_since_pause_ = false;
}

void PlayerHP::on_application_focus(bool focused) {
  if (focused) {
    engine::logger::info("Oyun ön plana geldi");
    CalculateOfflineRegeneration();
    // True only if the focus comes back before the resume, which then skips its own count. In the
    // other order this recount starts from the time stamp the resume has just saved.
    recounted_since_pause_ = isApplicationPaused;
    return;
  }
  SaveHealth();
  engine::logger::info("Oyun arka plana gitti");
}

void PlayerHP::on_application_quit() {
  // Leaves a fresh time stamp, from which awake counts the time the game was closed.
  SaveHealth();
  engine::logger::info("Oyun kapatıldı, health kaydedildi");
}
