#pragma once

#include "Plan.h"

#include <QStringList>

#include <optional>

class QWidget;

// The dialog that asks what to do with outputs that exist already or collide: their
// list, which scrolls, and Overwrite, Keep both, Skip and Cancel. Nothing when
// cancelled or closed.
std::optional<TConflictPolicy> ShowConflictDialog(QWidget* parent, const QStringList& conflicts);
