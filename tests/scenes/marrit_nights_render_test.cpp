// Marrit's conversations on the screen, rendered through a real GL context in the after-night room:
// her portrait over the lot, and Kasimo's fourth night going dark around the box. With
// NG_KEEP_SCREENSHOTS=DIR the frames are also saved there as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/box/text_box.h"
#include "dialogue/talk/talksprite.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "foundation/trophies.h"
#include "rooms/game_boot.h"
#include "run/midnight/midnight_cutscene.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

using game::oTextBox;

class MarritRender : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Harness::Options o;
    o.gl = true;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
  }
  oTextBox* open(int night, int guard) {
    global::Night = game::NightValue{night};
    global::Guard = guard;
    global::SalvagedMasks.assign(4, false);
    global::SalvagedScraps.assign(4, true);
    global::Upgrades.clear();
    h->goto_room("MidnightCutscnes");
    h->run(game::oMidnightCutscene::kBoxFrame + 2);
    return rt::instance_first<oTextBox>();
  }
  // Confirms until the box shows the page (each confirm shows a page whole, the next moves on), then
  // lets it type and settle.
  void reach(oTextBox* box, int page) {
    for (int f = 0; f < 6000 && box->TextPage < page; f += 2) {
      h->run(1);
      h->tap(game::input_binding(game::slot::Confirm));
      h->run(1);
    }
    for (int f = 0; f < 400 && !box->fully_typed(); ++f) h->run(1);
    h->run(30);
  }
  // The mean brightness (0 to 255) of a rectangle of the 640x360 screen.
  double brightness(const char* name, int x0, int y0, int x1, int y1) {
    int w = 0, hgt = 0;
    const std::vector<uint32_t> px = rt::gfx::screen_read(w, hgt);
    if (const char* dir = std::getenv("NG_KEEP_SCREENSHOTS")) rt::gfx::save_screenshot(std::string(dir) + "/" + name);
    const double s = w / 640.0;
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(y0 * s); y < static_cast<int>(y1 * s) && y < hgt; ++y)
      for (int x = static_cast<int>(x0 * s); x < static_cast<int>(x1 * s) && x < w; ++x) {
        const uint32_t p = px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
        sum += ((p & 255) + ((p >> 8) & 255) + ((p >> 16) & 255)) / 3.0;
        ++n;
      }
    return n ? sum / n : 0;
  }
  std::unique_ptr<rt::Harness> h;
};

// Her pale face over the dark lot, and her name in the name box while she speaks.
TEST_F(MarritRender, TheRabbitStandsOverTheLotWhileSheSpeaks) {
  oTextBox* box = open(2, 0);
  ASSERT_NE(box, nullptr);
  const double lot = brightness("marrit_before.png", 280, 100, 360, 170);
  reach(box, 6);
  ASSERT_EQ(box->CharacterSpeaking[static_cast<size_t>(box->TextPage)], "White Rabbit");
  const double face = brightness("marrit_talking.png", 280, 100, 360, 170);
  EXPECT_GT(face, 180) << "white fur where the lot was";
  EXPECT_GT(face, lot + 60);
}

// The fade lies between the actor and the box: the lot and the rabbit darken, the box stays lit.
TEST_F(MarritRender, KasimosFourthNightDarkensTheLotButNotTheBox) {
  oTextBox* box = open(4, 3);
  ASSERT_NE(box, nullptr);
  reach(box, 17);
  const double face = brightness("kasimo_before_fade.png", 280, 100, 360, 170);
  const double text_box = brightness("kasimo_before_fade_box.png", 40, 300, 600, 350);
  reach(box, 18);
  auto* fade = rt::instance_first<game::oFadeMachine>();
  ASSERT_NE(fade, nullptr);
  while (fade->Alpha < 0.5) h->run(1);
  const double half_face = brightness("kasimo_fade_half.png", 280, 100, 360, 170);
  EXPECT_NEAR(half_face, face / 2, face * 0.1) << "half way to black";
  EXPECT_NEAR(brightness("kasimo_fade_half_box.png", 40, 300, 600, 350), text_box, 3) << "the box is not darkened";
}

// Her portraits are painted and sent up while the lot fades in, so that her entrance costs no frame,
// and given back once the lot is left.
TEST_F(MarritRender, TheActorsPortraitsAreUpBeforeTheBoxOpensAndGoWithTheLot) {
  ASSERT_NE(open(3, 0), nullptr);
  EXPECT_TRUE(rt::texturegroup_load_within("Talksprites", 0)) << "all up, without a budget";
  h->goto_room("MinigameStartup");
  h->run(2);
  EXPECT_FALSE(rt::texturegroup_load_within("Talksprites", 0)) << "freed with the lot";
}

}  // namespace
