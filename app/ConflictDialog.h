#pragma once

#include "ConflictList.h"

#include <QSize>

#include <optional>

class QWidget;

// The dialog that asks what to do with outputs that exist already or collide: how
// many of each kind, their list by input file, which scrolls, and Overwrite, Keep
// both, Skip and Cancel. Nothing when cancelled or closed. It opens at size when that
// is valid (else at a size for the screen) and leaves its last size there.
std::optional<TConflictPolicy> ShowConflictDialog(QWidget* parent, const TConflictList& conflicts, QSize& size);
