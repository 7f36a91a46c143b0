#include "TrackNodes.h"

#include "CodecNames.h"
#include "LanguageNames.h"
#include "NumberText.h"
#include "StreamEntries.h"
#include "TrackFlags.h"

namespace
{

// A child of the track's node, of the same track.
void Add(TInfoNode& node, TNodeKind kind, const QString& text)
{
    node.Children.push_back({text, {}, kind, node.Stream});
}

void AddVideoNodes(TInfoNode& node, const TTrackInfo& track)
{
    // The tree has always shown the low 32 bits of the value.
    if (const auto defaultDuration = static_cast<std::uint32_t>(track.DefaultDuration); defaultDuration != 0)
        Add(node, TNodeKind::FrameRate, "FrameRate : " + FrameRateText(defaultDuration));
    Add(node, TNodeKind::PixelWidth, "Pixel Width : " + QString::number(track.PixelWidth));
    Add(node, TNodeKind::PixelHeight, "Pixel Height :" + QString::number(track.PixelHeight));
    if (track.DisplayWidth != track.PixelWidth || track.DisplayHeight != track.PixelHeight) {
        Add(node, TNodeKind::DisplayWidth, "Display Width : " + QString::number(track.DisplayWidth));
        Add(node, TNodeKind::DisplayHeight, "Display Height : " + QString::number(track.DisplayHeight));
    }
}

void AddAudioNodes(TInfoNode& node, const TTrackInfo& track)
{
    Add(node, TNodeKind::SamplingFrequency, "Sampling Frequency : " + GeneralNumberText(track.SamplingFrequency));
    if (track.OutputSamplingFrequency != track.SamplingFrequency)
        Add(node, TNodeKind::OutputSamplingFrequency,
            "Output Sampling Frequency : " + GeneralNumberText(track.OutputSamplingFrequency));
    Add(node, TNodeKind::Channels, "Channels : " + QString::number(track.Channels));
    if (track.BitDepth != 0)
        Add(node, TNodeKind::BitDepth, "Bit Depth : " + QString::number(track.BitDepth));
}

// The words of the flags that the track shows ("Default, Disabled").
QString FlagsText(const TTrackFlags& flags)
{
    QStringList words;
    for (const TTrackFlagRow& flag : TrackFlagRows)
        if (FlagMember(flags, flag.Flag) == flag.ShownWhen)
            words.append(QString::fromLatin1(flag.TreeWord));
    return words.join(QStringLiteral(", "));
}

} // namespace

TInfoNode TrackNode(const TTrackInfo& track, int index, const TCodecNames& codecNames)
{
    TInfoNode node{QString("Track %1 [%2]").arg(track.Number).arg(track.TypeName), {}, TNodeKind::Track, index,
                   track.Type};
    Add(node, TNodeKind::Codec, "Codec : " + track.CodecName);
    if (!track.FourCC.isNull())
        Add(node, TNodeKind::FourCC, "Fourcc : " + codecNames.CodecFriendlyName(track.FourCC));
    if (track.FormatTag >= 0)
        Add(node, TNodeKind::FormatTag,
            "wFormatTag : " + codecNames.CodecFriendlyName(QString::number(track.FormatTag)));
    Add(node, TNodeKind::Name, "Name : " + track.Name);
    if (!track.Language.isEmpty())
        Add(node, TNodeKind::Language,
            "Language : " + LanguageName(track.Language.toStdString()) + " (" + track.Language + ")");
    if (!track.LanguageBcp47.isEmpty())
        Add(node, TNodeKind::LanguageBcp47, "Language BCP 47 : " + track.LanguageBcp47);
    if (const QString flags = FlagsText(track.Flags); !flags.isEmpty())
        Add(node, TNodeKind::Flags, "Flags : " + flags);
    if (track.Type == TrackType::Video)
        AddVideoNodes(node, track);
    else if (track.Type == TrackType::Audio)
        AddAudioNodes(node, track);
    return node;
}

QString TrackItemText(const TTrackInfo& track)
{
    return QString("Track %1 : %2 %3").arg(track.Number).arg(track.TypeName, track.CodecName);
}
