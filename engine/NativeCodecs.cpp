#include "NativeCodecs.h"

#include <array>

namespace
{

struct TNativeRow
{
    QStringView Id;
    TNativeFormat Format;
};

// mkvextract writes these as text files of their own; the old S_ASS and S_SSA are
// the same formats.
constexpr std::array NativeRows{
    TNativeRow{u"S_TEXT/UTF8", TNativeFormat::Srt},     TNativeRow{u"S_TEXT/ASS", TNativeFormat::Ass},
    TNativeRow{u"S_TEXT/SSA", TNativeFormat::Ass},      TNativeRow{u"S_ASS", TNativeFormat::Ass},
    TNativeRow{u"S_SSA", TNativeFormat::Ass},           TNativeRow{u"S_TEXT/WEBVTT", TNativeFormat::WebVtt},
};

} // namespace

TNativeFormat NativeFormatOf(const QString& codecId)
{
    for (const TNativeRow& row : NativeRows)
        if (codecId == row.Id)
            return row.Format;
    return TNativeFormat::None;
}
