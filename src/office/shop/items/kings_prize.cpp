// The King's Prize wheel: the prize is drawn when it is bought, the wheel is started five pictures before
// it and slowed so that it stands on it exactly on frame 200, when the prize is given.
#include "office/shop/items/kings_prize.h"

#include <cmath>

#include "dialogue/quips/voice_lines.h"
#include "foundation/animatronic_ids.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/save_data.h"
#include "foundation/sound_helpers.h"
#include "foundation/tables.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/shop/items/death_coin.h"
#include "office/shop/items/golden_cupcake.h"
#include "office/shop/items/laser_doors.h"
#include "office/shop/items/passive_items.h"
#include "office/shop/items/snowcone.h"
#include "roster/animatronic_table.h"
#include "roster/descriptions.h"
#include "roster/onetimers/jollock_vimsy.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Turns a bought wheel into one prize. on_create fixes the whole outcome at once: who could be
// removed or summoned, the rows that may be drawn, the chosen row and the starting picture. After
// that on_post_draw drives everything by Frame: it drops and spins the wheel up to frame 199,
// calls give_prize on 200, shows the text through 359, then lifts the wheel until it is off the
// screen and destroys it. The animatronics to remove or summon are not picked again when the prize
// is given.
const rt::SpriteRef sTextBox_Windows{"sTextBox_Windows"};
const rt::SoundRef sfxBitCollect{"sfxBitCollect"};
const rt::SoundRef sfxNOTHING{"sfxNOTHING"};

constexpr double kWheelX = 320, kWheelStartY = -32, kWheelRestY = 32;
// These two, kStartBefore and kWheelStopFrame depend on each other. The 200 steps of frames 0 to
// 199 add up to (200 * 60 - 2/7 * 20100) / 60 = 104.29 pictures, which is nine turns of 11 and
// 5.29 more, so flooring lands five past the start. Change one alone and the wheel can stop on a
// picture that is not the prize's.
constexpr double kStartSpeed = 60, kSlowing = 2.0 / 7.0;
constexpr int kStartBefore = 5;  // wheel pictures between the start and the prize
// The rise pushes away from kRiseTarget, so that has to lie below the resting 32: the gap of 3
// grows by a fifth each frame, and the wheel passes -56 after 19 frames.
constexpr double kRiseTarget = 35, kGoneY = -56;
constexpr double kTextWidth = 180, kTextLine = 14;
constexpr int kSummonLevel = 10;
constexpr int kJollockVimsyLevel = 20;
constexpr int kListedIds = 47;  // IDs 0 to 46 can be removed or summoned
constexpr double kFreeCupcakeValue = 15;

constexpr const char* kTablePath = "src/office/shop/items/data/kings_prize.json";

#define NG_KINGS_PRIZE_NAME(name, id) #name,
const tables::Names kPrizeNames = {NG_KINGS_PRIZES(NG_KINGS_PRIZE_NAME)};
#undef NG_KINGS_PRIZE_NAME

// A row of the table; a bad one stays out of the draw.
struct PrizeRow {
  PrizeRecord prize;
  bool good = false;
};

// The rows by prize, in table order (a prize's row is its number less one).
const tables::Registry<PrizeRow>& prize_rows() {
  static const tables::Registry<PrizeRow> t =
      tables::load_by_id<PrizeRow>(kTablePath, kPrizeNames, true, PrizeRow{}, [](tables::Row& row, int id) {
        PrizeRow r;
        r.prize.Description = row.text("text");
        r.prize.Image = row.integer("image", 0, kWheelFrames - 1);
        r.prize.Likelihood = row.integer("likelihood", 1, 1000);
        r.prize.Function = static_cast<KingsPrize>(id + 1);
        r.good = row.ok();
        return r;
      });
  return t;
}

void play(int sound, double priority) {
  if (sound >= 0) rt::audio_play_sound(sound, priority, false);
}

}  // namespace

void load_kings_prize_table() {
  prize_rows();
}

std::vector<PrizeRecord> kings_prize_table(int to_kill, bool can_kill, bool can_summon) {
  std::vector<PrizeRecord> t;
  const std::string removed = display_name(to_kill);
  for (const PrizeRow& row : prize_rows().records()) {
    if (!row.good) continue;
    if (row.prize.Function == KingsPrize::Removal && !can_kill) continue;
    if (row.prize.Function == KingsPrize::Summon && !can_summon) continue;
    // A copy takes the name, because the loaded rows are shared by every wheel and must keep their
    // {0} for the next one.
    PrizeRecord p = row.prize;
    for (size_t at = p.Description.find("{0}"); at != std::string::npos; at = p.Description.find("{0}", at))
      p.Description.replace(at, 3, removed);
    t.push_back(std::move(p));
  }
  return t;
}

void oShopItem_KingsPrize::on_create() {
  const double made_x = x, made_y = y;
  oShopItem::on_create();
  x = made_x;
  y = made_y;
  Frame = 0;
  SlotSpeed = kStartSpeed;
  Killable.clear();
  Summonable.clear();
  for (int id = 0; id < kListedIds; ++id) {
    // An active animatronic can be removed; one whose object is present without being active can
    // be summoned. No ID lands in both lists.
    if (character_active(id))
      Killable.push_back(id);
    else if (rt::World::get().first(get_animatronic_object(id)))
      Summonable.push_back(id);
  }
  auto pick = [](const std::vector<int>& ids) {
    // An empty list gives 0, which is also a real ID. The flags passed to kings_prize_table keep
    // the matching row out of the draw, so that 0 is not acted on.
    return ids.empty() ? 0 : ids[static_cast<size_t>(rt::irandom(static_cast<long long>(ids.size()) - 1))];
  };
  AnimatronicToKill = pick(Killable);
  AnimatronicToSummon = pick(Summonable);
  Prizes = kings_prize_table(AnimatronicToKill, !Killable.empty(), !Summonable.empty());

  // Each row stands in the draw as often as its weight.
  int total = 0;
  for (const PrizeRecord& p : Prizes) total += p.Likelihood;
  // The number drawn is walked down the rows. With weights 3 and 5 it runs from 0 to 7: 2 stops at
  // the first row, while 4 passes it and stops at the second as 1. Rows left out only shrink the
  // total, so the others keep their proportions.
  long long entry = rt::irandom(total - 1);
  for (const PrizeRecord& p : Prizes) {
    if (entry < p.Likelihood) {
      ItemChosen = p;
      break;
    }
    entry -= p.Likelihood;
  }
  // For picture 2 this gives -3, wrapped to 8; the spin carries it round to 2.29, which is floored
  // to 2.
  CurrentImage = ItemChosen.Image - kStartBefore;
  if (CurrentImage < 0) CurrentImage += kWheelFrames;
  play(sfxRoulette, 10);
}

void oShopItem_KingsPrize::give_prize() {
  using P = KingsPrize;
  const P f = ItemChosen.Function;
  // Goes by the enum's numbers, 2 to 14, so a prize numbered inside that span gets the collecting
  // sound and one outside it does not.
  if (f >= P::Power10 && f <= P::DeathCoin) play(sfxBitCollect, 10);
  switch (f) {
    case P::Removal:
      play(sfxMetalImpact, 25);
      rt::instance_destroy(get_animatronic_object(AnimatronicToKill));
      play_deathcoin_voiceline(AnimatronicToKill);
      break;
    case P::Power10:
      global::Power += 10;
      break;
    case P::Power25:
      global::Power += 25;
      break;
    case P::PowerFull:
      // Tops the power up to 100 without lowering a higher level: 30 gains 70, 120 gains nothing.
      global::Power += std::max(0.0, 100 - global::Power);
      break;
    case P::Tokens1:
      global::Tokens += 1;
      break;
    case P::Tokens5:
      global::Tokens += 5;
      break;
    case P::Tokens10:
      global::Tokens += 10;
      break;
    case P::Tokens25:
      global::Tokens += 25;
      break;
    case P::Tokens50:
      global::Tokens += 50;
      break;
    case P::Snowcone:
      rt::instance_create_depth<oShopItem_Snowcone>(0, 0, 0);
      break;
    case P::LaserDoors:
      rt::instance_create_depth<oShopItem_LaserDoors>(0, 0, 0);
      break;
    case P::GoldenCupcake: {
      auto* cupcake = rt::instance_create_depth<oShopItem_GoldenCupcake>(0, 0, 0);
      cupcake->Value = kFreeCupcakeValue;
      cupcake->OriginalValue = kFreeCupcakeValue;
      break;
    }
    case P::Beartrap:
      rt::instance_create_depth<oShopItem_Beartrap>(0, 0, 0);
      break;
    case P::DeathCoin:
      rt::instance_create_depth<oShopItem_DeathCoin>(0, 0, 0);
      break;
    case P::Summon: {
      reverb_sound(get_selection_voiceline(AnimatronicToSummon), 0, 0, false, 1);
      if (AnimatronicToSummon >= 0 && AnimatronicToSummon < static_cast<int>(global::AILevels.size()))
        global::AILevels[static_cast<size_t>(AnimatronicToSummon)] = kSummonLevel;
      global::SummonedAnimatronics.push_back(AnimatronicToSummon);
      break;
    }
    case P::Nothing:
      break;
    case P::JollockVimsy: {
      if (global::UnlockedAnimatronics.size() > anim::JollockVimsy)
        global::UnlockedAnimatronics[anim::JollockVimsy] = true;
      save_permanent_data();
      // This only arms them. The attack waits for strike on frame 360, so the prize's text is
      // shown for 160 frames first.
      for (oJollockVimsy* j : rt::instances_of<oJollockVimsy>()) j->WillKill = true;
      if (global::AILevels.size() > anim::JollockVimsy)
        global::AILevels[anim::JollockVimsy] = kJollockVimsyLevel;
      global::SummonedAnimatronics.push_back(anim::JollockVimsy);
      break;
    }
  }
}

void oShopItem_KingsPrize::strike() {
  // Over a snapshot: a strike blocked by a beartrap replaces the instance.
  for (oJollockVimsy* j : rt::instances_of<oJollockVimsy>()) j->strike_if_armed();
}

void oShopItem_KingsPrize::draw_prize_text() const {
  rt::draw_set_font(global::FontW97Black);
  const std::string& text = ItemChosen.Description;
  // The font has to be set before measuring, since the size of the text, and with it that of the
  // box, depends on it.
  const double tw = rt::string_width_ext(text, kTextLine, kTextWidth);
  const double th = rt::string_height_ext(text, kTextLine, kTextWidth);
  const double bw = tw + 14, bh = th + 10;
  rt::draw_sprite_stretched(sTextBox_Windows, 0, x - bw / 2, y + 33, bw, bh);
  rt::draw_set_halign(rt::fa_center);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_set_colour(rt::c_black);
  rt::draw_text_ext(x, y + 36, text, kTextLine, kTextWidth);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::fa_left);
}

void oShopItem_KingsPrize::on_post_draw() {
  x = kWheelX;
  if (Frame == 0) y = kWheelStartY;
  SlotSpeed = std::max(SlotSpeed - kSlowing, 0.0);
  // After the step of frame 199 the speed is still about 2.86 and the wheel stands 0.29 past the
  // prize's picture, so both remainders are cut off here. Frame passes this value once, so the
  // prize is given once.
  if (Frame == kWheelStopFrame) {
    SlotSpeed = 0;
    CurrentImage = std::floor(CurrentImage);
    give_prize();
  }
  CurrentImage = rt::fmod_floor(CurrentImage + SlotSpeed / 60, kWheelFrames);

  set_target_to_ui();
  rt::draw_sprite(sKingsPrizeRoulette, std::floor(CurrentImage), x, y);
  TextShown = Frame >= kWheelStopFrame && Frame < kWheelLeaveFrame;
  if (TextShown) draw_prize_text();
  rt::surface_reset_target();

  if (Frame >= kWheelLeaveFrame) {
    y -= (kRiseTarget - y) / 5;
    if (Frame == kWheelLeaveFrame && ItemChosen.Function == KingsPrize::JollockVimsy) {
      strike();
      if (!alive()) return;  // an attack that got through ended every held item
    }
    if (y < kGoneY) {
      rt::instance_destroy(this);
      return;
    }
  }
  // A tenth of the remaining way each frame, after the drawing, so the wheel is first drawn at
  // -32, then at -25.6 and -19.84. By frame 200 it is practically at 32.
  if (Frame < kWheelStopFrame) y += (kWheelRestY - y) / 10;
  Frame += 1;
}

void register_kings_prize() {
  rt::register_type<oShopItem_KingsPrize>();
}

}  // namespace game
