/*
 * Holds the table of who can write each kind of output and answers the questions asked of it.
 * WriterRow picks the row; NativeWrites and ToolWrites add the conditions that depend on the
 * single output, such as an attachment's position or ID. PrivateName fills in the row's name
 * pattern for the output's current writer, and HandToTool switches that writer and renames the
 * file to match.
 */
#include "WriterTable.h"

#include "ByteCopy.h"
#include "CodecTable.h"
#include "NativeText.h"

#include <QCoreApplication>

#include <array>

namespace
{

// A track of a codec that one of our writers writes, as mkvextract would.
constexpr TWriterRow NativeTrack(QStringView codecId, TNativeWrite native)
{
    // The values follow the order of TWriterRow's fields. The tool's mode and name are filled in
    // too, so that such a track can still be handed to mkvextract.
    return {TOutputKind::Track, codecId, native, u"tracks", true, u"track{id}.{ext}", u"track{id}.{ext}", {}};
}

// The kinds' rows in the order of mkvextract's modes, then the codecs with writers of
// ours. Our attachment copies are named by number: an attachment the tool cannot
// reach has no ID.
constexpr std::array Rows{
    TWriterRow{TOutputKind::Track, {}, nullptr, u"tracks", true, u"track{id}.{ext}", {}, {}},
    TWriterRow{TOutputKind::Attachment, {}, &CopyAttachment, u"attachments", true, u"attachment{id}",
               u"attachment-{number}", {}},
    TWriterRow{TOutputKind::Chapters, {}, nullptr, u"chapters", false, u"chapters.{ext}", {}, {}},
    TWriterRow{TOutputKind::Tags, {}, nullptr, u"tags", false, u"tags.{ext}", {}, u"xml"},
    TWriterRow{TOutputKind::Cuesheet, {}, nullptr, u"cuesheet", false, u"cuesheet.{ext}", {}, u"cue"},
    TWriterRow{TOutputKind::Timestamps, {}, nullptr, u"timestamps_v2", true, u"timestamps{id}.{ext}", {}, u"txt"},
    TWriterRow{TOutputKind::Cues, {}, nullptr, u"cues", true, u"cues{id}.{ext}", {}, u"txt"},

    NativeTrack(u"S_TEXT/UTF8", &WriteSrt),
    NativeTrack(u"S_TEXT/SSA", &WriteAss),
    NativeTrack(u"S_TEXT/ASS", &WriteAss),
    NativeTrack(u"S_SSA", &WriteAss),
    NativeTrack(u"S_ASS", &WriteAss),
    NativeTrack(u"S_TEXT/WEBVTT", &WriteWebVtt),
};

} // namespace

// A row with the exact codec wins wherever it stands; the kind's own row is the fallback.
// S_TEXT/UTF8 gets the row with WriteSrt, A_FLAC the general track row. Each kind therefore needs
// a row without a codec. The reference points into the constant table and stays valid.
const TWriterRow& WriterRow(TOutputKind kind, QStringView codecId)
{
    const TWriterRow* kindRow = nullptr;
    for (const TWriterRow& row : Rows) {
        if (row.Kind != kind)
            continue;
        if (row.CodecId.isEmpty())
            kindRow = &row;
        else if (!codecId.isEmpty() && row.CodecId == codecId)
            return row;
    }
    Q_ASSERT(kindRow != nullptr);
    return *kindRow;
}

bool NativeWrites(const TPlannedOutput& output)
{
    if (WriterRow(output.Kind, output.Source.CodecId).Native == nullptr)
        return false;
    // A negative position means there is no data in the file to copy.
    return output.Kind != TOutputKind::Attachment || output.Source.DataPosition >= 0;
}

bool ToolWrites(const TPlannedOutput& output)
{
    if (WriterRow(output.Kind, output.Source.CodecId).ToolMode.isEmpty())
        return false;
    // An ID of 0 marks an attachment the tool cannot reach.
    if (output.Kind == TOutputKind::Attachment)
        return output.Id > 0;
    return output.Kind != TOutputKind::Track || ToolExtractsCodec(output.Source.CodecId);
}

QString PrivateName(const TPlannedOutput& output, QStringView extension)
{
    const TWriterRow& row = WriterRow(output.Kind, output.Source.CodecId);
    // Writer must be set before this is called, as it selects the pattern. A row without a writer
    // of ours has an empty NativeName.
    return (output.Writer == TWriter::Native ? row.NativeName : row.ToolName)
        .toString()
        .replace(QLatin1String("{id}"), QString::number(output.Id))
        .replace(QLatin1String("{number}"), QString::number(output.Number))
        .replace(QLatin1String("{ext}"), extension.toString());
}

void HandToTool(TPlannedOutput& output)
{
    // The extension is read from the old name before that is replaced: "track3.srt" gives "srt". A
    // name without a dot, such as "attachment-2", gives none.
    const qsizetype dot = output.PrivateName.lastIndexOf(u'.');
    output.Writer = TWriter::Tool;
    // Comes after the change of Writer, or the name would again be the one for our writer.
    output.PrivateName = PrivateName(output, dot < 0 ? QString() : output.PrivateName.mid(dot + 1));
}

// The contexts are those the translations know the words by.
QString NeedsToolText(const QString& reason)
{
    if (reason.isEmpty())
        return QCoreApplication::translate("MakePlan", "needs mkvextract");
    return QCoreApplication::translate("InputJob", "needs mkvextract: %1").arg(reason);
}
