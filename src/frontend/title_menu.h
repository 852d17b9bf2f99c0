// The title menu as it stands until the menus are built. In its pause form it shows the "Pause" page
// with its heading and "Resume" alone, and back or confirm resumes; in the title room it stands on its
// "Title" page, which has no entries yet.
#pragma once

#include <string>

#include "runtime/instance.h"

namespace game {

class oTitleMenu : public rt::Instance {
  NG_OBJECT(oTitleMenu, rt::Instance)
  // The page shown ("Title" in the title room, "Pause" elsewhere) and the selected option on it.
  std::string CurMenu = "Pause";
  int Selected = 0;
  NG_FIELDS(CurMenu, Selected)

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  // Paints the page onto the UI surface, over what the pause controller put there.
  void on_post_draw() override;

 private:
  // In its pause form (not on the title screen).
  bool pausing() const;
};

// Registers the menu and makes it the pause controllers' menu.
void register_title_menu();

}  // namespace game
