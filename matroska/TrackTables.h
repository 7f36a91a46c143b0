#pragma once

#include "ElementTable.h"

class TMatroskaReader;

// Tracks and everything below it.
extern const TMasterTable<TMatroskaReader> TracksTable;
