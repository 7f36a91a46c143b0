/*
 * Turns the Tracks part of a Matroska file into track records by means of constant tables, each
 * row pairing an element ID and its name with the function that stores the value. Tables nest in
 * two ways: Inside goes on filling the record at hand, while AppendTo adds a record to a list, so
 * control runs from TracksTable down through the entries to their single values. Some tables also
 * carry a function that resets fields before the children are read, or one that completes them
 * afterwards from what was read. Those completing steps make the result independent of the order
 * of the children in the file.
 */
#include "TrackTables.h"

#include "ElementIds.h"
#include "MatroskaReader.h"
#include "ReadLimits.h"

namespace
{

// Video and audio fields share one place in the model: the element read last decides.
void ClearAudio(TMatroskaTrackEntry& track)
{
    // BitDepth goes too, though BeginAudio keeps it: after a Video element, nothing of an earlier
    // Audio element remains.
    track.SamplingFrequency = 0.0;
    track.OutputSamplingFrequency = 0.0;
    track.Channels = 0;
    track.BitDepth = 0;
}

void DefaultDisplaySize(TMatroskaTrackEntry& track)
{
    // Both must be zero: one display value read from the file is enough to leave the pair as it
    // stands. A 1920x1080 track without display elements gets 1920x1080 here.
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
    // The defaults Matroska gives an Audio element that leaves out its frequency or channel count.
    // They must be set before the children are read, or they would overwrite the file's values.
    track.SamplingFrequency = 8000.0;
    // Zero marks the value as not given, which DefaultOutputFrequency looks for once the children
    // are read.
    track.OutputSamplingFrequency = 0.0;
    track.Channels = 1;
}

void DefaultOutputFrequency(TMatroskaTrackEntry& track)
{
    // Has to wait for the end of the Audio element, as SamplingFrequency may follow any other
    // child. With 24000 and an output of 48000 both stay; with 44100 alone the output becomes
    // 44100 too. A stored output of 0 counts as not given.
    if (track.OutputSamplingFrequency == 0.0)
        track.OutputSamplingFrequency = track.SamplingFrequency;
}

// The compression field of a VFW track's BITMAPINFOHEADER and the format tag of an
// ACM track's WAVEFORMATEX; a CodecPrivate too short for them leaves them empty.
void DeriveCodecTags(TMatroskaTrackEntry& track)
{
    // Needs both the codec ID and CodecPrivate, which may come in either order, so it runs as the
    // End step of the track entry and not when one of them is read.
    const std::vector<std::uint8_t>& data = track.CodecPrivate;
    // Sixteen bytes of size, width, height, planes and bit count come before the four of the
    // compression field, hence 16 to 20 and the least size of 20.
    if (IsVfwTrack(&track) && data.size() >= 20)
        track.FourCC.assign(data.begin() + 16, data.begin() + 20);
    // The format tag is stored low byte first: the bytes 0x01 0x20 give 1 + 256 * 32 = 0x2001.
    if (IsAcmTrack(&track) && data.size() >= 2)
        track.wFormatTag = data[0] + 256u * data[1];
}

TNext ReadCodecPrivate(TEbmlElement& element, std::string_view name, TMatroskaTrackEntry& track)
{
    track.CodecPrivateSize = element.DataSize;
    // Where the data begins, past the ID and the size field: an element at 500 with a two-byte ID
    // and a one-byte size has its data at 503.
    track.CodecPrivatePosition = element.Position + element.IDLength + element.SizeLength;
    track.CodecPrivate = element.ReadValueBinary(name);
    return TNext::Continue;
}

// Stores where the settings lie and how long they are, without reading them; whoever needs the
// bytes must fetch them from the file by these two values.
TNext LocateCompSettings(TEbmlElement& element, std::string_view, TMatroskaContentEncoding& encoding)
{
    encoding.CompSettingsPosition = element.Position + element.IDLength + element.SizeLength;
    encoding.CompSettingsSize = element.DataSize;
    element.Skip();
    return TNext::Continue;
}

// The presence of the element is all that is kept; its children are passed over, so the record
// says that the encoding encrypts but not how.
TNext NoteEncryption(TEbmlElement& element, std::string_view, TMatroskaContentEncoding& encoding)
{
    encoding.Encrypted = true;
    element.Skip();
    return TNext::Continue;
}

// These rows write into the same TMatroskaContentEncoding as the rows of the parent element, so
// compression has no record of its own.
constexpr TChild<TMatroskaContentEncoding> ContentCompressionChildren[] = {
    {ElementId::ContentCompAlgo, "ContentCompAlgo", ReadUInt<&TMatroskaContentEncoding::CompAlgo>},
    {ElementId::ContentCompSettings, "ContentCompSettings", LocateCompSettings},
};
// A table is a template argument of the one that contains it, so the innermost must be defined
// first.
constexpr TMasterTable<TMatroskaContentEncoding> ContentCompressionTable{ContentCompressionChildren};

constexpr TChild<TMatroskaContentEncoding> ContentEncodingChildren[] = {
    {ElementId::ContentEncodingOrder, "ContentEncodingOrder", ReadUInt<&TMatroskaContentEncoding::Order>},
    {ElementId::ContentEncodingScope, "ContentEncodingScope", ReadUInt<&TMatroskaContentEncoding::Scope>},
    {ElementId::ContentEncodingType, "ContentEncodingType", ReadUInt<&TMatroskaContentEncoding::Type>},
    {ElementId::ContentCompression, "ContentCompression", Inside<ContentCompressionTable>},
    {ElementId::ContentEncryption, "ContentEncryption", NoteEncryption},
};
// The cap and its LeftOut member belong here, with the element that repeats, and not with the
// ContentEncodings container around it.
constexpr TMasterTable<TMatroskaContentEncoding> ContentEncodingTable{.Children = ContentEncodingChildren,
                                                                      .MaxRecords = ReadLimit::ContentEncodings,
                                                                      .LeftOut = &TLeftOutRecords::ContentEncodings};

// Each ContentEncoding becomes a record of its own in the track's list. Its Order value is just
// stored; nothing in these tables sorts by it.
constexpr TChild<TMatroskaTrackEntry> ContentEncodingsChildren[] = {
    {ElementId::ContentEncoding, "ContentEncoding", AppendTo<&TMatroskaTrackEntry::ContentEncodings, ContentEncodingTable>},
};
constexpr TMasterTable<TMatroskaTrackEntry> ContentEncodingsTable{ContentEncodingsChildren};

constexpr TChild<TMatroskaTrackEntry> VideoChildren[] = {
    {ElementId::PixelWidth, "PixelWidth", ReadUInt<&TMatroskaTrackEntry::PixelWidth>},
    {ElementId::PixelHeight, "PixelHeight", ReadUInt<&TMatroskaTrackEntry::PixelHeight>},
    {ElementId::DisplayWidth, "DisplayWidth", ReadUInt<&TMatroskaTrackEntry::DisplayWidth>},
    {ElementId::DisplayHeight, "DisplayHeight", ReadUInt<&TMatroskaTrackEntry::DisplayHeight>},
};
// ClearAudio has to come before the children and DefaultDisplaySize after them, since the latter
// copies the pixel size they supply.
constexpr TMasterTable<TMatroskaTrackEntry> VideoTable{VideoChildren, ClearAudio, DefaultDisplaySize};

constexpr TChild<TMatroskaTrackEntry> AudioChildren[] = {
    {ElementId::SamplingFrequency, "SamplingFrequency", ReadFloat<&TMatroskaTrackEntry::SamplingFrequency>},
    {ElementId::OutputSamplingFrequency, "OutputSamplingFrequency", ReadFloat<&TMatroskaTrackEntry::OutputSamplingFrequency>},
    {ElementId::Channels, "Channels", ReadUInt<&TMatroskaTrackEntry::Channels>},
    {ElementId::BitDepth, "BitDepth", ReadUInt<&TMatroskaTrackEntry::BitDepth>},
};
constexpr TMasterTable<TMatroskaTrackEntry> AudioTable{AudioChildren, BeginAudio, DefaultOutputFrequency};

// To read a further element, add a row here with a member of TMatroskaTrackEntry of the kind its
// reader expects. ReadCodecPrivate has its own function because it fills three fields.
constexpr TChild<TMatroskaTrackEntry> TrackEntryChildren[] = {
    {ElementId::TrackNumber, "TrackNumber", ReadUInt<&TMatroskaTrackEntry::TrackNumber>},
    {ElementId::TrackUID, "TrackUID", ReadUInt<&TMatroskaTrackEntry::TrackUID>},
    {ElementId::TrackType, "TrackType", ReadUInt<&TMatroskaTrackEntry::TrackType>},
    {ElementId::FlagEnabled, "FlagEnabled", ReadUInt<&TMatroskaTrackEntry::FlagEnabled>},
    {ElementId::FlagDefault, "FlagDefault", ReadUInt<&TMatroskaTrackEntry::FlagDefault>},
    {ElementId::FlagForced, "FlagForced", ReadUInt<&TMatroskaTrackEntry::FlagForced>},
    {ElementId::FlagHearingImpaired, "FlagHearingImpaired", ReadUInt<&TMatroskaTrackEntry::FlagHearingImpaired>},
    {ElementId::FlagVisualImpaired, "FlagVisualImpaired", ReadUInt<&TMatroskaTrackEntry::FlagVisualImpaired>},
    {ElementId::FlagTextDescriptions, "FlagTextDescriptions", ReadUInt<&TMatroskaTrackEntry::FlagTextDescriptions>},
    {ElementId::FlagOriginal, "FlagOriginal", ReadUInt<&TMatroskaTrackEntry::FlagOriginal>},
    {ElementId::FlagCommentary, "FlagCommentary", ReadUInt<&TMatroskaTrackEntry::FlagCommentary>},
    {ElementId::FlagLacing, "FlagLacing", ReadUInt<&TMatroskaTrackEntry::FlagLacing>},
    {ElementId::MinCache, "MinCache", ReadUInt<&TMatroskaTrackEntry::MinCache>},
    {ElementId::MaxCache, "MaxCache", ReadUInt<&TMatroskaTrackEntry::MaxCache>},
    {ElementId::DefaultDuration, "DefaultDuration", ReadUInt<&TMatroskaTrackEntry::DefaultDuration>},
    {ElementId::TrackTimecodeScale, "TrackTimecodeScale", ReadFloat<&TMatroskaTrackEntry::TrackTimecodeScale>},
    {ElementId::MaxBlockAdditionID, "MaxBlockAdditionID", ReadUInt<&TMatroskaTrackEntry::MaxBlockAdditionID>},
    {ElementId::Name, "Name", ReadString<&TMatroskaTrackEntry::Name>},
    {ElementId::Language, "Language", ReadString<&TMatroskaTrackEntry::Language>},
    {ElementId::LanguageBCP47, "LanguageBCP47", ReadString<&TMatroskaTrackEntry::LanguageBCP47>},
    {ElementId::CodecID, "CodecID", ReadString<&TMatroskaTrackEntry::CodecID>},
    {ElementId::CodecPrivate, "CodecPrivate", ReadCodecPrivate},
    {ElementId::CodecName, "CodecName", ReadString<&TMatroskaTrackEntry::CodecName>},
    {ElementId::CodecSettings, "CodecSettings", ReadString<&TMatroskaTrackEntry::CodecSettings>},
    {ElementId::CodecInfoURL, "CodecInfoURL", ReadString<&TMatroskaTrackEntry::CodecInfoURL>},
    {ElementId::CodecDownloadURL, "CodecDownloadURL", ReadString<&TMatroskaTrackEntry::CodecDownloadURL>},
    {ElementId::CodecDecodeAll, "CodecDecodeAll", ReadUInt<&TMatroskaTrackEntry::CodecDecodeAll>},
    {ElementId::CodecDelay, "CodecDelay", ReadUInt<&TMatroskaTrackEntry::CodecDelay>},
    {ElementId::SeekPreRoll, "SeekPreRoll", ReadUInt<&TMatroskaTrackEntry::SeekPreRoll>},
    {ElementId::TrackOverlay, "TrackOverlay", ReadUInt<&TMatroskaTrackEntry::TrackOverlay>},
    {ElementId::Video, "Video", Inside<VideoTable>},
    {ElementId::Audio, "Audio", Inside<AudioTable>},
    {ElementId::ContentEncodings, "ContentEncodings", Inside<ContentEncodingsTable>},
};
constexpr TMasterTable<TMatroskaTrackEntry> TrackEntryTable{.Children = TrackEntryChildren,
                                                             .End = DeriveCodecTags,
                                                             .MaxRecords = ReadLimit::Tracks,
                                                             .LeftOut = &TLeftOutRecords::Tracks};

constexpr TChild<TMatroskaReader> TracksChildren[] = {
    {ElementId::TrackEntry, "TrackEntry", AppendTo<&TMatroskaReader::Tracks, TrackEntryTable>},
};

} // namespace

// Stands outside the unnamed namespace and relies on the extern declaration in TrackTables.h:
// without that include, a constexpr variable would be local to this file and users of the table
// would not link.
constexpr TMasterTable<TMatroskaReader> TracksTable{TracksChildren};
