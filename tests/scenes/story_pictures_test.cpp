// The story pictures through the frame loop: the slide show's fades and slides, the slash card's spring
// and its end at 240 frames, the reveal's slide-in, and the held documents turning into the puppet, with
// an addon guard's own pictures (or the stand-ins when its folder lacks them) and every picture set
// freed with its owner.
#include <cmath>
#include <string>

#include "foundation/save_data.h"
#include "location_stand_ins.h"
#include "runtime/gfx/image.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "scenes/pictures/coilwick_reveal_cutscene.h"
#include "scenes/pictures/coilwick_slash_cutscene.h"
#include "scenes/pictures/qve_cutscene.h"
#include "scenes/pictures/tillwick_reveal.h"

namespace {

using game::oCoilwickRevealCutscene;
using game::oCoilwickSlashCutscene;
using game::oQVECutscene;
using game::oTillwickReveal;
using scenetest::SceneRig;

constexpr int kAddonColour = 0x00C8FF;  // the addon folder's pictures: one plain colour

class StoryPictures : public SceneRig {
 protected:
  // A picture strip of the addon guard's folder in one plain colour.
  void addon_picture(const std::string& rel, int w, int h) const {
    const std::string p = dir + "/addons/Ana/" + rel;
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    ASSERT_TRUE(rt::gfx::save_png(p, rt::gfx::Image(w, h, rt::gfx::rgba(kAddonColour))));
  }
  // The colour in the middle of a sprite's frame, and whether it is opaque there.
  static int middle(int sprite, int frame) {
    const rt::gfx::Image* img = rt::sprite_frame_pixels(sprite, frame);
    if (!img) return -1;
    const uint32_t p = img->at(img->w / 2, img->h / 2);
    return rt::gfx::pixel_alpha(p) == 255 ? rt::gfx::pixel_colour(p) : -2;
  }
};

TEST_F(StoryPictures, TheSlideShowFadesOverTwoSecondsHoldsAndChangesSlidesUnseenWhileHidden) {
  auto* q = rt::instance_create_depth<oQVECutscene>(0, 0, 0);
  h.run(200);
  EXPECT_EQ(q->Fade, 0) << "hidden until a page asks for it";
  q->CurrentSlide = 3;  // changed unseen
  EXPECT_EQ(q->shown_frame() / 3, 3);
  q->FadeTarget = 1;
  h.run(119);
  EXPECT_LT(q->Fade, 1);
  EXPECT_GT(q->Fade, 0.98);
  h.run(1);
  EXPECT_EQ(q->Fade, 1);
  h.run(30);
  EXPECT_EQ(q->Fade, 1) << "it holds";
  // Three frames a slide, twenty frames each, round and round.
  struct Case {
    double frame;
    int shown;
  };
  for (const Case& c : {Case{0, 9}, Case{19, 9}, Case{20, 10}, Case{59, 11}, Case{60, 9}}) {
    q->Frame = c.frame;
    EXPECT_EQ(q->shown_frame(), c.shown) << c.frame;
  }
  q->Frame = 0;
  q->CurrentSlide = 12;  // a script's stray write stays on the last slide
  EXPECT_EQ(q->shown_frame(), 21);
  q->FadeTarget = 0;
  h.run(120);
  EXPECT_EQ(q->Fade, 0);
}

TEST_F(StoryPictures, TheSlashCardSoundsSpringsToRestAndEndsItselfAfterTwoHundredFortyFrames) {
  rt::audio::clear_trace();
  auto* card = rt::instance_create_depth<oCoilwickSlashCutscene>(0, 0, 0);
  const rt::InstanceId id = card->id();
  EXPECT_EQ(started(), std::vector<std::string>{"sfxCoilwickSlash"});
  h.run(1);
  EXPECT_NEAR(card->YOffset, 32, 1e-9) << "the first frame shoots the picture down";
  const int surface = card->Surface;
  EXPECT_TRUE(rt::surface_exists(surface));
  h.run(118);
  EXPECT_LT(card->Alpha, 0) << "the cover has not started";
  EXPECT_LT(std::abs(card->YOffset), 1.0) << "the spring has settled";
  EXPECT_NEAR(card->LetterVibrate, 30 * std::pow(0.97, 119), 1e-9);
  h.run(120);
  ASSERT_EQ(rt::World::get().find_by_id(id), card) << "239 frames";
  EXPECT_GT(card->Alpha, 0.99);
  h.run(1);
  EXPECT_EQ(rt::World::get().find_by_id(id), nullptr) << "gone at 240";
  EXPECT_FALSE(rt::surface_exists(surface)) << "its surface freed";
}

TEST_F(StoryPictures, TheRevealSlidesInAndShowsTheGuardsOwnLayer) {
  for (bool own : {false, true}) {
    SCOPED_TRACE(own ? "with coilwick.png" : "without");
    if (own) addon_picture("SPOILERS/cutscenes/coilwick.png", 480, 360);
    global::Guard = kAddonGuard;
    auto* r = rt::instance_create_depth<oCoilwickRevealCutscene>(0, 0, 0);
    const int set = r->GuardSprites;
    ASSERT_GE(set, 0);
    EXPECT_EQ(rt::sprite_get_number(set), 6) << "the figure, four guards, the addon guard";
    EXPECT_EQ(middle(set, 5) == kAddonColour, own);
    h.run(60);
    EXPECT_NEAR(r->Offset, -700 * std::pow(0.95, 60), 1e-6);
    rt::instance_destroy(r);
    h.run(1);
    EXPECT_FALSE(rt::sprite_exists(set)) << "its pictures go with it";
  }
}

TEST_F(StoryPictures, TheHeldDocumentsStayUntilThePuppetIsRevealedAndThenTurnOver) {
  struct Case {
    int guard;
    bool files;  // the addon folder holds heldfiles.png and files.png
  };
  for (const Case& c : {Case{1, false}, Case{kAddonGuard, false}, Case{kAddonGuard, true}}) {
    SCOPED_TRACE("guard " + std::to_string(c.guard) + (c.files ? " with its pictures" : ""));
    if (c.files) {
      addon_picture("SPOILERS/cutscenes/heldfiles.png", 3 * 192, 360);
      addon_picture("SPOILERS/cutscenes/files.png", 480, 360);
    }
    global::Guard = c.guard;
    auto* r = rt::instance_create_depth<oTillwickReveal>(0, 0, 0);
    const int hands = r->HandSprites, backs = r->GuardSprites;
    ASSERT_GE(hands, 0);
    ASSERT_GE(backs, 0);
    EXPECT_EQ(rt::sprite_get_number(hands), 6) << "three built-in frames, three of the addon guard";
    EXPECT_EQ(rt::sprite_get_number(backs), 6);
    const bool addon = c.guard == kAddonGuard;
    // Without PuppetReveal the documents stay where they are and fade in over two seconds.
    h.run(119);
    EXPECT_LT(r->Fade, 1);
    h.run(1);
    EXPECT_EQ(r->Fade, 1);
    h.run(200);
    EXPECT_EQ(r->CurDirection, 0);
    oTillwickReveal::Shown s = r->shown();
    EXPECT_EQ(s.held_sprite, addon ? hands : rt::sprite_find("sTillwickHeldFile"));
    r->Frame = 40;
    s = r->shown();
    EXPECT_EQ(s.held_frame, addon ? 5 : 2);
    if (addon) {
      // The addon guard's own documents, or a copy of the built-in ones.
      const int own = middle(hands, 3), built_in = middle(rt::sprite_find("sTillwickHeldFile"), 0);
      EXPECT_EQ(own == kAddonColour, c.files);
      if (!c.files) {
        EXPECT_EQ(own, built_in);
      }
      EXPECT_EQ(middle(backs, 5) == kAddonColour, c.files);
    }
    r->PuppetReveal = true;
    h.run(7);
    EXPECT_GT(r->CurDirection, 90);
    s = r->shown();
    EXPECT_EQ(s.held_sprite, -1);
    EXPECT_TRUE(s.puppet);
    EXPECT_EQ(s.guard_frame, c.guard + 1);
    h.run(100);
    EXPECT_NEAR(r->CurDirection, 180, 0.01);
    rt::instance_destroy(r);
    h.run(1);
    EXPECT_FALSE(rt::sprite_exists(hands));
    EXPECT_FALSE(rt::sprite_exists(backs));
  }
}

}  // namespace
