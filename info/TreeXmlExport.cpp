/*
 * Writes the node tree as nested XML items, each holding its text in one attribute whose name
 * tells the node's kind. The names come from a table indexed by TNodeKind, whose order is checked
 * at compile time; a track's name is made from its type and number instead. Saving runs
 * WriteTreeAsXml inside SaveWholeFile, and AddTreeNodeToXml then recurses through the children.
 * Node texts and the app path pass through XmlSafeText before they reach the writer.
 */
#include "TreeExport.h"

#include "TrackTypes.h"
#include "PathText.h"
#include "SaveWholeFile.h"

#include <QXmlStreamWriter>

#include <array>
#include <stdexcept>

namespace
{

struct TKindAttribute
{
    TNodeKind Kind;
    const char* Name; // nullptr: the track type's XmlWord and the track's number
};

// The attribute of each kind of node, in the order of TNodeKind.
constexpr std::array<TKindAttribute, 34> KindAttributes{{
    {TNodeKind::Text, "text"},
    {TNodeKind::File, "file"},
    {TNodeKind::Size, "size"},
    {TNodeKind::Duration, "duration"},
    {TNodeKind::Title, "title"},
    {TNodeKind::WritingApp, "writingapp"},
    {TNodeKind::MuxingApp, "muxingapp"},
    {TNodeKind::Date, "date"},
    {TNodeKind::TotalTrack, "totaltrack"},
    {TNodeKind::TotalTracks, "totaltracks"},
    {TNodeKind::Track, nullptr},
    {TNodeKind::Codec, "codec"},
    {TNodeKind::FourCC, "fourcc"},
    {TNodeKind::FormatTag, "wformattag"},
    {TNodeKind::Name, "name"},
    {TNodeKind::Language, "lang"},
    {TNodeKind::LanguageBcp47, "bcp47"},
    {TNodeKind::Flags, "flags"},
    {TNodeKind::FrameRate, "fps"},
    {TNodeKind::PixelWidth, "width"},
    {TNodeKind::PixelHeight, "height"},
    {TNodeKind::DisplayWidth, "dwidth"},
    {TNodeKind::DisplayHeight, "dheight"},
    {TNodeKind::SamplingFrequency, "freq"},
    {TNodeKind::OutputSamplingFrequency, "text"},
    {TNodeKind::Channels, "ch"},
    {TNodeKind::BitDepth, "text"},
    {TNodeKind::TotalAttachedFile, "totalattachedfile"},
    {TNodeKind::TotalAttachedFiles, "totalattachedfiles"},
    {TNodeKind::AttachedFile, "text"},
    {TNodeKind::Uid, "uid"},
    {TNodeKind::Edition, "chap"},
    {TNodeKind::Chapter, "text"},
    {TNodeKind::Damage, "text"},
}};

// XmlAttributeName uses a kind's number as the array index, so row i must hold kind i. A forgotten
// row leaves a zero-filled one at the end, whose Kind of 0 fails the check as well.
constexpr bool InKindOrder()
{
    for (std::size_t i = 0; i < KindAttributes.size(); ++i)
        if (static_cast<std::size_t>(KindAttributes[i].Kind) != i)
            return false;
    // Ties the end of the table to the kind that closes it: a kind added after Damage needs its
    // row and its name here.
    return KindAttributes.back().Kind == TNodeKind::Damage;
}
static_assert(InKindOrder(), "one row per kind, in the order of TNodeKind");

bool IsXmlChar(char32_t c)
{
    // Of the characters below 0x20 only tab, LF and CR pass. The gap between 0xD7FF and 0xE000 is
    // the surrogates.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// XML 1.0 cannot hold most control characters, lone surrogates, U+FFFE and U+FFFF,
// not even as references; the writer would drop the whole value. They become U+FFFD.
QString XmlSafeText(const QString& text)
{
    QString safe;
    safe.reserve(text.size());
    // Goes by whole code points: a valid surrogate pair arrives as one value from 0x10000 up and
    // is kept, where a test of single UTF-16 units would replace both halves.
    for (const char32_t c : text.toUcs4())
        if (IsXmlChar(c))
            safe += QString::fromUcs4(&c, 1);
        else
            safe += QChar::ReplacementCharacter;
    return safe;
}

} // namespace

QString XmlAttributeName(const TInfoNode& node)
{
    if (const char* name = KindAttributes[static_cast<std::size_t>(node.Kind)].Name)
        return QString::fromLatin1(name);
    const TTrackTypeRow* type = FindTrackType(node.Type);
    // A track of an unknown type, or of one without a word for XML, falls back to the general
    // name.
    if (!type || !type->XmlWord)
        return QStringLiteral("text");
    // Stream counts from 0 and the name from 1: a video track with Stream 1 gives "video2".
    return QString::fromLatin1(type->XmlWord) + QString::number(node.Stream + 1);
}

QString XmlExportFileName(const QString& fileName)
{
    return WithoutExtension(fileName) + ".xml";
}

void AddTreeNodeToXml(const TInfoNode& node, QXmlStreamWriter& writer)
{
    writer.writeStartElement("item");
    // Must come before the children: a start tag takes no more attributes once content follows it.
    writer.writeAttribute(XmlAttributeName(node), XmlSafeText(node.Text));
    for (const TInfoNode& child : node.Children)
        AddTreeNodeToXml(child, writer);
    writer.writeEndElement();
}

void WriteTreeAsXml(const std::vector<TInfoNode>& topLevelNodes, const QString& appPath, QIODevice& device)
{
    QXmlStreamWriter writer(&device);
    writer.writeStartElement("tree2xml");
    writer.writeAttribute("app", XmlSafeText(appPath));
    for (const TInfoNode& node : topLevelNodes)
        AddTreeNodeToXml(node, writer);
    writer.writeEndElement();
    // A failed write does not stop the writer, which only remembers it, so this one check at the
    // end covers the whole document.
    if (writer.hasError())
        throw std::runtime_error(device.errorString().toStdString());
}

void SaveTreeAsXml(const std::vector<TInfoNode>& topLevelNodes, const QString& fileName, const QString& appPath)
{
    // A failure raised by WriteTreeAsXml passes out through SaveWholeFile, so an earlier export
    // stays as it was.
    SaveWholeFile(XmlExportFileName(fileName),
                  [&](QIODevice& file) { WriteTreeAsXml(topLevelNodes, appPath, file); });
}
