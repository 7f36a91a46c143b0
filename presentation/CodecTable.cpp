/*
 * Holds the fixed list of Matroska codec IDs and answers questions about them: shown name, file
 * extensions, and whether mkvextract can write the track. The extension and extraction questions
 * go through FindCodec, which takes an exact row first and the longest matching prefix otherwise,
 * with case counting. The name lookup walks the rows by itself, because it ignores case and
 * accepts no prefixes. The rows are compile-time constants made of views into string literals, so
 * nothing has to be set up before a call and pointers to rows stay valid while the program runs.
 */
#include "CodecTable.h"

#include <array>

namespace
{

constexpr bool Tool = true; // mkvextract writes it
constexpr bool NoTool = false;

// A row that answers its own ID and no longer one. Leaving out extra gives an empty extension,
// which means no second file.
constexpr TCodecRow Codec(QStringView id, QStringView name, QStringView extension, bool toolWrites,
                          TExtraFile extra = {})
{
    // The values follow the member order of TCodecRow. Name and extension have the same type, so
    // swapping them would compile without complaint.
    return {id, false, name, extension, toolWrites, extra};
}

// A row that also answers the IDs beginning with it.
constexpr TCodecRow Prefix(QStringView id, QStringView name, QStringView extension, bool toolWrites)
{
    // Takes no extra file, so an ID answered through a prefix never gets one from ExtraExtensions.
    return {id, true, name, extension, toolWrites, {}};
}

// What mkvextract does was found by running versions 74 and 92 (they agree): a codec
// it cannot write makes it answer "Extraction of track ID n with the CodecID '...' is
// not supported". The names the first built-in list gave stay as they were, tab
// characters included.
constexpr std::array Rows{
    // Video
    Codec(u"V_MPEG1", u"MPEG 1", u"mpg", Tool),
    Codec(u"V_MPEG2", u"MPEG 2", u"mpg", Tool),
    Prefix(u"V_MPEG4/ISO/", {}, u"m4v", NoTool),
    Codec(u"V_MPEG4/ISO/AP", u"MPEG4 ISO Advanced Profile", u"m4v", NoTool),
    Codec(u"V_MPEG4/ISO/ASP", u"MPEG4 ISO Advanced Simple Profile", u"m4v", NoTool),
    Codec(u"V_MPEG4/ISO/SP", u"MPEG4 ISO Simple Profile", u"m4v", NoTool),
    Codec(u"V_MPEG4/ISO/AVC", u"MPEG4 ISO Advanced Video Coding (H.264)", u"h264", Tool),
    Codec(u"V_MPEG4/MS/V3", u"Microsoft MPEG4 V3", {}, NoTool),
    Codec(u"V_MPEGH/ISO/HEVC", u"High Efficiency Video Coding (H.265)", u"h265", Tool),
    Codec(u"V_MPEGI/ISO/VVC", u"Versatile Video Coding (H.266)", {}, NoTool),
    Codec(u"V_AV1", u"AOMedia Video 1 (AV1)", u"ivf", Tool),
    Codec(u"V_VP8", u"VP8", u"ivf", Tool),
    Codec(u"V_VP9", u"VP9", u"ivf", Tool),
    Codec(u"V_THEORA", u"Theora", u"ogg", Tool),
    Codec(u"V_DIRAC", u"Dirac", {}, NoTool),
    Codec(u"V_FFV1", u"FFV1 lossless video", {}, NoTool),
    Codec(u"V_PRORES", u"Apple ProRes", {}, NoTool),
    Codec(u"V_MJPEG", u"Motion JPEG", {}, NoTool),
    Codec(u"V_MS/VFW/FOURCC", u"Microsoft VFW compatibility mode", u"avi", Tool),
    Codec(u"V_QUICKTIME", u"QuickTime", {}, NoTool),
    Prefix(u"V_REAL", {}, u"rmvb", NoTool),
    Prefix(u"V_REAL/", {}, u"rmvb", Tool),
    Codec(u"V_REAL/RV10", u"RealVideo 5", u"rmvb", Tool),
    Codec(u"V_REAL/RV20", u"RealVideo G2\t", u"rmvb", Tool),
    Codec(u"V_REAL/RV30", u"RealVideo 8", u"rmvb", Tool),
    Codec(u"V_REAL/RV40", u"RealVideo 9/10", u"rmvb", Tool),
    Codec(u"V_UNCOMPRESSED", u"Uncompressed video", {}, NoTool),

    // Audio
    Prefix(u"A_AAC", u"Advanced Audio Coding (AAC)", u"aac", Tool),
    Codec(u"A_AAC/MPEG2/LC/SBR", u"AAC Low Complexity with Spectral Band Replication", u"aac", Tool),
    Codec(u"A_AAC/MPEG2/LC", u"AAC Low Complexity", u"aac", Tool),
    Codec(u"A_AAC/MPEG2/MAIN/SBR", u"AAC MPEG2 Main Profile with Spectral Band Replication", u"aac", Tool),
    Codec(u"A_AAC/MPEG2/MAIN", u"AAC MPEG2 Main Profile", u"aac", Tool),
    Codec(u"A_AAC/MPEG2/SSR/SBR", u"AAC Scalable Sampling Rate with Spectral Band Replication", u"aac", Tool),
    Codec(u"A_AAC/MPEG2/SSR", u"AAC Scalable Sampling Rate", u"aac", Tool),
    Codec(u"A_AAC/MPEG4/LC/SBR", u"AAC HE (High Efficiency) Low Complexity with Spectral Band Replication", u"aac", Tool),
    Codec(u"A_AAC/MPEG4/LC", u"AAC Low Complexity", u"aac", Tool),
    Codec(u"A_AAC/MPEG4/LTP", u"AAC Long Term Prediction", u"aac", Tool),
    Codec(u"A_AAC/MPEG4/LTP/SBR", u"AAC Long Term Prediction with Spectral Band Replication", u"aac", Tool),
    Codec(u"A_AAC/MPEG4/MAIN/SBR", u"AAC MPEG4 Main Profile with Spectral Band Replication", u"aac", Tool),
    Codec(u"A_AAC/MPEG4/MAIN", u"AAC MPEG4 Main Profile", u"aac", Tool),
    Codec(u"A_AAC/MPEG4/SSR", u"AAC Scalable Sampling Rate", u"aac", Tool),
    Codec(u"A_AAC/MPEG4/SSR/SBR", u"AAC\tScalable Sampling Rate with Spectral Band Replication", u"aac", Tool),
    Codec(u"A_AC3", u"Dolby AC3", u"ac3", Tool),
    Prefix(u"A_AC3/", {}, u"ac3", NoTool),
    Codec(u"A_AC3/BSID10", u"Dolby AC3", u"ac3", NoTool),
    Codec(u"A_AC3/BSID9", u"Dolby AC3", u"ac3", NoTool),
    Codec(u"A_EAC3", u"Dolby Digital Plus (E-AC-3)", u"eac3", Tool),
    Codec(u"A_TRUEHD", u"Dolby TrueHD", u"thd", Tool),
    Codec(u"A_MLP", u"Meridian Lossless Packing (MLP)", u"mlp", Tool),
    Codec(u"A_DTS", u"Dolby DTS", u"dts", Tool),
    Prefix(u"A_DTS/", {}, u"dts", NoTool),
    Codec(u"A_DTS/EXPRESS", u"DTS Express", u"dts", NoTool),
    Codec(u"A_DTS/LOSSLESS", u"DTS Lossless", u"dts", NoTool),
    Codec(u"A_FLAC", u"FLAC (Free Lossless Audio Codec)", u"flac", Tool),
    Codec(u"A_ALAC", u"Apple Lossless Audio Codec (ALAC)", u"caf", Tool),
    Codec(u"A_OPUS", u"Opus", u"opus", Tool),
    Codec(u"A_VORBIS", u"Vorbis", u"ogg", Tool),
    Codec(u"A_MPC", u"MPC (musepack) SV8", {}, NoTool),
    Codec(u"A_MPEG/L1", u"MPEG Audio 1, 2 Layer I", u"mpa", Tool),
    Codec(u"A_MPEG/L2", u"MPEG Audio 1, 2 Layer II", u"mp2", Tool),
    Codec(u"A_MPEG/L3", u"MPEG Audio 1, 2, 2.5 Layer III", u"mp3", Tool),
    Codec(u"A_MS/ACM", u"Microsoft ACM compatibility mode", {}, NoTool),
    Prefix(u"A_PCM/", {}, u"wav", NoTool),
    Codec(u"A_PCM/FLOAT/IEEE", u"Floating Point IEEE compatible", u"wav", NoTool),
    Codec(u"A_PCM/INT/BIG", u"PCM Integer Big Endian", u"wav", Tool),
    Codec(u"A_PCM/INT/LIT", u"PCM Integer Little Endian", u"wav", Tool),
    Prefix(u"A_QUICKTIME", u"QuickTime audio", u"qdm", NoTool),
    Prefix(u"A_REAL", {}, u"ra", NoTool),
    Prefix(u"A_REAL/", {}, u"ra", Tool),
    Codec(u"A_REAL/14_4", u"Real Audio 1", u"ra", Tool),
    Codec(u"A_REAL/28_8", u"Real Audio 2", u"ra", Tool),
    Codec(u"A_REAL/ATRC", u"Sony Atrac3 Codec", u"ra", Tool),
    Codec(u"A_REAL/COOK", u"Real Audio Cook", u"ra", Tool),
    Codec(u"A_REAL/RALF", u"Real Audio Lossless", u"ra", Tool),
    Codec(u"A_REAL/SIPR", u"Sipro Voice Codec", u"ra", Tool),
    Codec(u"A_TTA1", u"The True Audio", u"tta", Tool),
    Codec(u"A_WAVPACK4", u"WavPack", u"wv", Tool, {u"wvc", true}),

    // Subtitles
    Codec(u"S_TEXT/UTF8", u"UTF-8 Plain Text", u"srt", Tool),
    Codec(u"S_TEXT/ASCII", u"ASCII Plain Text", u"srt", Tool),
    Codec(u"S_TEXT/SSA", u"SubStation Alpha", u"ssa", Tool),
    Codec(u"S_TEXT/ASS", u"Advanced SubStation Alpha", u"ass", Tool),
    Codec(u"S_SSA", u"Old CodecID for S_TEXT/SSA (DEPRECATED)", u"ssa", Tool),
    Codec(u"S_ASS", u"Old CodecID for S_TEXT/ASS (DEPRECATED)", u"ass", Tool),
    Codec(u"S_TEXT/WEBVTT", u"Web Video Text Tracks (WebVTT)", u"vtt", Tool),
    Codec(u"S_TEXT/USF", u"Universal Subtitle Format", u"usf", Tool),
    Codec(u"S_USF", u"Old CodecID for S_TEXT/USF (DEPRECATED)", u"usf", NoTool),
    Codec(u"S_TEXT", u"Ansi Plain Text (DEPRECATED)", {}, NoTool),
    Codec(u"S_VOBSUB", u"VobSub subtitles", u"idx", Tool, {u"sub", false}),
    Codec(u"S_HDMV/PGS", u"HDMV presentation graphics subtitles (PGS)", u"sup", Tool),
    // A format of MKVToolNix's own, which mkvmerge reads back.
    Codec(u"S_HDMV/TEXTST", u"HDMV text subtitles (TextST)", u"textst", Tool),
    Codec(u"S_KATE", u"Kate", u"ogg", Tool),
    Codec(u"S_DVBSUB", u"DVB subtitles", {}, NoTool),
    Codec(u"S_ARIBSUB", u"ARIB STD-B24 subtitles", {}, NoTool),
};

} // namespace

// The span refers to the static rows, so callers may keep it; the order is that of the list above:
// video, audio, subtitles.
std::span<const TCodecRow> CodecTable()
{
    return Rows;
}

const TCodecRow* FindCodec(QStringView codecId)
{
    // Holds the best prefix row so far while the search goes on, as a row for the exact ID may
    // still follow. For "A_AC3/BSID10" the prefix "A_AC3/" is noted first, then the exact row is
    // returned instead.
    const TCodecRow* longestPrefix = nullptr;
    for (const TCodecRow& row : Rows) {
        // Also catches a prefix row whose Id is the whole codec ID, such as "A_AAC".
        if (row.Id == codecId)
            return &row;
        // Length decides, not position, so prefix rows may stand in any order. "V_REAL/RV50"
        // matches both "V_REAL" and "V_REAL/"; the longer wins, and with it the answer that
        // mkvextract writes the track. The null test must come before the length is compared, for
        // the first match.
        if (row.Prefix && codecId.startsWith(row.Id)
            && (longestPrefix == nullptr || row.Id.size() > longestPrefix->Id.size()))
            longestPrefix = &row;
    }
    // Still nullptr when nothing matched, an empty ID included; callers must test for it.
    return longestPrefix;
}

// Does not use FindCodec, so the two can disagree: "v_vp9" gets the name "VP9" here but has no row
// there, while an unlisted "A_AAC/..." ID is answered there by the "A_AAC" prefix and gets no name
// here. TCodecNames::CodecFriendlyName then shows the ID alone.
QString BuiltInCodecName(QStringView codecId)
{
    // Rows without a name are passed over, so a bare prefix such as "V_REAL/" yields the empty
    // string.
    for (const TCodecRow& row : Rows)
        if (!row.Name.isEmpty() && row.Id.compare(codecId, Qt::CaseInsensitive) == 0)
            return row.Name.toString();
    return {};
}

QString CodecExtension(QStringView codecId)
{
    const TCodecRow* row = FindCodec(codecId);
    // Two cases end in "bin": an ID without a row, and a row without an extension, such as
    // "V_DIRAC". An extension does not mean that mkvextract writes the track: "V_MPEG4/ISO/SP"
    // gives "m4v" although its row says NoTool, so ask ToolExtractsCodec for that.
    return row != nullptr && !row->Extension.isEmpty() ? row->Extension.toString() : QStringLiteral("bin");
}

bool ToolExtractsCodec(QStringView codecId)
{
    const TCodecRow* row = FindCodec(codecId);
    // An unknown ID counts as not extractable, which matters because one such track makes
    // mkvextract refuse the whole call. A longer ID can differ from its base: "A_DTS" gives true,
    // "A_DTS/EXPRESS" false.
    return row != nullptr && row->ToolWrites;
}

// hasBlockAdditions stands for a MaxBlockAdditionID above 0 and has to come from the caller, as
// the codec ID alone cannot tell it.
QStringList ExtraExtensions(QStringView codecId, bool hasBlockAdditions)
{
    const TCodecRow* row = FindCodec(codecId);
    // Three cases give no extra file: no row, a row without one, and a file tied to block
    // additions when the track has none. "S_VOBSUB" yields "sub" whatever the flag says;
    // "A_WAVPACK4" yields "wvc" with the flag set and an empty list without it.
    if (row == nullptr || row->Extra.Extension.isEmpty() || (row->Extra.OnlyWithBlockAdditions && !hasBlockAdditions))
        return {};
    // A row has room for one extra file, so the list has at most one entry.
    return {row->Extra.Extension.toString()};
}
