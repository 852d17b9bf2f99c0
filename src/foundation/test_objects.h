// Objects for trying out the drawing foundation by hand, the null object, and the retro-shader kit (a
// palette-swap and a colour-depth post effect with ordered dithering). oShaderTest is also the object
// the animatronic lookup gives for an ID without an object of its own; oNOTHING is the object of an
// entry that must create nothing lasting.
#pragma once

#include <array>

#include "runtime/gfx/draw.h"
#include "runtime/instance.h"

namespace global {

// The retro kit's state, set by RFX_init.
extern int RFXshader;     // the kit's chosen shader (-1: none yet)
extern double RFXscale;   // pixel size of the effect
extern int RFXdith;       // dither texture (repeats over the screen)
extern double RFXspread;  // dither strength, in palette or colour steps
extern double RFXcdepth;  // levels per channel of the colour-depth shader
extern int RFXpal;        // palette texture of the palette-swap shader (-1: none)
extern bool RFXenabled;
extern bool RFX2wide;  // pixels twice as wide as high
extern std::array<double, 2> RFXPixelScale;
extern double RFXGamma;
extern double RFXSSAA;  // supersampling: 0 off, above 0 four samples per effect pixel

}  // namespace global

namespace game {

// ---- the retro-shader kit ----

void RFX_init(double scale, rt::Texture dither, double spread, double ssaa = 0, bool wide = false);
// Chooses the palette-swap shader: brightness picks a colour of the palette texture (a row of colours,
// darkest first).
void RFX_set_palswap(rt::Texture palette);
// Chooses the colour-depth shader: each channel keeps `depth` levels.
void RFX_set_coldepth(double depth);
// Sets the chosen shader with its textures and uniforms for a picture of w x h pixels.
void RFX_set_shader(double w, double h);
// A sprite through the kit; nothing while the kit is disabled.
void RFX_draw_sprite(int sprite, double frame, double x, double y, double xscale = 1, double yscale = 1,
                     double angle = 0, int colour = 0xFFFFFF, double alpha = 1);
// A surface through the kit while it is enabled, plainly otherwise.
void RFX_draw_surface(int surf, double x, double y, double xscale = 1, double yscale = 1, double angle = 0,
                      int colour = 0xFFFFFF, double alpha = 1);
// The application surface through the kit, stretched to the GUI size; nothing while it is disabled.
void RFX_apply_screen();

// ---- the objects ----

// Bounces once when made (and again on Confirm), draws itself through shEvilDemonShader with a text
// that shows whether sprite fonts keep their spacing, and sets the colour mode (2 with Shift held).
class oShaderTest : public rt::Instance {
  NG_OBJECT(oShaderTest, rt::Instance)
  double BounceFrame = 0;
  double BaseY = 0;
  NG_FIELDS(BounceFrame, BaseY)
  void on_create() override;
  void on_step() override;
  void on_draw() override;
};

// Removes itself on its first step.
class oNOTHING : public rt::Instance {
  NG_OBJECT(oNOTHING, rt::Instance)
  void on_step() override;
};

// Turns with the arrow keys and walks with W, A, S, D along its angle.
class oPlayerTest : public rt::Instance {
  NG_OBJECT(oPlayerTest, rt::Instance)
  void on_create() override;
  void on_step() override;
};

// Its room's compositor, showing the composed screen through the retro kit's palette swap; Up and Down
// change the dither spread.
class oTestDrawer : public rt::Instance {
  NG_OBJECT(oTestDrawer, rt::Instance)
  double Spread = 0;
  NG_FIELDS(Spread)
  void on_create() override;
  void on_post_draw() override;
  void on_gui() override;
};

// Prints the events it gets, to follow the frame order in the debug output.
class oEventTracker : public rt::Instance {
  NG_OBJECT(oEventTracker, rt::Instance)
  void on_step() override;
  void on_draw() override;
  void on_post_draw() override;
};

// The kit's shaders, globals and the object types (called by register_compositing_types).
void register_test_objects();

}  // namespace game
