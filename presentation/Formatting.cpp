#include "Formatting.h"

#include "TrackTypes.h"

#include <QCoreApplication>

#include <chrono>

QString TrackTypeName(std::uint8_t trackType)
{
    const TTrackTypeRow* row = FindTrackType(trackType & 0x7F);
    return row && *row->TreeWord ? QCoreApplication::translate("TrackType", row->TreeWord) : QString();
}

QString DateToText(std::int64_t nanoseconds)
{
    using namespace std::chrono;
    using TTicks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Whole 100 ns ticks first (toward zero), then down to the millisecond on the
    // calendar (floor), so an instant before 2001 keeps its own fields. In
    // milliseconds the whole signed range stays far from overflowing.
    const TTicks ticks{nanoseconds / 100};
    const sys_time<milliseconds> instant = sys_days{2001y / January / 1} + floor<milliseconds>(ticks);
    const sys_days day = floor<days>(instant);
    const year_month_day date{day};
    const hh_mm_ss time{instant - day};
    return QString::asprintf("%d-%2.2u-%2.2u %2.2d:%2.2d:%2.2d.%3.3d", int(date.year()), unsigned(date.month()),
                             unsigned(date.day()), int(time.hours().count()), int(time.minutes().count()),
                             int(time.seconds().count()), int(time.subseconds().count()));
}

QString TimeToText(std::uint32_t milliseconds)
{
    const std::uint32_t s = milliseconds / 1000;
    return QString::asprintf("%2.2u:%2.2u:%2.2u.%3.3u", s / 3600, s % 3600 / 60, s % 60, milliseconds % 1000);
}

QString SizeToText(std::int64_t bytes, const QLocale& locale)
{
    if (bytes < 0) {
        // A damaged record's size: the text's first form, the number as it stands.
        return QCoreApplication::translate("Size", "%n bytes", nullptr, -1)
            .replace(QStringLiteral("%n"), QString::number(bytes));
    }
    if (bytes < 1024)
        //: A file's size below one kilobyte. English says "bytes" even for one.
        return QCoreApplication::translate("Size", "%n bytes", nullptr, int(bytes));
    // The threshold is tested on the integer: 1048575 bytes is "1024.00 KB".
    double value = bytes / 1024.0;
    //: The unit of a size in kilobytes (1024 bytes), after the number.
    QString unit = QCoreApplication::translate("Size", "KB");
    if (bytes >= 1024 * 1024) {
        value /= 1024;
        unit = QCoreApplication::translate("Size", "MB");
    }
    if (bytes >= 1024 * 1024 * 1024) {
        value /= 1024;
        unit = QCoreApplication::translate("Size", "GB");
    }
    // Not QLocale::toString: that would insert thousands separators.
    return QString::number(value, 'f', 2).replace(u'.', locale.decimalPoint()) + u' ' + unit;
}

namespace
{

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

void AppendCodePoint(QString& text, char32_t codePoint)
{
    if (codePoint > 0x10FFFF)
        text += QChar(QChar::ReplacementCharacter);
    else if (QChar::requiresSurrogates(codePoint))
        text.append(QChar(QChar::highSurrogate(codePoint))).append(QChar(QChar::lowSurrogate(codePoint)));
    else
        text += QChar(char16_t(codePoint));
}

} // namespace

QString Utf8ToText(std::string_view bytes)
{
    QString text;
    text.reserve(qsizetype(bytes.size()));
    std::size_t at = 0;
    // Shifts the next byte's six bits into payload; false (decoding stops) when the
    // string has ended or that byte is no continuation byte.
    const auto takeContinuation = [&](char32_t& payload) {
        if (at >= bytes.size() || !IsContinuation(bytes[at]))
            return false;
        payload = payload << 6 | (bytes[at++] & 0x3F);
        return true;
    };
    while (at < bytes.size()) {
        const unsigned char lead = bytes[at++];
        if (lead < 0x80) {
            text += QChar(char16_t(lead));
            continue;
        }
        char32_t payload;
        if (lead >= 0xF0 && lead <= 0xF7) {
            payload = lead & 0x07;
            if (!takeContinuation(payload) || !takeContinuation(payload) || !takeContinuation(payload))
                break;
            AppendCodePoint(text, payload);
            continue;
        }
        // Any other byte, stray continuation bytes included, leads a two- or three-byte
        // form; overlong forms are let through, the character is kept to 16 bits.
        payload = lead & 0x1F;
        if ((lead & 0x20) && !takeContinuation(payload))
            break;
        if (!takeContinuation(payload))
            break;
        text += QChar(char16_t(payload));
    }
    return text;
}
