#include "TrackNodes.h"

#include "CodecNames.h"
#include "LanguageNames.h"
#include "NumberText.h"
#include "StreamEntries.h"
#include "TrackFlags.h"

namespace
{

void Add(TInfoNode& parent, const QString& text)
{
    parent.Children.push_back({text, {}});
}

void AddVideoNodes(TInfoNode& node, const TTrackInfo& track)
{
    // The file's value has 32 bits; the tree has always shown those.
    if (const auto defaultDuration = static_cast<std::uint32_t>(track.DefaultDuration); defaultDuration != 0)
        Add(node, "FrameRate : " + FrameRateText(defaultDuration));
    Add(node, "Pixel Width : " + QString::number(track.PixelWidth));
    Add(node, "Pixel Height :" + QString::number(track.PixelHeight));
    if (track.DisplayWidth != track.PixelWidth || track.DisplayHeight != track.PixelHeight) {
        Add(node, "Display Width : " + QString::number(track.DisplayWidth));
        Add(node, "Display Height : " + QString::number(track.DisplayHeight));
    }
}

void AddAudioNodes(TInfoNode& node, const TTrackInfo& track)
{
    Add(node, "Sampling Frequency : " + GeneralNumberText(track.SamplingFrequency));
    if (track.OutputSamplingFrequency != track.SamplingFrequency)
        Add(node, "Output Sampling Frequency : " + GeneralNumberText(track.OutputSamplingFrequency));
    Add(node, "Channels : " + QString::number(track.Channels));
    if (track.BitDepth != 0)
        Add(node, "Bit Depth : " + QString::number(track.BitDepth));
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

TInfoNode TrackNode(const TTrackInfo& track, const TCodecNames& codecNames)
{
    TInfoNode node{QString("Track %1 [%2]").arg(track.Number).arg(track.TypeName), {}};
    Add(node, "Codec : " + track.CodecName);
    if (!track.FourCC.isNull())
        Add(node, "Fourcc : " + codecNames.CodecFriendlyName(track.FourCC));
    if (track.FormatTag >= 0)
        Add(node, "wFormatTag : " + codecNames.CodecFriendlyName(QString::number(track.FormatTag)));
    Add(node, "Name : " + track.Name);
    if (!track.Language.isEmpty())
        Add(node, "Language : " + LanguageName(track.Language.toStdString()) + " (" + track.Language + ")");
    if (!track.LanguageBcp47.isEmpty())
        Add(node, "Language BCP 47 : " + track.LanguageBcp47);
    if (const QString flags = FlagsText(track.Flags); !flags.isEmpty())
        Add(node, "Flags : " + flags);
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
