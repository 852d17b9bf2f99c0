// The diorama's seating: party tables, booth tables, the booth dividers, booth benches and chairs.
#pragma once

#include <array>

#include "frontend/diorama/title_object_parent.h"

namespace game {

// A party table: a confetti top at 32 and cloth sides hanging to the floor; its scales stretch the
// footprint and repeat both textures once per 32 units.
class oTitle_Table : public oTitleObjectParent {
  NG_OBJECT(oTitle_Table, oTitleObjectParent)

  double HalfWidth = 16, HalfDepth = 16;  // fixed from the scales on creation
  double TopHeight = 32, BottomHeight = 0;
  NG_FIELDS(HalfWidth, HalfDepth, TopHeight, BottomHeight)

  void on_create() override;
  void on_draw() override;
};

// A booth table: the party table's top on a slab of cloth only 4 deep.
class oTitle_BoothTable : public oTitle_Table {
  NG_OBJECT(oTitle_BoothTable, oTitle_Table)

  void on_create() override;
};

// A block dividing booths, 48 high; a side that a booth bench touches is not drawn, so the bench's back
// stands flush against it.
class oTitle_TableSeperator : public oTitleObjectParent {
  NG_OBJECT(oTitle_TableSeperator, oTitleObjectParent)

  double HalfWidth = 16, HalfDepth = 16;
  NG_FIELDS(HalfWidth, HalfDepth)

  void on_create() override;
  void on_draw() override;
  // Whether the footprint, moved by dy along world y, overlaps a booth bench's.
  bool bench_beside(double dy) const;
};

// A booth bench: seat and a tall backrest; its horizontal scale stretches the whole turned offset, so
// at a quarter turn it makes the bench deeper rather than wider.
class oTitle_BoothChair : public oTitleObjectParent {
  NG_OBJECT(oTitle_BoothChair, oTitleObjectParent)

  void on_draw() override;
  double fx(double a, double b) const override;
  // The plan box of the bench's outline: min x, min y, max x, max y.
  std::array<double, 4> footprint() const;
};

// A chair: a seat on one post and a backrest leaning back.
class oTitle_Chair : public oTitleObjectParent {
  NG_OBJECT(oTitle_Chair, oTitleObjectParent)

  void on_draw() override;
};

// Registers the seating types.
void register_furniture();

}  // namespace game
