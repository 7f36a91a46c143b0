#include "TrackNodes.h"

#include "CodecNames.h"
#include "Formatting.h"
#include "LanguageNames.h"
#include "MatroskaModel.h"
#include "NumberText.h"

namespace
{

constexpr std::uint8_t VideoTrack = 1;
constexpr std::uint8_t AudioTrack = 2;

QString Latin1(const std::string& bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void Add(TInfoNode& parent, const QString& text)
{
    parent.Children.push_back({text, {}});
}

void AddVideoNodes(TInfoNode& node, const TMatroskaTrackEntry& track)
{
    if (track.DefaultDuration != 0)
        Add(node, "FrameRate : " + FrameRateText(track.DefaultDuration));
    Add(node, "Pixel Width : " + QString::number(track.PixelWidth));
    Add(node, "Pixel Height :" + QString::number(track.PixelHeight));
    if (track.DisplayWidth != track.PixelWidth || track.DisplayHeight != track.PixelHeight) {
        Add(node, "Display Width : " + QString::number(track.DisplayWidth));
        Add(node, "Display Height : " + QString::number(track.DisplayHeight));
    }
}

void AddAudioNodes(TInfoNode& node, const TMatroskaTrackEntry& track)
{
    Add(node, "Sampling Frequency : " + GeneralNumberText(track.SamplingFrequency));
    if (track.OutputSamplingFrequency != track.SamplingFrequency)
        Add(node, "Output Sampling Frequency : " + GeneralNumberText(track.OutputSamplingFrequency));
    Add(node, "Channels : " + QString::number(track.Channels));
    if (track.BitDepth != 0)
        Add(node, "Bit Depth : " + QString::number(track.BitDepth));
}

} // namespace

TInfoNode TrackNode(const TMatroskaTrackEntry& track, int number, const TCodecNames& codecNames)
{
    TInfoNode node{QString("Track %1 [%2]").arg(number).arg(TrackTypeName(track.TrackType)), {}};
    Add(node, "Codec : " + codecNames.CodecFriendlyName(Latin1(track.CodecID)));
    if (IsVfwTrack(&track))
        Add(node, "Fourcc : " + codecNames.CodecFriendlyName(Latin1(track.FourCC)));
    if (IsAcmTrack(&track))
        Add(node, "wFormatTag : " + codecNames.CodecFriendlyName(QString::number(track.wFormatTag)));
    Add(node, "Name : " + Utf8ToText(track.Name));
    if (!track.Language.empty())
        Add(node, "Language : " + LanguageName(track.Language) + " (" + Latin1(track.Language) + ")");
    if (track.TrackType == VideoTrack)
        AddVideoNodes(node, track);
    else if (track.TrackType == AudioTrack)
        AddAudioNodes(node, track);
    return node;
}

QString TrackItemText(const TMatroskaTrackEntry& track, int number, const TCodecNames& codecNames)
{
    return QString("Track %1 : %2 %3")
        .arg(number)
        .arg(TrackTypeName(track.TrackType), codecNames.CodecFriendlyName(Latin1(track.CodecID)));
}
