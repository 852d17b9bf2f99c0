// Toy Vimsy's choice of a spot and its one roll per lowering of the monitor; the cupcake's blink, count,
// knock-away and strike.
#include "roster/haunts/toy_vimsy.h"

#include <algorithm>
#include <cmath>

#include "foundation/sound_helpers.h"
#include "foundation/tables.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "roster/animatronic_table.h"
#include "roster/haunts/vespereen.h"
#include "roster/vents/mr_gorrum.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Raising the monitor makes oToyVimsy pick a spot, and lowering it spends that pick on one roll
// that may place an oCupcake there. From then on the cupcake runs itself: it counts down in
// "Wait", a left click turns it to "Fadeout", and a finished count calls back into its owner to
// strike. The two depend on each other, as the owner's release destroys the cupcakes and a cupcake
// without an owner destroys itself.
constexpr const char* kSpotsPath = "src/roster/haunts/data/cupcake_spots.json";
constexpr int kSpotCount = 5;
constexpr int kFrontSpot = 3;

const rt::SpriteRef sCupcake{"sCupcake"};
const rt::SoundRef sfxCartoonPop{"sfxCartoonPop"};
const rt::SoundRef sfxMarioKick{"sfxMarioKick"};
const rt::SoundRef sfxCupcakeBlink{"sfxCupcakeBlink"};

const tables::Registry<CupcakeSpot>& spots() {
  static const tables::Registry<CupcakeSpot> table = tables::load_shipped<CupcakeSpot>(
      kSpotsPath, [](tables::File & f, tables::Registry<CupcakeSpot> & r) -> const auto& {
        f.expect_rows(kSpotCount, "spots");
        return r.fill_keyed(f, [](tables::Row& row) {
          CupcakeSpot s;
          s.x = row.number("x");
          s.y = row.number("y");
          s.side = row.integer("side", -1, 1);
          return s;
        });
      });
  return table;
}

// A cupcake's side from its x: the left wall's, the right wall's, else the front.
int side_of(double x) {
  if (x < kWallFrontX) return -1;
  if (x > kWallRightX) return 1;
  return 0;
}

}  // namespace

const CupcakeSpot& cupcake_spot(int spot) {
  static const CupcakeSpot front{1321, 750, 0};
  // Spots count from 1 and table rows from 0. A spot out of range falls back to the front one, and
  // to fixed coordinates if the table lacks that row too.
  int i = spot - 1;
  if (i < 0 || i >= spots().size()) i = kFrontSpot - 1;
  return i < spots().size() ? spots().at(i) : front;
}

void load_cupcake_spots() {
  // The table is a static inside spots(), so this first call reads the file and later ones reuse
  // it.
  spots();
}

int oToyVimsy::choose_spot() const {
  int spot = static_cast<int>(rt::irandom_range(1, kSpotCount));
  if (character_active(anim::Vespereen)) {
    const oVespereen* v = rt::instance_first<oVespereen>();
    spot = v && v->Side == 1 ? static_cast<int>(rt::irandom_range(1, 3))
                             : static_cast<int>(rt::irandom_range(3, 5));
  }
  // This roll replaces the one made for Vespereen, so with both active and Mr Gorrum in the office
  // the spot is 1 to 4.
  if (character_active(anim::MrGorrum)) {
    const oMrGorrum* g = rt::instance_first<oMrGorrum>();
    if (g && g->Mode == "Office") spot = static_cast<int>(rt::irandom_range(1, 4));
  }
  // The level limits come last and override the rolls above: at level 8 a roll of 1 becomes 2 and
  // a 5 becomes 4.
  if (AI <= 5) return kFrontSpot;
  if (AI <= 10) return std::clamp(spot, 2, 4);
  return spot;
}

void oToyVimsy::tick() {
  if (global::CamUp && CupcakePosition == 0) {
    CupcakePosition = choose_spot();
  } else if (!global::CamUp && CupcakePosition != 0) {
    if (rt::instance_number<oCupcake>() == 0 && level_roll() && Cooldown == 0) {
      const CupcakeSpot& s = cupcake_spot(CupcakePosition);
      rt::instance_create_layer<oCupcake>(s.x, s.y, kLayerInFrontOfWall);
      Cooldown = kCooldown;
    }
    // Cleared whether or not a cupcake appeared, so each lowering gets one try and the next
    // raising picks anew.
    CupcakePosition = 0;
  }
  // The clamp lands on exactly 0, which the equality test above relies on.
  Cooldown = std::max(0.0, Cooldown - 1.0 / 60);
}

void oToyVimsy::release() {
  rt::instance_destroy_all<oCupcake>();
}

void oCupcake::on_create() {
  oOfficeSprite::on_create();
  DrawDepth = 10;
  sprite_index = sCupcake;
  image_speed = 0;
  image_index = 0;
  // Seconds until it strikes: 10 at level 10, 5 at level 20.
  DeathTimer = 15 - ai_level(anim::ToyVimsy) / 2.0;
  Mode = "Wait";
  BlinkFrames = 0;
  Side = side_of(x);
  simple_sound(sfxCartoonPop, 0, 0, false, 0.75);
}

void oCupcake::on_step() {
  oToyVimsy* owner = rt::instance_first<oToyVimsy>();
  if (!owner) {
    rt::instance_destroy(this);
    return;
  }
  Side = side_of(x);
  if (Mode == "Wait" && rt::mouse_check_button_pressed(rt::mb::left)) {
    if (sfxMarioKick >= 0) rt::audio_play_sound(sfxMarioKick, 15, false);
    block_tokens();
    Mode = "Fadeout";
    // Starting at 2 gives about 15 frames of fading shake at full opacity before the picture
    // itself starts to fade.
    image_alpha = 2;
  }
  // True once the count is at or just below 0; it falls by at most 1/30 a frame, so it cannot jump
  // past this range.
  if (std::ceil(DeathTimer) == 0) {
    // Toy Vimsy's attack takes every cupcake with it, this one too.
    owner->cupcake_strike(Side);
    return;
  }
  if (Mode == "Fadeout") {
    double shake = std::max(image_alpha - 1, 0.0);
    x = xstart + rt::random_range(-4, 4) * shake;
    y = ystart - 8 + rt::random_range(-4, 4) * shake;
    image_index = 2;
    image_angle = 15;
    image_alpha -= 1.0 / 15;
    if (image_alpha <= 1.0 / 15) rt::instance_destroy(this);
  } else if (Mode == "Wait") {
    x = xstart;
    y = ystart;
    --BlinkFrames;
    // A blink comes at random once the last one is over, and is forced when BlinkFrames reaches
    // -31. Setting it to 5 shows the closed eyes for five frames.
    if ((rt::irandom(30) == 1 && BlinkFrames <= 0) || BlinkFrames < -30) {
      BlinkFrames = 5;
      simple_sound(sfxCupcakeBlink, Side * 500, 0, false, 0.4, 5, rt::random_range(0.8, 1));
    }
    image_index = BlinkFrames > 0 ? 1 : 0;
    DeathTimer -= global::CamUp ? 1.0 / 30 : 1.0 / 60;
    // With x below 1044 the mask slows the count: with the monitor down 1/60 becomes 1/120 a
    // frame, so 5 seconds last 10.
    if (1344 - x > 300 && wearing_mask()) DeathTimer += 1.0 / 120;
  }
}

}  // namespace game
