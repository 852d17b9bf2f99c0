// The ultimate route's four after-night conversations, for a run that has taken both the special mask
// and the scrap of every location so far:
//   Midnight_Night2_Ultimate  the Hooded Man and the White Rabbit both claim the guard's help (one actor
//                             with two sides); she leaves first, then he comes back alone
//   Midnight_Night3_Ultimate  the Hooded Man alone
//   Midnight_Night4_Ultimate  the White Rabbit alone, and the flashback: the screen goes dark, the slide
//                             show plays under white narration, then the slash card and the reveal
//   Midnight_Night5_Ultimate  both again; without Tillwick's Files the guard chooses between them (the
//                             route choice scenes go on in the same box with the actor and the music);
//                             with them the boss calls in, everything fades to black, the guard's
//                             documents turn into the puppet and the night ends in TillwickRoom, unsaved
// Nights 2 to 4 close with the wipe to the next location. The pages (speaker, wording by guard, page
// flags and what each page does) are data: data/ultimate_nights.json; the flashback's slide show steps
// are data/slide_show.json; data/ultimate_page_counts.json holds the pages each guard is to get, which
// a build of a conversation checks itself against.
#pragma once

#include <string>

namespace game {

class oTextBox;

// The content pages of a conversation by who speaks, as the box holds them after it is built.
struct SpeakerCounts {
  int pages = 0, guard = 0, hood = 0, rabbit = 0, boss = 0, narration = 0;
  bool operator==(const SpeakerCounts&) const = default;
};
// The counts for the current guard's branch from the page-count table (files: night 5 with Tillwick's
// Files); all zero for a key the table lacks.
SpeakerCounts expected_ultimate_counts(const std::string& key, bool files);
// The counts of a built box's content pages: those after the opening page, and before the closing
// page once it is there.
SpeakerCounts count_speakers(const oTextBox& box);

// Registers the four conversations and reads their tables.
void register_ultimate_nights();

}  // namespace game
