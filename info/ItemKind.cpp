#include "ItemKind.h"

#include "InputFiles.h"
#include "TextSearch.h"

#include <array>
#include <utility>

namespace
{

using TLabelKind = std::pair<const char*, const char*>;

struct TSegmentLabel
{
    const char* Marker;
    const char* Label;
    const char* Kind;
};

// After the file name, in this order: the part before " :" (" App" for the applications).
constexpr std::array<TSegmentLabel, 8> SegmentLabels{{
    {" :", "Size", "size"},
    {" :", "Duration", "duration"},
    {" :", "Title", "title"},
    {" App", "Writing", "writingapp"},
    {" App", "Muxing", "muxingapp"},
    {" :", "Date", "date"},
    {" :", "Total Tracks", "totaltracks"},
    {" :", "Total Track", "totaltrack"},
}};

// Then the track types: the word between "[" and "]", and the attribute's stem.
constexpr std::array<TLabelKind, 5> TrackTypes{{
    {"Video", "video"},
    {"Audio", "audio"},
    {"Subtitles", "sub"},
    {"Complex", "complex"},
    {"Logo", "logo"},
}};

// Last the properties, in this order: the part before " :".
constexpr std::array<TLabelKind, 18> PropertyLabels{{
    {"Codec", "codec"},
    {"FrameRate", "fps"},
    {"Name", "name"},
    {"Language", "lang"},
    {"Language BCP 47", "bcp47"},
    {"Flags", "flags"},
    {"Pixel Width", "width"},
    {"Pixel Height", "height"},
    {"Display Height", "dheight"},
    {"Display Width", "dwidth"},
    {"Fourcc", "fourcc"},
    {"wFormatTag", "wformattag"},
    {"Sampling Frequency", "freq"},
    {"Channels", "ch"},
    {"Total Attached Files", "totalattachedfiles"},
    {"Total Attached File", "totalattachedfile"},
    {"UID", "uid"},
    {"Chapters Entry", "chap"},
}};

// The track number as the node writes it. Any other text there (a track or chapter
// named "Track x y [Video]") would make the attribute name no XML name: then none.
QString TrackNumberSuffix(const QString& text)
{
    const QString suffix = TextBefore(" [", TextAfter("Track ", text));
    for (const QChar c : suffix)
        if (c.unicode() >= 0x80 || !(c.isLetterOrNumber() || c == '.' || c == '-' || c == '_'))
            return QString();
    return suffix;
}

} // namespace

QString ItemKindAttribute(const QString& nodeText)
{
    if (IsMatroskaFileName(nodeText))
        return "file";

    for (const auto& [marker, label, kind] : SegmentLabels)
        if (TextBefore(marker, nodeText) == label)
            return kind;

    const QString typeWord = TextBefore("]", TextAfter("[", nodeText));
    for (const auto& [word, stem] : TrackTypes)
        if (typeWord == word)
            return stem + TrackNumberSuffix(nodeText);

    const QString label = TextBefore(" :", nodeText);
    for (const auto& [text, kind] : PropertyLabels)
        if (label == text)
            return kind;

    return "text";
}
