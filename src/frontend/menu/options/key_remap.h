// Judging a key pressed while the remap page waits for one: confirm and the four directions never
// share a key, the back key can go to no other slot, and pressing it cancels.
#pragma once

namespace game {

enum class RemapVerdict {
  Refused,    // another of confirm and the directions holds it: the wait goes on
  Taken,      // the slot is bound to it
  Cancelled,  // the back key: the slot keeps its binding
};

// How a key pressed for a slot is judged against the bindings now in force.
RemapVerdict judge_remap_key(int slot, int code);
// The first keyboard key that went down this frame (a sided modifier as its plain key: Shift, not
// Left Shift), or -1 when none did. Mouse buttons never count.
int remap_key_pressed();

}  // namespace game
