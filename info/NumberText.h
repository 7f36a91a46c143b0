#pragma once

#include <QString>

#include <cstdint>

// Number texts of the information tree that depend on the user's locale, and the
// millisecond counts that the time texts are given.

// 1,000,000,000 / defaultDuration with four decimals and thousands separators,
// rounded to eight significant digits or four decimals, whichever is coarser:
// 41,708,333 gives "23.9760", 1,000,000 gives "1,000.0000" (English locale).
// defaultDuration must not be 0.
QString FrameRateText(std::uint32_t defaultDuration);

// The shortest text with up to 15 significant digits, without thousands separators
// or trailing zeros: 48000.0 gives "48000", 22050.5 gives "22050.5".
QString GeneralNumberText(double value);

// A segment duration in milliseconds rounded half to even, of which the low 32 bits
// are kept; 0 for a value that is not finite.
std::uint32_t DurationMilliseconds(double milliseconds);

// A chapter start in nanoseconds as truncated milliseconds, low 32 bits.
std::uint32_t ChapterStartMilliseconds(std::uint64_t nanoseconds);
