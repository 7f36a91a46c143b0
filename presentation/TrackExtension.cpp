/*
 * Chooses a track's file extension in two steps: the extension table searched with the codec's
 * name, then a list of codec ID prefixes.
 */
#include "TrackExtension.h"

#include "OutputExtension.h"

#include <array>

namespace
{

struct TCodecFormat
{
    QStringView CodecPrefix;
    QStringView Extension;
};

// What mkvextract writes for codecs that the extension table leaves out.
constexpr std::array CodecFormats{
    TCodecFormat{u"V_MPEGH/ISO/HEVC", u"h265"},
    TCodecFormat{u"V_MPEG4/ISO/", u"m4v"},
    TCodecFormat{u"V_VP8", u"ivf"},
    TCodecFormat{u"V_VP9", u"ivf"},
    TCodecFormat{u"V_AV1", u"ivf"},
    TCodecFormat{u"A_OPUS", u"opus"},
    TCodecFormat{u"A_EAC3", u"eac3"},
    TCodecFormat{u"A_TRUEHD", u"thd"},
    TCodecFormat{u"A_MLP", u"mlp"},
    TCodecFormat{u"A_ALAC", u"caf"},
    TCodecFormat{u"A_PCM/", u"wav"},
    TCodecFormat{u"S_TEXT/WEBVTT", u"vtt"},
    TCodecFormat{u"S_TEXT/ASCII", u"srt"},
    TCodecFormat{u"S_SSA", u"ssa"},
    TCodecFormat{u"S_ASS", u"ass"},
    TCodecFormat{u"S_HDMV/PGS", u"sup"},
    TCodecFormat{u"S_KATE", u"ogg"},
};

} // namespace

QString TrackExtension(const QString& codecId, const QString& codecName)
{
    // The table's rows for other kinds of items name no file format.
    const QString extension = OutputExtension(codecName);
    // The table goes first, so "V_MPEG4/ISO/AVC" in the name gives "h264" before the broader
    // prefix "V_MPEG4/ISO/" could give "m4v".
    if (!extension.isEmpty() && extension != u"att" && extension != u"Chapters" && extension != u"Tags")
        return extension;
    // The first matching prefix wins, unlike in the table, so a longer prefix would have to stand
    // before a shorter one that it begins with. "A_PCM/FLOAT/IEEE" gets "wav" here.
    for (const TCodecFormat& format : CodecFormats)
        if (codecId.startsWith(format.CodecPrefix))
            return format.Extension.toString();
    return QStringLiteral("bin");
}
