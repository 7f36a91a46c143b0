#include "ToolCodecs.h"

#include <algorithm>
#include <array>

namespace
{

struct TCodecRow
{
    QStringView Id;
    bool Prefix = false; // every ID that begins with it
};

// The codecs mkvextract writes to a file of their own (checked with version 74: any
// other codec ID makes it answer "Extraction of track ID n with the CodecID '...' is
// not supported" and end with exit code 2).
constexpr std::array CodecRows{
    TCodecRow{u"A_AAC", true},       TCodecRow{u"A_AC3"},          TCodecRow{u"A_ALAC"},
    TCodecRow{u"A_DTS"},             TCodecRow{u"A_EAC3"},         TCodecRow{u"A_FLAC"},
    TCodecRow{u"A_MLP"},             TCodecRow{u"A_MPEG/L1"},      TCodecRow{u"A_MPEG/L2"},
    TCodecRow{u"A_MPEG/L3"},         TCodecRow{u"A_OPUS"},         TCodecRow{u"A_PCM/INT/BIG"},
    TCodecRow{u"A_PCM/INT/LIT"},     TCodecRow{u"A_REAL/", true},   TCodecRow{u"A_TRUEHD"},
    TCodecRow{u"A_TTA1"},            TCodecRow{u"A_VORBIS"},       TCodecRow{u"A_WAVPACK4"},
    TCodecRow{u"S_ASS"},             TCodecRow{u"S_HDMV/PGS"},     TCodecRow{u"S_HDMV/TEXTST"},
    TCodecRow{u"S_KATE"},            TCodecRow{u"S_SSA"},          TCodecRow{u"S_TEXT/ASCII"},
    TCodecRow{u"S_TEXT/ASS"},        TCodecRow{u"S_TEXT/SSA"},     TCodecRow{u"S_TEXT/USF"},
    TCodecRow{u"S_TEXT/UTF8"},       TCodecRow{u"S_TEXT/WEBVTT"},  TCodecRow{u"S_VOBSUB"},
    TCodecRow{u"V_AV1"},             TCodecRow{u"V_MPEG1"},        TCodecRow{u"V_MPEG2"},
    TCodecRow{u"V_MPEG4/ISO/AVC"},   TCodecRow{u"V_MPEGH/ISO/HEVC"}, TCodecRow{u"V_MS/VFW/FOURCC"},
    TCodecRow{u"V_REAL/", true},      TCodecRow{u"V_THEORA"},       TCodecRow{u"V_VP8"},
    TCodecRow{u"V_VP9"},
};

} // namespace

bool ToolExtractsCodec(const QString& codecId)
{
    return std::any_of(CodecRows.begin(), CodecRows.end(), [&](const TCodecRow& row) {
        return row.Prefix ? codecId.startsWith(row.Id) : codecId == row.Id;
    });
}
