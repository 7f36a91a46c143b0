#include "NumberText.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{

double RoundToSignificantDigits(double value, int digits)
{
    // The decimal conversion rounds the exact binary value once, correctly.
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    return std::strtod(text, nullptr);
}

} // namespace

QString FrameRateText(std::uint32_t defaultDuration)
{
    const double rate = 1e9 / defaultDuration;
    // From 1000 up, eight significant digits leave four decimals or fewer.
    const double rounded = rate >= 1000.0 ? RoundToSignificantDigits(rate, 8) : rate;
    return QLocale::system().toString(rounded, 'f', 4);
}

QString GeneralNumberText(double value)
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

std::uint32_t DurationMilliseconds(double milliseconds)
{
    if (!std::isfinite(milliseconds))
        return 0;
    // The program never leaves the default rounding mode: to nearest, halves to even.
    const double whole = std::nearbyint(milliseconds);
    // The low 32 bits of the whole number, for any magnitude: fmod is exact here.
    double low = std::fmod(whole, 4294967296.0);
    if (low < 0)
        low += 4294967296.0;
    return static_cast<std::uint32_t>(low);
}

std::uint32_t ChapterStartMilliseconds(std::uint64_t nanoseconds)
{
    return static_cast<std::uint32_t>(nanoseconds / 1000000);
}
