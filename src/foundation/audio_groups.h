// The game's seven audio groups: effects, music, screams and the four kinds of voice clip. The sound
// manifests name them; the settings' volumes and the voice-line filter set their gains.
#pragma once

namespace game {

// Each group's id in the runtime, which the groups get by being added in this order.
enum AudioGroup : int {
  agEffects,
  agMusic,
  agScreams,
  agDeathQuips,
  agEssentialLines,
  agOtherLinesA,
  agOtherLinesB,
  kAudioGroupCount
};

// The groups' names in the sound manifests, by id.
extern const char* const kAudioGroupNames[kAudioGroupCount];

// Adds the groups to the runtime, before any of their sounds plays (once per process).
void register_audio_groups();

}  // namespace game
