#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// What a node of the information tree shows, set where the node is made.
enum class TNodeKind
{
    Text, // none of those below
    File, // the root: the file's name
    Size,
    Duration,
    Title,
    WritingApp,
    MuxingApp,
    Date,
    TotalTrack,  // the count of tracks, when there is one
    TotalTracks, // when there are more
    Track,       // "Track 1 [Video]"; its Type is the track's
    Codec,
    FourCC,
    FormatTag,
    Name, // of a track or an attached file
    Language,
    LanguageBcp47,
    Flags, // of a track or an edition
    FrameRate,
    PixelWidth,
    PixelHeight,
    DisplayWidth,
    DisplayHeight,
    SamplingFrequency,
    OutputSamplingFrequency,
    Channels,
    BitDepth,
    TotalAttachedFile,
    TotalAttachedFiles,
    AttachedFile,
    Uid,
    Edition,
    Chapter,
    Damage, // what is damaged in the file: a track entry that lacks what every one holds
};

// One node of the information tree: its text, its children in order, its kind, and
// the stream it belongs to.
struct TInfoNode
{
    QString Text;
    std::vector<TInfoNode> Children;
    TNodeKind Kind = TNodeKind::Text;
    // Of a track's nodes: the track's index in the file's track list; of an attached
    // file's, an edition's, likewise; of a chapter's, its index among its parent's
    // chapters. -1 for a node of the whole file.
    int Stream = -1;
    std::uint8_t Type = 0; // of a Track node: Matroska's track type
};
