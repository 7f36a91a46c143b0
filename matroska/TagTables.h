#pragma once

#include "ElementTable.h"

class TMatroskaReader;

// Tags: each tag with its targets and its tree of simple tags.
extern const TMasterTable<TMatroskaReader> TagsTable;
