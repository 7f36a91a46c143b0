#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <string_view>

// Texts for single values of the Matroska model. Stateless; they never fail.

// The word for a Matroska track type, matched on its low seven bits; empty for a
// type without a word.
QString TrackTypeName(std::uint8_t trackType);

// A DateUTC value (nanoseconds since 2001-01-01 00:00 UTC) as "2007-06-15 12:34:56.789".
QString DateToText(std::int64_t nanoseconds);

// Milliseconds as "hh:mm:ss.zzz"; the hours are not wrapped at 24.
QString TimeToText(std::uint32_t milliseconds);

// A byte count as "1023 bytes", "1.50 KB", "4.66 GB" with the locale's decimal
// separator and no thousands separator.
QString SizeToText(std::int64_t bytes, const QLocale& locale = QLocale::system());

// Decodes UTF-8 into UTF-16, stopping silently where a continuation byte is missing.
// Four-byte forms become surrogate pairs.
QString Utf8ToText(std::string_view bytes);
