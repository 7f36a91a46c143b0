#include "TrackTables.h"

#include "MatroskaReader.h"
#include "ReadLimits.h"

namespace
{

// Video and audio fields share one place in the model: the element read last decides.
void ClearAudio(TMatroskaTrackEntry& track)
{
    track.SamplingFrequency = 0.0;
    track.OutputSamplingFrequency = 0.0;
    track.Channels = 0;
    track.BitDepth = 0;
}

void DefaultDisplaySize(TMatroskaTrackEntry& track)
{
    if (track.DisplayWidth == 0 && track.DisplayHeight == 0) {
        track.DisplayWidth = track.PixelWidth;
        track.DisplayHeight = track.PixelHeight;
    }
}

// BitDepth is left as an earlier Audio element of the entry set it.
void BeginAudio(TMatroskaTrackEntry& track)
{
    track.PixelWidth = 0;
    track.PixelHeight = 0;
    track.DisplayWidth = 0;
    track.DisplayHeight = 0;
    track.SamplingFrequency = 8000.0;
    track.OutputSamplingFrequency = 0.0;
    track.Channels = 1;
}

void DefaultOutputFrequency(TMatroskaTrackEntry& track)
{
    if (track.OutputSamplingFrequency == 0.0)
        track.OutputSamplingFrequency = track.SamplingFrequency;
}

// The compression field of a VFW track's BITMAPINFOHEADER and the format tag of an
// ACM track's WAVEFORMATEX; a CodecPrivate too short for them leaves them empty.
void DeriveCodecTags(TMatroskaTrackEntry& track)
{
    const std::vector<std::uint8_t>& data = track.CodecPrivate;
    if (IsVfwTrack(&track) && data.size() >= 20)
        track.FourCC.assign(data.begin() + 16, data.begin() + 20);
    if (IsAcmTrack(&track) && data.size() >= 2)
        track.wFormatTag = data[0] + 256u * data[1];
}

TNext ReadCodecPrivate(TEbmlElement& element, std::string_view name, TMatroskaTrackEntry& track)
{
    track.CodecPrivateSize = element.DataSize;
    track.CodecPrivatePosition = element.Position + element.IDLength + element.SizeLength;
    track.CodecPrivate = element.ReadValueBinary(name);
    return TNext::Continue;
}

TNext LocateCompSettings(TEbmlElement& element, std::string_view, TMatroskaContentEncoding& encoding)
{
    encoding.CompSettingsPosition = element.Position + element.IDLength + element.SizeLength;
    encoding.CompSettingsSize = element.DataSize;
    element.Skip();
    return TNext::Continue;
}

TNext NoteEncryption(TEbmlElement& element, std::string_view, TMatroskaContentEncoding& encoding)
{
    encoding.Encrypted = true;
    element.Skip();
    return TNext::Continue;
}

constexpr TChild<TMatroskaContentEncoding> ContentCompressionChildren[] = {
    {0x4254, "ContentCompAlgo", ReadUInt<&TMatroskaContentEncoding::CompAlgo>},
    {0x4255, "ContentCompSettings", LocateCompSettings},
};
constexpr TMasterTable<TMatroskaContentEncoding> ContentCompressionTable{"ContentCompression :",
                                                                         ContentCompressionChildren};

constexpr TChild<TMatroskaContentEncoding> ContentEncodingChildren[] = {
    {0x5031, "ContentEncodingOrder", ReadUInt<&TMatroskaContentEncoding::Order>},
    {0x5032, "ContentEncodingScope", ReadUInt<&TMatroskaContentEncoding::Scope>},
    {0x5033, "ContentEncodingType", ReadUInt<&TMatroskaContentEncoding::Type>},
    {0x5034, "ContentCompression", Inside<ContentCompressionTable>},
    {0x5035, "ContentEncryption", NoteEncryption},
};
constexpr TMasterTable<TMatroskaContentEncoding> ContentEncodingTable{.SectionLine = "ContentEncoding :",
                                                                      .Children = ContentEncodingChildren,
                                                                      .MaxRecords = ReadLimit::ContentEncodings,
                                                                      .LeftOut = &TLeftOutRecords::ContentEncodings};

constexpr TChild<TMatroskaTrackEntry> ContentEncodingsChildren[] = {
    {0x6240, "ContentEncoding", AppendTo<&TMatroskaTrackEntry::ContentEncodings, ContentEncodingTable>},
};
constexpr TMasterTable<TMatroskaTrackEntry> ContentEncodingsTable{"ContentEncodings :", ContentEncodingsChildren};

constexpr TChild<TMatroskaTrackEntry> VideoChildren[] = {
    {0xB0, "PixelWidth", ReadUInt<&TMatroskaTrackEntry::PixelWidth>},
    {0xBA, "PixelHeight", ReadUInt<&TMatroskaTrackEntry::PixelHeight>},
    {0x54B0, "DisplayWidth", ReadUInt<&TMatroskaTrackEntry::DisplayWidth>},
    {0x54BA, "DisplayHeight", ReadUInt<&TMatroskaTrackEntry::DisplayHeight>},
};
constexpr TMasterTable<TMatroskaTrackEntry> VideoTable{"Video :", VideoChildren, ClearAudio, DefaultDisplaySize};

constexpr TChild<TMatroskaTrackEntry> AudioChildren[] = {
    {0xB5, "SamplingFrequency", ReadFloat<&TMatroskaTrackEntry::SamplingFrequency>},
    {0x78B5, "OutputSamplingFrequency", ReadFloat<&TMatroskaTrackEntry::OutputSamplingFrequency>},
    {0x9F, "Channels", ReadUInt<&TMatroskaTrackEntry::Channels>},
    {0x6264, "BitDepth", ReadUInt<&TMatroskaTrackEntry::BitDepth>},
};
constexpr TMasterTable<TMatroskaTrackEntry> AudioTable{"Audio :", AudioChildren, BeginAudio, DefaultOutputFrequency};

constexpr TChild<TMatroskaTrackEntry> TrackEntryChildren[] = {
    {0xD7, "TrackNumber", ReadUInt<&TMatroskaTrackEntry::TrackNumber>},
    {0x73C5, "TrackUID", ReadUInt<&TMatroskaTrackEntry::TrackUID>},
    {0x83, "TrackType", ReadUInt<&TMatroskaTrackEntry::TrackType>},
    {0xB9, "FlagEnabled", ReadUInt<&TMatroskaTrackEntry::FlagEnabled>},
    {0x88, "FlagDefault", ReadUInt<&TMatroskaTrackEntry::FlagDefault>},
    {0x55AA, "FlagForced", ReadUInt<&TMatroskaTrackEntry::FlagForced>},
    {0x55AB, "FlagHearingImpaired", ReadUInt<&TMatroskaTrackEntry::FlagHearingImpaired>},
    {0x55AC, "FlagVisualImpaired", ReadUInt<&TMatroskaTrackEntry::FlagVisualImpaired>},
    {0x55AD, "FlagTextDescriptions", ReadUInt<&TMatroskaTrackEntry::FlagTextDescriptions>},
    {0x55AE, "FlagOriginal", ReadUInt<&TMatroskaTrackEntry::FlagOriginal>},
    {0x55AF, "FlagCommentary", ReadUInt<&TMatroskaTrackEntry::FlagCommentary>},
    {0x9C, "FlagLacing", ReadUInt<&TMatroskaTrackEntry::FlagLacing>},
    {0x6DE7, "MinCache", ReadUInt<&TMatroskaTrackEntry::MinCache>},
    {0x6DF8, "MaxCache", ReadUInt<&TMatroskaTrackEntry::MaxCache>},
    {0x23E383, "DefaultDuration", ReadUInt<&TMatroskaTrackEntry::DefaultDuration>},
    {0x23314F, "TrackTimecodeScale", ReadFloat<&TMatroskaTrackEntry::TrackTimecodeScale>},
    {0x55EE, "MaxBlockAdditionID", ReadUInt<&TMatroskaTrackEntry::MaxBlockAdditionID>},
    {0x536E, "Name", ReadString<&TMatroskaTrackEntry::Name>},
    {0x22B59C, "Language", ReadString<&TMatroskaTrackEntry::Language>},
    {0x22B59D, "LanguageBCP47", ReadString<&TMatroskaTrackEntry::LanguageBCP47>},
    {0x86, "CodecID", ReadString<&TMatroskaTrackEntry::CodecID>},
    {0x63A2, "CodecPrivate", ReadCodecPrivate},
    {0x258688, "CodecName", ReadString<&TMatroskaTrackEntry::CodecName>},
    {0x3A9697, "CodecSettings", ReadString<&TMatroskaTrackEntry::CodecSettings>},
    {0x3B4040, "CodecInfoURL", ReadString<&TMatroskaTrackEntry::CodecInfoURL>},
    {0x26B240, "CodecDownloadURL", ReadString<&TMatroskaTrackEntry::CodecDownloadURL>},
    {0xAA, "CodecDecodeAll", ReadUInt<&TMatroskaTrackEntry::CodecDecodeAll>},
    {0x56AA, "CodecDelay", ReadUInt<&TMatroskaTrackEntry::CodecDelay>},
    {0x56BB, "SeekPreRoll", ReadUInt<&TMatroskaTrackEntry::SeekPreRoll>},
    {0x6FAB, "TrackOverlay", ReadUInt<&TMatroskaTrackEntry::TrackOverlay>},
    {0xE0, "Video", Inside<VideoTable>},
    {0xE1, "Audio", Inside<AudioTable>},
    {0x6D80, "ContentEncodings", Inside<ContentEncodingsTable>},
};
constexpr TMasterTable<TMatroskaTrackEntry> TrackEntryTable{.SectionLine = "TrackEntry :",
                                                             .Children = TrackEntryChildren,
                                                             .End = DeriveCodecTags,
                                                             .MaxRecords = ReadLimit::Tracks,
                                                             .LeftOut = &TLeftOutRecords::Tracks};

constexpr TChild<TMatroskaReader> TracksChildren[] = {
    {0xAE, "TrackEntry", AppendTo<&TMatroskaReader::Tracks, TrackEntryTable>},
};

} // namespace

constexpr TMasterTable<TMatroskaReader> TracksTable{"Tracks :", TracksChildren};
