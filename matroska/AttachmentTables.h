#pragma once

#include "ElementTable.h"

class TMatroskaReader;

// Attachments and its attached files. Their data is only located, never read.
extern const TMasterTable<TMatroskaReader> AttachmentsTable;
