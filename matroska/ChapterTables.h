#pragma once

#include "ElementTable.h"

class TMatroskaReader;

// Chapters: editions with their nested chapter atoms. After each Chapters element
// the missing end times are filled in.
extern const TMasterTable<TMatroskaReader> ChaptersTable;
