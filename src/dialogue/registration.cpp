// Every content table, shader and object type of the dialogue unit, one line each.
#include "dialogue/registration.h"

#include "dialogue/addons/guard_properties.h"
#include "dialogue/addons/import_media.h"
#include "dialogue/box/text_box.h"
#include "dialogue/box/text_box_grumwald.h"
#include "dialogue/phone/boss_callers.h"
#include "dialogue/phone/zeduz_adi.h"
#include "dialogue/quips/tips.h"
#include "dialogue/quips/voice_lines.h"
#include "dialogue/script/dialogue_script.h"
#include "dialogue/subtitles/subtitle_display.h"
#include "dialogue/subtitles/subtitle_table.h"
#include "dialogue/talk/talksprite.h"

namespace game {

// Loads and registers the dialogue unit in a fixed order. Subtitles come before voice lines
// because the check of a spoken clip looks up its subtitle row. Sounds must be registered before
// this runs, since voice lines and phone messages look up clip names while loading.
void register_dialogue() {
  load_tips();
  load_guard_properties();
  register_guard_media();
  register_text_box();
  register_text_box_grumwald();
  register_talksprites();
  load_subtitles();
  load_voice_lines();
  register_subtitle_display();
  register_zeduz_adi();
  register_boss_callers();
  load_dialogue_scripts();
}

}  // namespace game
