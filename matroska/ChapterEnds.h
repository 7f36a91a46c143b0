#pragma once

#include "MatroskaModel.h"

#include <cstdint>
#include <vector>

// Gives every chapter atom without an end (or with an end of 0) the start of the atom
// after it, the last atom of a list the end of its parent, and the last top-level atom
// the segment's duration read so far (still in ticks while the read runs). Ends
// already present are kept.
void FillEditionChapterEnds(std::vector<TMatroskaEdition>& editions, const TMatroskaSegmentInfo& info);
void FillChapterEnds(std::vector<TMatroskaChapterAtom>& atoms, std::uint64_t defaultEnd);
