#pragma once

#include "MatroskaModel.h"

#include <cstdint>
#include <vector>

// Gives every chapter atom without an end (or with an end of 0) the start of the atom
// after it, the last atom of a list the end of its parent, and the last top-level atom
// the segment's duration (in ticks, as read). Ends already present are kept. Run
// once after the read, it takes time in proportion to the atoms.
void FillEditionChapterEnds(std::vector<TMatroskaEdition>& editions, const TMatroskaSegmentInfo& info);
void FillChapterEnds(std::vector<TMatroskaChapterAtom>& atoms, std::uint64_t defaultEnd);
