#pragma once

#include "ElementTable.h"

class TMatroskaReader;

// Chapters: editions with their nested chapter atoms. Their missing end times are
// filled in once the whole read has ended (ChapterEnds.h).
extern const TMasterTable<TMatroskaReader> ChaptersTable;
