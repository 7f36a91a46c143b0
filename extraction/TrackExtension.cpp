/*
 * Picks a track's file extension from its item text: first by the shared extension table, then by
 * matching the codec ID at the text's end against a local list of prefixes, and "bin" when neither
 * knows the codec.
 */
#include "TrackExtension.h"

#include "OutputExtension.h"

#include <array>

namespace
{

// One row of the list. The prefix can cover a codec family, so A_PCM/ also takes A_PCM/INT/LIT.
// The views point at string literals, which live as long as the program.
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

// A track item ends with its codec ID, alone or in parentheses after the friendly name.
QString CodecIdOfItem(const QString& itemText)
{
    QString id = itemText.mid(itemText.lastIndexOf(u' ') + 1);
    if (id.startsWith(u'(') && id.endsWith(u')'))
        id = id.mid(1, id.size() - 2);
    return id;
}

} // namespace

QString TrackExtension(const QString& itemText)
{
    const QString extension = OutputExtension(itemText);
    // "Tags" is no track format, but ItemKind counts such an item as a track, so the codec list
    // decides.
    if (!extension.isEmpty() && extension != u"Tags")
        return extension;
    const QString codecId = CodecIdOfItem(itemText);
    // No prefix in the list begins with another, so the order of the rows does not matter.
    for (const TCodecFormat& format : CodecFormats)
        if (codecId.startsWith(format.CodecPrefix))
            return format.Extension.toString();
    return QStringLiteral("bin");
}
