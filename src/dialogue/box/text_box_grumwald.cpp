// The microgame box's differences from the dialogue box; typing, pauses and delays already step by
// TextSpeed in the box it derives from.
#include "dialogue/box/text_box_grumwald.h"

#include "foundation/ui_functions.h"

namespace game {

double oTextBox_Grumwald::eased(double distance, double f) const {
  return distance * approach_factor(f, TextSpeed);
}

void oTextBox_Grumwald::run_page_start() {
  if (TextPage >= 0 && TextPage < static_cast<int>(Function.size()) &&
      Function[static_cast<size_t>(TextPage)])
    Function[static_cast<size_t>(TextPage)](*this);
}

void register_text_box_grumwald() {
  rt::TypeInfo& t = rt::register_type<oTextBox_Grumwald>();
  t.field("TextSpeed", &oTextBox_Grumwald::TextSpeed, rt::kReadWrite | rt::kAddonRead);
}

}  // namespace game
