// Conversations played from their page tables.
#include "scenes/midnight/page_table.h"

#include <algorithm>

#include "foundation/tables.h"
#include "scenes/midnight/midnight_pages.h"
#include "scenes/scene_conventions.h"

namespace game::midnight {

namespace {

// The branches in the order of guard_branch(): the built-in guards 0 to 3, then every addon guard.
const tables::Names kBranches = {"jorvel", "tavik", "odalie", "kasimo", "addon"};
// The order matters: read_page uses index 3, narration, as the default.
const tables::Names kWho = {"guard", "boss", "rabbit", "narration"};
// In the order of the Phone values after None; read_page turns an index into a value by adding 1,
// so both lists must change together.
const tables::Names kPhone = {"ring", "pickup", "hang_up"};

constexpr const char* kRabbit = "White Rabbit";
// The last letter index, since text_effect takes an inclusive stretch: it covers the page however
// long its text is.
constexpr int kAllLetters = oTextBox::kLetterSlots - 1;

PageTable::Page read_page(tables::Row& row) {
  PageTable::Page p;
  if (row.has("for")) {
    for (int b : row.ids_named("for", kBranches)) p.stands[static_cast<size_t>(b)] = true;
  } else {
    p.stands.fill(true);
  }
  // The name is stored rather than its index; max keeps a negative result from indexing before the
  // list.
  p.who = kWho[static_cast<size_t>(std::max(0, row.one_of("who", kWho, 3)))];
  const std::string text = row.text("text");
  const int expression = row.has("expression") ? row.integer("expression", 0, 7) : -1;
  for (size_t b = 0; b < kBranches.size(); ++b) {
    const std::string t = "text_" + kBranches[b], e = "expression_" + kBranches[b];
    // Each branch gets its final wording here, so play needs no fallback of its own.
    p.text[b] = row.has(t.c_str()) ? row.text(t.c_str()) : text;
    // The branch field accepts -1 where the shared one starts at 0, so a branch can opt out. With
    // "expression" 3 and "expression_tavik" -1, Tavik's page leaves the face alone and the others
    // change to 3.
    p.expression[b] = row.has(e.c_str()) ? row.integer(e.c_str(), -1, 7) : expression;
  }
  p.skip = row.has("skip") && row.flag("skip");
  p.shake = row.has("shake") && row.flag("shake");
  if (row.has("delay")) p.delay = row.number("delay");
  // "ring" is index 0 and becomes Ring, 1; "hang_up" is 2 and becomes HangUp, 3; a result of -1
  // becomes None.
  if (row.has("phone")) p.phone = static_cast<PageTable::Phone>(row.one_of("phone", kPhone, -1) + 1);
  p.call_music = row.has("call_music") && row.flag("call_music");
  if (row.has("enter")) p.enter = row.integer("enter", 0, 7);
  p.exit = row.has("exit") && row.flag("exit");
  p.remove_actor = row.has("remove_actor") && row.flag("remove_actor");
  if (row.has("fade_out")) p.fade_out = row.number("fade_out");
  if (row.has("fade_back")) p.fade_back = row.number("fade_back");
  // play puts a face change after the entrance on the same page, so the shared expression would
  // replace the face given by "enter".
  if (p.enter >= 0 && expression >= 0) row.problem("expression", "the actor's entrance sets its own face");
  // add_pickup_page takes no speaker and writes the boss's name itself, so another "who" would
  // have no effect.
  if (p.phone == PageTable::Phone::Pickup && p.who != "boss") row.problem("who", "The Boss picks up");
  return p;
}

std::string speaker(const std::string& who) {
  if (who == "guard") return guard_voice();
  if (who == "boss") return kBoss;
  if (who == "rabbit") return kRabbit;
  return "";
}

}  // namespace

PageTable::PageTable(const char* path) {
  pages_ = tables::load_rows<Page>(path, read_page).records();
}

void PageTable::play(oTextBox& box, const Actor& actor) const {
  // Taken once, so a whole conversation is built for one branch.
  const size_t b = static_cast<size_t>(guard_branch());
  for (const Page& p : pages_) {
    if (!p.stands[b]) continue;
    // From here to the switch, flags and actions go to the page not yet added. The actions run in
    // the order of these lines, whatever the order of fields in the row, with the phone's sounds
    // last.
    if (p.skip) box.set_skip(box.TextPageNumber, true);
    if (p.call_music) on_next_page(box, play_call_music);
    if (p.enter >= 0) enter_actor(box, p.enter, actor.strip, actor.music);
    if (p.expression[b] >= 0) change_expression(box, p.expression[b]);
    if (p.exit) exit_actor(box, actor.music);
    if (p.remove_actor) remove_actor(box, actor.music);
    if (p.fade_out > 0) fade_out(box, p.fade_out);
    if (p.fade_back > 0) fade_back(box, p.fade_back);
    const std::string& text = p.text[b];
    const std::string who = speaker(p.who);
    switch (p.phone) {
      case Phone::Ring:
        add_ring_page(box, text, who);
        break;
      case Phone::Pickup:
        add_pickup_page(box, text);
        break;
      case Phone::HangUp:
        add_hang_up_page(box, text, who);
        break;
      case Phone::None:
        box.add_page(text, who);
        break;
    }
    const int page = box.TextPageNumber - 1;
    // Comes after the phone helpers, which set 120, so the row's value wins: a ring page with
    // "delay" 30 waits 30 frames. The test admits 0, which removes the pause.
    if (p.delay >= 0) box.set_delay(page, p.delay);
    // Called once the page exists, unlike the flags above, because the effect goes on the page
    // just added.
    if (p.shake) box.text_effect(0, kAllLetters, "Shake");
  }
}

}  // namespace game::midnight
