// The title menu in its pause form, as it stands until the menus are built: the "Pause" page with its
// heading and "Resume" alone. Back or confirm resumes.
#pragma once

#include <string>

#include "runtime/instance.h"

namespace game {

class oTitleMenu : public rt::Instance {
  NG_OBJECT(oTitleMenu, rt::Instance)
  // The page shown and the selected option on it.
  std::string Page = "Pause";
  int Selected = 0;
  NG_FIELDS(Page, Selected)

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  // Paints the page onto the UI surface, over what the pause controller put there.
  void on_post_draw() override;
};

// Registers the menu and makes it the pause controllers' menu.
void register_title_menu();

}  // namespace game
