// The office actions of the shared library.
#include "office/night/office_actions.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

#include "dialogue/phone/zeduz_adi.h"
#include "dialogue/quips/voice_lines.h"
#include "foundation/animatronic_ids.h"
#include "foundation/compositing.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/sound_helpers.h"
#include "foundation/trophies.h"
#include "foundation/type_links.h"
#include "frontend/custom_night_ids.h"
#include "office/monitor/monitor.h"
#include "office/night/night_calls.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/screens/jumpscare.h"
#include "office/shop/items/ar_mask.h"
#include "office/shop/items/clocks.h"
#include "office/shop/items/kings_prize.h"
#include "office/shop/items/passive_items.h"
#include "roster/animatronic_table.h"
#include "roster/contract.h"
#include "roster/descriptions.h"
#include "run/upgrade_ids.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/instance.h"
#include "runtime/math.h"
#include "runtime/reflect.h"
#include "runtime/room.h"
#include "runtime/world.h"

#include "runtime/audio/audio.h"

namespace global {
// Ends a night by death or victory, locks the office tools, pays tokens and answers questions
// about the cast, all through the shared values in global:: and the night controller. A deadly
// attack enters at jumpscare, which either blocks it and restarts the attacker, or clears the
// office, shows the death and saves it; win_night is the counterpart for survival. Both group
// their file writes with save_together, after the values to be saved are set. The tool locks are
// frame counts in global::Tools, and powerdown is built from them. Functions that need the
// controller check for it first.
std::vector<int> SummonedAnimatronics;
}

namespace game {

namespace {

// ---- The services the office actions use ----
// Every action works, and does nothing harmful, outside room Office: without the night controller, the
// monitor or the phone caller, and without a sound the manifest lacks.
namespace services {

oCamera* controller() {
  return rt::instance_first<oCamera>();
}

void load_texture_group(const char* name) {
  rt::texturegroup_load(name);
}
// A sprite of the whole UI surface (overlays included), or of the world image when there is none.
int copy_of_screen() {
  // The UI surface is preferred because it carries the overlays. The result is a new sprite, which
  // stays in memory until whoever holds its index deletes it; -1 means there was no surface to
  // copy.
  int surf = rt::surface_exists(global::UISurface) ? global::UISurface : rt::application_surface();
  if (!rt::surface_exists(surf)) return -1;
  return rt::sprite_create_from_surface(surf, 0, 0, rt::surface_get_width(surf), rt::surface_get_height(surf),
                                        false, false, 0, 0);
}
// The shared sheet of the animatronics seen on the cameras.
const rt::SpriteRef sCameraAnimatronics{"sCameraAnimatronics"};
void draw_camera_frame(double frame, double x, double y) {
  rt::draw_sprite(sCameraAnimatronics, frame, x, y);
}

// The helpers below test for a negative index before using it, so an unknown name results in
// silence.
int sound(const char* name) {
  return rt::audio_get_index(name);
}
void play(const char* name, double priority) {
  if (int s = sound(name); s >= 0) rt::audio_play_sound(s, priority, false);
}
void stop(const char* name) {
  if (int s = sound(name); s >= 0) rt::audio_stop_sound(s);
}
// Takes a sound index or the handle of one playing sound. The -1 that stands for no call and no
// music passes through without effect.
void stop_sound(int sound_or_handle) {
  if (sound_or_handle >= 0) rt::audio_stop_sound(sound_or_handle);
}
void stop_all() {
  rt::audio_stop_all();
}
void fade(const char* name, double gain, double ms) {
  if (int s = sound(name); s >= 0) rt::audio_sound_gain(s, gain, ms);
}
// Placed relative to the listener at the night controller, as every office sound is.
void positional(const char* name, double dx, double dy, double gain) {
  int s = sound(name);
  if (!controller() || s < 0) return;
  simple_sound(s, dx, dy, false, gain);
}
// Removes the effect in slot 0 of the main bus. Left there, it would go on colouring whatever
// plays through that bus after the mask is off.
void clear_mask_muffler() {
  rt::audio_bus_clear_effect(rt::audio_bus_main, 0);
}

}  // namespace services

constexpr double kFramesPerSecond = 60;

const rt::SpriteRef sJumpscare{"sJumpscare"};
const rt::SpriteRef sJumpscareSalvage{"sJumpscareSalvage"};

bool in_office() {
  return rt::room_name() == "Office";
}

bool salvaged(int id) {
  return std::find(global::AllTimeSalvages.begin(), global::AllTimeSalvages.end(), id) !=
         global::AllTimeSalvages.end();
}

bool immunity_cheat() {
  return cheat_on(Cheat::JumpscareImmunity);
}

// The heat death, the token debt and ID 60 can never be blocked.
bool blockable(int id) {
  return id != anim::HeatDeath && id != anim::Gillick && id != anim::PsychicFriendGrumwald;
}

// The block's sounds and toast; the beartrap is used up unless the immunity cheat made the block.
void announce_block(int id, bool use_trap) {
  // The trap is looked up only when use_trap is set, and only the first one found is destroyed, so
  // one block costs one beartrap however many are in the office.
  services::play("sfxBlock", 100);
  services::play("sfxGnashfall", 100);
  if (rt::Instance* trap = use_trap ? rt::instance_first<oShopItem_Beartrap>() : nullptr)
    rt::instance_destroy(trap);
  notification("Blocked " + display_name(id) + "!");
}

void block_attack(int id) {
  if (id == anim::Pippit) id = anim::JollockTobbin;  // both are attacks of the same animatronic
  rt::TypeInfo& attacker = get_animatronic_object(id);
  // An ID without an object of its own has nothing to start over; making an instance of the fallback
  // type would put one into the night.
  // The golden bear's type is the set of his attacks: a block ends every running one, and the set itself
  // has nothing to start over.
  if (!is_fallback_type(attacker)) {
    // Destroying the type and then creating a fresh instance puts the attacker back to its
    // starting state, so that the attack just blocked does not strike again on the next frame.
    rt::instance_destroy(attacker);
    if (id != anim::PsychoFoeGrumwald) rt::instance_create_layer(0, 0, "Room", attacker);
  }
  // A Pippit attack was renamed to JollockTobbin above, so the voice line and the toast both speak
  // of JollockTobbin.
  if (services::controller()) play_deathcoin_voiceline(id);
  announce_block(id, !immunity_cheat());
}

// Tonight's call, read before the caller is removed with the rest of the office.
int tonights_call() {
  const oZeduzAdi* caller = rt::instance_first<oZeduzAdi>();
  return caller && caller->TonightsCall ? *caller->TonightsCall : -1;
}

// The shared sheet holds two frames per ID, body then head: ID 7 uses frames 14 and 15. The
// salvage boss has his own sheet with the body at frame 0, and only for him does the head argument
// choose the picture.
void show_jumpscare(int id, int side, int head) {
  auto* j = rt::instance_create_layer<oJumpscare>(0, 0, "Camera");
  bool salvage_boss = id == anim::Salvage;
  j->Side = side;
  j->Sprite = salvage_boss ? sJumpscareSalvage : sJumpscare;
  j->BodyImage = salvage_boss ? 0 : 2 * id;
  j->HeadImage = salvage_boss ? head : 2 * id + 1;
  if (id == anim::HeatDeath) j->alarm[0] = 1;  // the transition starts on the next frame
}

void lower_monitor() {
  // Returning early keeps the monitor sound to real changes, so callers may lower the monitor
  // without checking whether it is up.
  if (!global::CamUp) return;
  global::CamUp = 0;
  services::play("sfxMonitor", 10);
}

double lock_frames(double seconds) {
  return seconds * kFramesPerSecond;
}

// Counts the regular challenges graded strictly higher than the argument. The second loop bound
// covers a saved list shorter than the regular count.
int grade_count(int above) {
  int n = 0;
  for (int c = 0; c < challenge::kRegularCount && c < static_cast<int>(global::ClearedChallenges.size()); ++c)
    n += global::ClearedChallenges[static_cast<size_t>(c)] > above;
  return n;
}

// Turns the controller's Itemless value into a grade: 3 with nothing bought, 2 after a purchase, 1
// after a death coin, while 0 means not cleared. The counts below rely on this scale, so above 0
// is cleared, above 1 is without a coin and above 2 is without a purchase.
void grade_challenge(int challenge) {
  if (challenge < 0 || challenge >= static_cast<int>(global::ClearedChallenges.size())) return;
  // Without a controller nothing was bought: the grade of a clean night.
  const oCamera* c = services::controller();
  int itemless = c ? c->Itemless : 2;
  int& grade = global::ClearedChallenges[static_cast<size_t>(challenge)];
  // Keeps the best result: a challenge graded 3 stays at 3 when it is cleared again with a death
  // coin, which would give 1.
  grade = std::max(1 + itemless, grade);
  int cleared = grade_count(0), without_coin = grade_count(1), without_purchase = grade_count(2);
  if (cleared >= challenge::kRegularCount) get_trophy(Trophy::EveryChallenge);
  if (without_coin >= challenge::kRegularCount) get_trophy(Trophy::EveryChallengeWithoutDeathcoin);
  if (without_purchase >= challenge::kRegularCount) get_trophy(Trophy::TwentyChallengesWithoutPowerups);
  if (without_coin >= 10) get_trophy(Trophy::TenChallengesWithoutDeathcoin);
  if (without_purchase >= 5) get_trophy(Trophy::FiveChallengesWithoutPowerups);
  // The size is tested first because the list may be too short to hold this entry; any grade above
  // 0 is enough.
  if (global::ClearedChallenges.size() > challenge::kInfernal47 &&
      global::ClearedChallenges[challenge::kInfernal47] > 0)
    get_trophy(Trophy::BeatMaxmode);
}

// Every killer that must have a death for the jumpscare collection; the others never kill by themselves.
bool every_killer_seen() {
  static const std::vector<int> not_needed = {
      anim::JJ,       anim::ShadowTobbin, anim::Phantoms, anim::Snerkle, anim::RaderAvo,
      anim::MrGorrum, anim::Vexhop,       anim::Hexlark,  anim::Coffee,  anim::Quillon};
  // The loop below reads up to and including PsychoFoeGrumwald, so a record too short for that
  // index counts as incomplete instead of being read past its end.
  if (global::DeathRecord.size() <= anim::PsychoFoeGrumwald) return false;
  for (int id = 0; id <= anim::PsychoFoeGrumwald; ++id) {
    if (std::find(not_needed.begin(), not_needed.end(), id) != not_needed.end()) continue;
    if (global::DeathRecord[static_cast<size_t>(id)] <= 0) return false;
  }
  return true;
}

}  // namespace

// A block returns before anything in the office is touched, so the night goes on. Otherwise the
// order matters: the call is read, the office is cleared, and then the jumpscare is created and
// the death saved.
void jumpscare(int id, int side, int head, bool stop_audio, bool count) {
  if (blockable(id) && (rt::instance_exists<oShopItem_Beartrap>() || immunity_cheat())) {
    block_attack(id);
    return;
  }
  // One death at a time: a second deadly attack while the jumpscare shows would count and save a second
  // death and start a second transition.
  if (rt::instance_exists<oJumpscare>()) return;
  // Loaded before the jumpscare is created, so that its pictures are ready when it is first drawn.
  if (id == anim::PsychoFoeGrumwald) services::load_texture_group("FinalBossJumpscare");
  int call = tonights_call();
  end_office_processes(stop_audio);
  // Needed when stop_audio is false: the caller is gone by now, but its call could still be
  // playing.
  services::stop_sound(call);
  global::Jumpscare = id;
  show_jumpscare(id, side, head);
  // The death lands in both files or in neither, whenever the game is killed.
  save_together([&] {
    // With count false the death enters no record, yet the permanent data is still saved.
    if (count) count_jumpscare(id);
    save_permanent_data();
  });
}

void count_jumpscare(int id) {
  // The heat death's ID is -1 and cannot index the record, so it is counted in a slot of its own.
  int slot = id == anim::HeatDeath ? anim::kHeatDeathRecord : id;
  if (slot >= 0 && slot < static_cast<int>(global::DeathRecord.size())) {
    int& deaths = global::DeathRecord[static_cast<size_t>(slot)];
    deaths += 1;
    if (deaths >= 10) get_trophy(Trophy::TenDeathsToOne);
  }
  if (numbered_night()) {
    // Nights are numbered from 1 and the list from 0: a death on night 3 is added to entry 2.
    int night = global::Night.number - 1;
    if (night >= 0 && night < static_cast<int>(global::Deaths.size()))
      global::Deaths[static_cast<size_t>(night)] += 1;
    create_save();
  }
  if (every_killer_seen()) get_trophy(Trophy::DieToEveryKiller);
}

// A tenth of the power, rounded to hundredths, plus a tenth of the tokens, rounded to tenths.
// Power 45.67 and 37 tokens give 4.57 + 3.7 = 8.27. After a power cut the -999 would give -99.9,
// which the lower limit turns into 0; a token debt has no such limit and reduces the sum.
double night_earnings(double power, double tokens) {
  double from_power = std::max(rt::round_even(power * 0.1 * 100) / 100, 0.0);
  double from_tokens = rt::round_even(tokens * 0.1 * 10) / 10;
  return from_power + from_tokens;
}

void win_night() {
  // The picture has to be taken while the office is still standing, before the animatronics are
  // destroyed and the room changes.
  if (services::controller()) global::Freezeframe = services::copy_of_screen();
  for (int id = 0; id < anim::kRosterCount && id < static_cast<int>(global::UnlockedAnimatronics.size());
       ++id)
    if (salvaged(id) || ai_level(id) > 0) global::UnlockedAnimatronics[static_cast<size_t>(id)] = true;
  save_together([&] {
    if (numbered_night()) {
      double earnings = night_earnings(global::Power, global::Tokens);
      global::RunEarnings += earnings;
      global::RunEarningsTotal += earnings;
      // The start room and the run time are set before create_save, so that the save is written
      // with the night already won.
      global::StartRoom = rt::rooms::index_of("MidnightCutscnes");
      global::SavedTime = global::RunTime;
      create_save();
    } else if (std::optional<int> challenge = global::Challenge) {
      grade_challenge(*challenge);
    }
    save_permanent_data();
  });
  rt::instance_destroy_all<oAnimatronicParent>();
  // Silence comes first, since stopping the sounds later would cut off the 6 AM chime. The chime's
  // gain is then set to 1 at once, in case an earlier fade left it lower.
  services::stop_all();
  services::fade("sfx6AM", 1, 0);
  services::play("sfx6AM", 999);
  rt::room_goto("NightClear");
}

void powerdown() {
  global::Power = kPowerOut;
  services::play("sfxPowerDown", 99);
  // 9999 seconds is 599,940 frames, while a full night of 360 game minutes at 1/60 a frame lasts
  // 21,600, so these locks outlast the night. The mask gets no lock and stays usable in the dark.
  disable_camera(9999);
  disable_flashlight(9999);
  disable_fan(9999);
  disable_doors(9999);
  services::fade("sfxAmbience", 1, 100);
  services::stop_sound(global::Music);
}

void end_office_processes(bool stop_audio) {
  rt::instance_destroy_all<oAnimatronicParent>();
  rt::instance_destroy_all<oShopItem>();
  rt::instance_destroy_all<oZeduzAdi>();
  // The sounds are stopped before the mask and the monitor go down, so that the sounds of those
  // two movements are still heard.
  if (stop_audio) services::stop_all();
  force_mask_off();
  lower_monitor();
  if (oCamera* c = services::controller()) c->Freeze = true;
}

void force_mask_off() {
  // Does nothing when the mask is already off, so neither its sound nor the removal of the muffler
  // is repeated.
  if (!global::MaskDown) return;
  global::MaskDown = 0;
  services::clear_mask_muffler();
  services::play("sfxMaskOff", 10);
}

void disable_camera(double seconds) {
  // The longer lock wins: with 600 frames left, a new lock of 5 seconds (300 frames) leaves 600.
  // The monitor is lowered as well, since a raised one would otherwise stay open while locked.
  global::Tools.Camera = std::max(global::Tools.Camera, lock_frames(seconds));
  lower_monitor();
}

void disable_mask(double seconds) {
  // Sets the lock alone; a mask that is being worn stays on until force_mask_off takes it off.
  global::Tools.Mask = std::max(global::Tools.Mask, lock_frames(seconds));
}

void disable_flashlight(double seconds) {
  global::Tools.Flashlight = std::max(global::Tools.Flashlight, lock_frames(seconds));
}

void disable_fan(double seconds) {
  global::Tools.Fan = std::max(global::Tools.Fan, lock_frames(seconds));
  // The lock applies even to a fan at rest; only a running one has to be switched off and its
  // sound stopped.
  if (!global::Fan) return;
  global::Fan = 0;
  services::stop("sfxFan");
}

void disable_doors(double seconds) {
  for (int side = 0; side < 2; ++side) {
    global::Tools.Doors[static_cast<size_t>(side)] = lock_frames(seconds);
    int& door = global::Doors[static_cast<size_t>(side)];
    // A door that is already open makes no sound. A closed one opens with its sound 400 to the
    // left or right of the listener, by side.
    if (!door) continue;
    door = 0;
    services::positional("sfxDoor", side == 0 ? -400 : 400, 0, 1);
  }
}

void add_tokens_silently(double n) {
  if (!in_office()) return;
  // The best tier is tested first and the tiers do not multiply: 10 tokens become 20, 15, 12.5 or
  // stay 10.
  double factor = owns_upgrade(Upgrade::MiniMultiplierPlusPlus) ? 2
                  : owns_upgrade(Upgrade::MiniMultiplierPlus)   ? 1.5
                  : owns_upgrade(Upgrade::MiniMultiplier)       ? 1.25
                                                                : 1;
  global::Tokens += n * factor;
}

void add_tokens(double n) {
  add_tokens_silently(n);
  services::play("sfxBitCollect", 1);
}

void block_tokens(double n) {
  if (!in_office()) return;
  double factor = owns_upgrade(Upgrade::BearChangePlus) ? 2 : owns_upgrade(Upgrade::BearChange) ? 1.5 : 1;
  global::Tokens += n * factor;
}

void beartrap_notif(int id) {
  announce_block(id, true);
}

void fuzz_up(int cam_a, int cam_b) {
  // Passes when either camera is on screen. A cam_a of 0 stands for any view, and cam_b is then
  // ignored.
  if (global::Cam != cam_a && global::Cam != cam_b && cam_a != 0) return;
  if (oCameraUI* m = rt::instance_first<oCameraUI>()) m->FuzzDegree = 1;
}

void draw_on_cam(double frame, int cam) {
  // Animatronics may call this for their own camera without checking what the monitor shows; the
  // picture is placed at the corner of the feed.
  if (global::Cam != cam) return;
  services::draw_camera_frame(frame, global::CamX, global::CamY);
}

bool character_active(int id) {
  // On a numbered night a salvaged animatronic takes part even at level 0. In either case it must
  // also have an instance in the room, so one that was removed does not count.
  bool takes_part = ai_level(id) > 0 || (numbered_night() && salvaged(id));
  return takes_part && rt::World::get().first(get_animatronic_object(id)) != nullptr;
}

void clear_summons() {
  // Summoned animatronics go back to level 0 and the list is emptied, so a second call changes
  // nothing. An ID outside the level table is skipped, and one listed twice does no harm.
  for (int id : global::SummonedAnimatronics)
    if (id >= 0 && id < static_cast<int>(global::AILevels.size()))
      global::AILevels[static_cast<size_t>(id)] = 0;
  global::SummonedAnimatronics.clear();
}

bool is_nonlethal(int id, bool with_fourteen) {
  // Kept apart from the list in every_killer_seen, which lacks Pippit; a change to one does not
  // reach the other. BB counts as nonlethal only when the caller asks for it.
  static const std::vector<int> nonlethal = {
      anim::JJ,     anim::ShadowTobbin, anim::Phantoms, anim::Pippit, anim::RaderAvo, anim::MrGorrum,
      anim::Vexhop, anim::Snerkle,      anim::Hexlark,  anim::Coffee, anim::Quillon};
  if (with_fourteen && id == anim::BB) return true;
  return std::find(nonlethal.begin(), nonlethal.end(), id) != nonlethal.end();
}

bool nonlethal_characters_only() {
  // One lethal animatronic with a level above 0 is enough for false; a night with no levels at all
  // gives true.
  for (int id = 0; id < anim::kRosterCount; ++id)
    if (!is_nonlethal(id, true) && ai_level(id) > 0) return false;
  return true;
}

bool wearing_mask() {
  // The shop's oMarriMask counts as a worn mask while it exists, even with MaskDown at 0.
  return global::MaskDown || rt::instance_exists<oMarriMask>();
}

int get_item_amount(bool with_kings_prize, bool with_clocks) {
  // Starts from the full count and takes away what the caller leaves out: 5 items including one
  // clock and the King's Prize give 3 with both flags false.
  int n = rt::instance_number<oShopItem>();
  if (!with_clocks)
    n -= rt::instance_number<oShopItem_DistortionClock>() + rt::instance_number<oShopItem_RewindClock>();
  if (!with_kings_prize) n -= rt::instance_number<oShopItem_KingsPrize>();
  return n;
}

void update_boss_scores() {
  if (!boss_fight_night()) return;
  const oCamera* c = services::controller();
  if (!c) return;
  double time = c->BossTimer;
  // The time of this fight is stored before the route is tested, so the ultimate route has it too
  // although it keeps no best time.
  global::ThisBossHiScore = time;
  if (global::Route == route::kUltimate) return;
  size_t boss = global::Route == route::kEvil   ? boss_record::kSalvageBoss
                : global::Route == route::kGood ? boss_record::kPlatformerBoss
                                                : boss_record::kFinalBoss;
  if (boss >= global::BossHiScores.size() || global::Difficulty < 0 ||
      global::Difficulty >= static_cast<int>(global::BossHiScores[boss].size()))
    return;
  double& best = global::BossHiScores[boss][static_cast<size_t>(global::Difficulty)];
  // A best of 0 means no record yet: 95 replaces 0, a later 110 changes nothing, and 80 replaces
  // 95.
  if (time < best || best == 0) best = time;  // the shortest time is the best
}

bool kill_cogwell() {
  const oCamera* c = services::controller();
  if (!c) return false;
  double mode = c->BossMode;
  // The phase matters only in the salvage fight; in the final stage the answer is true whatever
  // BossPhase holds.
  return (global::BossPhase == 5 && mode == boss_mode::kSalvage) || mode == boss_mode::kFinalStage;
}

void office_actions_init() {
  global::SummonedAnimatronics.clear();
}

void register_office_actions() {
  NG_GLOBAL_ACCESS(SummonedAnimatronics, rt::kReadWrite | rt::kList);
}

}  // namespace game
