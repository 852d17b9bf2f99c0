// The extras' building-viewer page, oExtras_BuildingViewer: a window warning that the building model is
// slow to draw, with Continue, which closes black bars over the screen and 60 frames later enters the
// building viewer's room.
#pragma once

#include "extras/hub/extras_page.h"

namespace game {

class oExtras_BuildingViewer : public oExtrasPage {
  NG_OBJECT(oExtras_BuildingViewer, oExtrasPage)

  bool Transitioning = false;   // Continue was clicked: on the way to the viewer
  double TransitionAmount = 0;  // how far the bars are closed
  double TransitionFrame = 0;   // frames since Continue
  NG_FIELDS(Transitioning, TransitionAmount, TransitionFrame)

  // The window sliding down, Continue, the bars and the room change, the back button, the size.
  void on_draw() override;
};

// Registers the page (once per process).
void register_building_viewer_page();

}  // namespace game
