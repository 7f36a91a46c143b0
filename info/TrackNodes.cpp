#include "TrackNodes.h"

#include "CodecNames.h"
#include "LanguageNames.h"
#include "NumberText.h"
#include "StreamEntries.h"
#include "TrackFlags.h"

#include <QCoreApplication>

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
        Add(node, TNodeKind::FrameRate,
            QCoreApplication::translate("InfoTree", "FrameRate : %1").arg(FrameRateText(defaultDuration)));
    Add(node, TNodeKind::PixelWidth, QCoreApplication::translate("InfoTree", "Pixel Width : %1").arg(track.PixelWidth));
    //: English has always shown no space after this colon.
    Add(node, TNodeKind::PixelHeight,
        QCoreApplication::translate("InfoTree", "Pixel Height :%1").arg(track.PixelHeight));
    if (track.DisplayWidth != track.PixelWidth || track.DisplayHeight != track.PixelHeight) {
        Add(node, TNodeKind::DisplayWidth,
            QCoreApplication::translate("InfoTree", "Display Width : %1").arg(track.DisplayWidth));
        Add(node, TNodeKind::DisplayHeight,
            QCoreApplication::translate("InfoTree", "Display Height : %1").arg(track.DisplayHeight));
    }
}

void AddAudioNodes(TInfoNode& node, const TTrackInfo& track)
{
    Add(node, TNodeKind::SamplingFrequency,
        QCoreApplication::translate("InfoTree", "Sampling Frequency : %1")
            .arg(GeneralNumberText(track.SamplingFrequency)));
    if (track.OutputSamplingFrequency != track.SamplingFrequency)
        Add(node, TNodeKind::OutputSamplingFrequency,
            QCoreApplication::translate("InfoTree", "Output Sampling Frequency : %1")
                .arg(GeneralNumberText(track.OutputSamplingFrequency)));
    Add(node, TNodeKind::Channels, QCoreApplication::translate("InfoTree", "Channels : %1").arg(track.Channels));
    if (track.BitDepth != 0)
        Add(node, TNodeKind::BitDepth, QCoreApplication::translate("InfoTree", "Bit Depth : %1").arg(track.BitDepth));
}

// The words of the flags that the track shows ("Default, Disabled").
QString FlagsText(const TTrackFlags& flags)
{
    QStringList words;
    for (const TTrackFlagRow& flag : TrackFlagRows)
        if (FlagMember(flags, flag.Flag) == flag.ShownWhen)
            words.append(QCoreApplication::translate("TrackFlag", flag.TreeWord));
    return words.join(QStringLiteral(", "));
}

} // namespace

TInfoNode TrackNode(const TTrackInfo& track, int index, const TCodecNames& codecNames)
{
    //: A track's node: %1 its number, %2 its type ("Video").
    TInfoNode node{
        QCoreApplication::translate("InfoTree", "Track %1 [%2]").arg(QString::number(track.Number), track.TypeName),
        {},
        TNodeKind::Track,
        index,
        track.Type};
    // First, so that the lines after it, empty or odd, are read with it in mind.
    if (!track.MissingElements.isEmpty())
        Add(node, TNodeKind::Damage, DamagedTrackText(track));
    Add(node, TNodeKind::Codec, QCoreApplication::translate("InfoTree", "Codec : %1").arg(track.CodecName));
    if (!track.FourCC.isNull())
        Add(node, TNodeKind::FourCC,
            QCoreApplication::translate("InfoTree", "Fourcc : %1").arg(codecNames.CodecFriendlyName(track.FourCC)));
    if (track.FormatTag >= 0)
        Add(node, TNodeKind::FormatTag,
            QCoreApplication::translate("InfoTree", "wFormatTag : %1")
                .arg(codecNames.CodecFriendlyName(QString::number(track.FormatTag))));
    Add(node, TNodeKind::Name, QCoreApplication::translate("InfoTree", "Name : %1").arg(track.Name));
    if (!track.Language.isEmpty())
        Add(node, TNodeKind::Language,
            //: %1 is the language's English name, %2 its code: "English (eng)".
            QCoreApplication::translate("InfoTree", "Language : %1 (%2)")
                .arg(LanguageName(track.Language.toStdString()), track.Language));
    if (!track.LanguageBcp47.isEmpty())
        Add(node, TNodeKind::LanguageBcp47,
            QCoreApplication::translate("InfoTree", "Language BCP 47 : %1").arg(track.LanguageBcp47));
    if (const QString flags = FlagsText(track.Flags); !flags.isEmpty())
        Add(node, TNodeKind::Flags, QCoreApplication::translate("InfoTree", "Flags : %1").arg(flags));
    if (track.Type == TrackType::Video)
        AddVideoNodes(node, track);
    else if (track.Type == TrackType::Audio)
        AddAudioNodes(node, track);
    return node;
}

QString DamagedTrackText(const TTrackInfo& track)
{
    //: %1 names the elements Matroska requires of a track that its entry lacks: "TrackType, CodecID".
    return QCoreApplication::translate("InfoTree", "Damaged track entry : no %1")
        .arg(track.MissingElements.join(QStringLiteral(", ")));
}

QString TrackItemText(const TTrackInfo& track)
{
    //: A track in the list of streams: %1 its number, %2 its type ("Audio"), %3 its codec.
    return QCoreApplication::translate("InfoTree", "Track %1 : %2 %3")
        .arg(QString::number(track.Number), track.TypeName, track.CodecName);
}
