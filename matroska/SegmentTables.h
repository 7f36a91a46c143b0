#pragma once

#include "ElementTable.h"

class TMatroskaReader;

// The Segment's level-1 children, read up to the first Cluster.
extern const TMasterTable<TMatroskaReader> SegmentTable;
