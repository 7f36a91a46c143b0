/*
 * Finds an extension by searching an item's text for the keys of a fixed table.
 */
#include "OutputExtension.h"

#include <array>

namespace
{

struct TExtensionRow
{
    // Searched for anywhere in the text, with case taken into account.
    QStringView Key;
    QStringView Extension;
};

// Tested in order; a later matching row overrides an earlier one.
constexpr std::array<TExtensionRow, 28> ExtensionTable = {{
    {u"V_MPEG1", u"mpg"},
    {u"V_MPEG2", u"mpg"},
    {u"V_MS/VFW/FOURCC", u"avi"},
    {u"V_MPEG4/ISO/AVC", u"h264"},
    {u"V_MPEG4/ISO/ASP", u"m4v"},
    {u"V_REAL", u"rmvb"},
    {u"V_THEORA", u"ogg"},
    {u"A_MPEG/L3", u"mp3"},
    {u"A_MPEG/L2", u"mp2"},
    {u"A_MPEG/L1", u"mpa"},
    {u"A_AC3", u"ac3"},
    {u"A_DTS", u"dts"},
    {u"A_PCM/INT/LIT", u"wav"},
    {u"A_AAC", u"aac"},
    {u"A_REAL", u"ra"},
    {u"A_FLAC", u"flac"},
    {u"A_QUICKTIME", u"qdm"},
    {u"A_TTA1", u"tta"},
    {u"A_WAVPACK4", u"wv"},
    {u"A_VORBIS", u"ogg"},
    {u"S_TEXT/UTF8", u"srt"},
    {u"S_TEXT/SSA", u"ssa"},
    {u"S_TEXT/ASS", u"ass"},
    {u"S_TEXT/USF", u"usf"},
    {u"S_VOBSUB", u"idx"},
    {u"Attachment", u"att"},
    {u"Chapters", u"Chapters"},
    {u"Tags", u"Tags"},
}};

} // namespace

QString OutputExtension(const QString& itemText)
{
    QStringView result;
    // The loop does not stop at a match, which is what makes the last matching row win: a text
    // holding both "A_AC3" and "Attachment" gives "att". Row order therefore matters when adding
    // keys. Without a match the view stays null and becomes an empty string.
    for (const TExtensionRow& row : ExtensionTable)
        if (itemText.contains(row.Key))
            result = row.Extension;
    return result.toString();
}
