// The golden bear's last stage in the office.
#include "bosses/grumwald/grumwald.h"

#include <algorithm>

#include "bosses/grumwald/grumwald_attack_parent.h"
#include "bosses/grumwald/grumwald_manager.h"
#include "bosses/grumwald/grumwald_window.h"
#include "bosses/grumwald/title_card.h"
#include "foundation/animatronic_ids.h"
#include "foundation/compositing.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/trophies.h"
#include "office/night/night_state.h"
#include "office/shop/items/passive_items.h"
#include "office/shop/shop_catalogue.h"
#include "office/view/office_box.h"
#include "roster/animatronic_table.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kAttackPath = "src/bosses/grumwald/data/grumwald_attacks.json";
constexpr const char* kJumpscareGroup = "FinalBossJumpscare";
// The bear and his attacks in the office and on the cameras: on the GPU only while the stage is played.
constexpr const char* kStageGroup = "FinalBossStage";
// The ending's pictures are made a little each frame of the stage, so that 6 AM does not wait for them.
constexpr const char* kEndingGroup = "FinalBossEnding";
constexpr double kEndingBudgetMs = 2;
constexpr double kStep = 1.0 / 60;
constexpr double kTolerance = 1e-9;  // the countdown falls in sixtieths
constexpr double kLowLevel = 10, kHighLevel = 15;
constexpr double kPhase2Gain = 0.7, kPhase2FadeMs = 2000, kMusicBackMs = 1000;
constexpr double kNoticeSeconds = 2;
constexpr double kCardShare = 0.2;
constexpr int kEarlyLaunches = 3;

const rt::SoundRef mus_BossGrumwald{"mus_BossGrumwald"};
const rt::SoundRef mus_BossGrumwald_Phase2{"mus_BossGrumwald_Phase2"};

// The animatronics that wake at half the stage's level.
const int kHalfLevel[] = {anim::Coilwick, anim::Sinnet,  anim::Junkabelle, anim::MoltenTobbin,
                          anim::ToyTobbin, anim::Gnawley, anim::Coffee};

const tables::Registry<GrumwaldAttack>& attack_table() {
  static const auto t = tables::load_rows<GrumwaldAttack>(kAttackPath, [](tables::Row& row) {
    GrumwaldAttack a;
    a.title = row.text("title");
    a.object = row.text("object");
    return a;
  });
  return t;
}

double ease(double value, double target, double share) {
  return value + (target - value) * share;
}

}  // namespace

const std::vector<GrumwaldAttack>& grumwald_attacks() {
  return attack_table().records();
}

void load_grumwald_attack_table() {
  attack_table();
}

void oGrumwald::on_create() {
  // The attacks: each distinct one once, in a shuffled order kept for the night.
  AttackList.clear();
  for (const GrumwaldAttack& a : grumwald_attacks())
    if (std::find(AttackList.begin(), AttackList.end(), a) == AttackList.end()) AttackList.push_back(a);
  rt::shuffle(AttackList);
  Difficulty = global::Difficulty / 3.0;

  // The shop sells only pickles and lumber from now on.
  for (oCamButtonShopItem* b : rt::instances_of<oCamButtonShopItem>())
    if (b->Text != shop_item::kPickles && b->Text != shop_item::kLumber) rt::instance_destroy(b);

  // Every animatronic salvaged in the run wakes, some at half the level. The levels are whole numbers:
  // a half level is rounded down.
  const double level = kLowLevel + (kHighLevel - kLowLevel) * Difficulty;
  for (int id : global::AllTimeSalvages) {
    if (id < 0 || id >= static_cast<int>(global::AILevels.size())) continue;
    const bool half = std::find(std::begin(kHalfLevel), std::end(kHalfLevel), id) != std::end(kHalfLevel);
    global::AILevels[static_cast<size_t>(id)] = static_cast<int>(half ? level / 2 : level);
  }

  // A heart for every life the cycle left.
  for (int i = 0; i < global::BeartrapsToGenerate; ++i)
    rt::instance_create_depth<oShopItem_GrumwaldHeart>(0, 0, 0);
  global::BeartrapsToGenerate = 0;

  rt::audio_stop_sound(mus_BossGrumwald);
  rt::audio_sound_gain(mus_BossGrumwald_Phase2, kPhase2Gain, kPhase2FadeMs);

  rt::texturegroup_load(kStageGroup);
  rt::instance_create_layer<oGrumwaldAttack_Window>(0, 0, kLayerBehindWall);
  rt::texturegroup_load(kJumpscareGroup);
}

void oGrumwald::launch() {
  Frame = 0;
  if (AttacksUsed == 0) notification("ALL your old friends are here!", kNoticeSeconds);
  if (AttacksUsed < kEarlyLaunches) {
    TimeToNextAttack = kEarlyDelay;
  } else if (global::Timer + TimeToNextAttack > kLastLaunchClock) {
    TimeToNextAttack = kNoMoreAttacks;
  } else {
    TimeToNextAttack = AttackDelay;
    AttackDelay = std::max(AttackDelay - 1, kShortestDelay);
  }
  if (!AttackList.empty()) {
    const GrumwaldAttack& a = AttackList[static_cast<size_t>(CurrentAttack) % AttackList.size()];
    ChosenTitle = a.title;
    ChosenAttack = a.object;
    CurrentAttack = (CurrentAttack + 1) % static_cast<int>(AttackList.size());
  }
  TextSize = 0;
  TextOffset = 0;
  TextOffsetSpeed = 0;
  AttacksUsed += 1;
}

void oGrumwald::move_card() {
  if (Frame >= kCardLeaves) {
    TextOffsetSpeed -= 1;
    TextOffset = std::max(TextOffset + TextOffsetSpeed, kLowestOffset);
  } else if (Frame >= kAttackFrame) {
    TextOffsetSpeed = 2;
    TextSize = ease(TextSize, kTitleSize, kCardShare);
  } else if (Frame >= 0) {
    TextOffset = 0;
    TextOffsetSpeed = 0;
    if (Frame >= kCardGrows) TextSize = ease(TextSize, kTitleSize, kCardShare);
  }
  if (Frame == kAttackFrame && !ChosenAttack.empty()) {
    if (rt::TypeInfo* t = rt::find_type(ChosenAttack)) {
      rt::World::get().create(*t, 0, 0, 0);
    } else {
      rt::show_debug_message("No object type named " + ChosenAttack + " to create for \"" + ChosenTitle +
                             "\"");
    }
  }
}

void oGrumwald::on_post_draw() {
  if (!ending_ready_) ending_ready_ = rt::texturegroup_load_within(kEndingGroup, kEndingBudgetMs);
  if (TimeToNextAttack <= kTolerance) launch();
  move_card();
  if (Frame < kNoCard && TextSize > 0) {
    set_target_to_ui();
    draw_title_card(ChosenTitle, TextSize, 180 + TextOffset);
    rt::surface_reset_target();
  }
  if (Frame < kNoCard) Frame += 1;
  TimeToNextAttack -= kStep;
}

void oGrumwald::on_clean_up() {
  rt::audio_sound_gain(mus_BossGrumwald, 1, kMusicBackMs);
  rt::instance_destroy_all<oGrumwaldAttack_Parent>();
  rt::texturegroup_unload(kStageGroup);
}

double grumwald_difficulty() {
  const oGrumwald* stage = rt::instance_first<oGrumwald>();
  return stage ? stage->Difficulty : global::Difficulty / 3.0;
}

void register_grumwald() {
  rt::register_type<oGrumwald>();
}

}  // namespace game
