// The meetings with the salvageable animatronics: each one, opened under its display name, checks the
// quota (the scraps never do), greets with its selection voice line, speaks its pages in its own voice
// and ends in the salvage offer. The pages, speakers, guard variants, letter effects, voice marks and
// actions are data (scenes/data/meetings.json).
#pragma once

#include <string>
#include <vector>

namespace game {

// The display names that open a meeting, in table order.
std::vector<std::string> meeting_keys();
// The animatronic a meeting offers; -1 for a key of no meeting.
int meeting_animatronic(const std::string& key);
// A text with every letter and digit blacked out by a block, spaces and punctuation kept.
std::string redacted(const std::string& text);

// Registers a scene per meeting and reads the table (once per process).
void register_meeting_scenes();

}  // namespace game
