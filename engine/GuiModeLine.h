#pragma once

#include <QByteArrayView>
#include <QMetaType>
#include <QString>

#include <optional>

// What mkvextract says with --gui-mode, among its ordinary lines:
//   #GUI#progress 45%
//   #GUI#warning <text>
//   #GUI#error <text>
// The text is the tool's own words, in UTF-8, shown as they are.

enum class TGuiLineKind
{
    Progress,
    Warning,
    Error,
};

struct TGuiModeLine
{
    TGuiLineKind Kind = TGuiLineKind::Progress;
    int Percent = 0; // Progress: 0 to 100
    QString Text;    // Warning, Error

    bool operator==(const TGuiModeLine& other) const = default;
};

// The line's meaning; nothing for an ordinary line, nor for a progress line whose
// number is not a percentage.
std::optional<TGuiModeLine> ParseGuiModeLine(QByteArrayView line);

Q_DECLARE_METATYPE(TGuiLineKind)
