/*
 * Turns the ticked list items into mkvextract command lines and output paths. The track and
 * attachment builders add one target for each ticked item they can use and return an empty command
 * when there was none; MainCommands drops the empty ones. The chapters command names no output
 * file, since its text is read from the tool's output and saved under ChapterFilePath.
 */
#include "ExtractionCommands.h"

#include "AttachmentItem.h"
#include "PathText.h"
#include "Plan.h"
#include "TrackExtension.h"


namespace
{

// mkvextract then answers in English, which the run reads.
void AddUiLanguage(TCommand& command)
{
    command.AddWord(QStringLiteral("--ui-language"));
    command.AddWord(QStringLiteral("en_US"));
}

TCommand CommandBeginning(const TExtractionInput& input, const QString& mode)
{
    TCommand command(MkvextractPath(input.ToolFolder));
    command.AddWord(mode);
    command.AddPath(InputArgument(input.InputPath));
    return command;
}

// A track item ends with its codec ID, alone or in parentheses after the friendly name.
QString CodecIdOfItem(const QString& itemText)
{
    // Without a space lastIndexOf gives -1, so mid(0) takes the whole text. An item ending in
    // "(V_VP9)" gives V_VP9.
    QString id = itemText.mid(itemText.lastIndexOf(u' ') + 1);
    if (id.startsWith(u'(') && id.endsWith(u')'))
        id = id.mid(1, id.size() - 2);
    return id;
}

} // namespace

QString MkvextractPath(const QString& toolFolder)
{
    return JoinPath(toolFolder, ExecutableFileName(QStringLiteral("mkvextract")));
}

QString TrackOutputName(const QString& inputPath, int position, const QString& extension)
{
    const QString name = WithoutExtension(FileNamePart(inputPath));
    // The three-argument arg() fills the places in one pass, so a "%2" inside the file name stays
    // as it is.
    return QStringLiteral("%1_Track%2.%3").arg(name, QString::number(position), extension);
}

TCommand BuildTrackCommand(const TExtractionInput& input)
{
    TCommand command = CommandBeginning(input, QStringLiteral("tracks"));
    bool anyTrack = false;
    for (std::size_t i = 0; i < input.Items.size(); ++i) {
        const TStreamItem& item = input.Items[i];
        if (!item.Ticked || ItemKind(item.Text) != TItemKind::Track)
            continue;
        // Counts every list item, ticked or not: the third item of film.mkv with extension ivf
        // becomes target 2 and film_Track3.ivf. The tracks must therefore come first in the list,
        // in mkvextract's order.
        const int position = static_cast<int>(i) + 1;
        const QString name = TrackOutputName(input.InputPath, position, TrackExtension(CodecIdOfItem(item.Text), item.Text));
        command.AddTarget(QString::number(position - 1), JoinPath(input.OutputFolder, name));
        anyTrack = true;
    }
    if (!anyTrack)
        return {};
    AddUiLanguage(command);
    return command;
}

TCommand BuildAttachCommand(const TExtractionInput& input)
{
    TCommand command = CommandBeginning(input, QStringLiteral("attachments"));
    bool anyAttachment = false;
    for (const TStreamItem& item : input.Items) {
        if (!item.Ticked || ItemKind(item.Text) != TItemKind::Attachment)
            continue;
        // ItemKind also reports an attachment by the extension table alone; such a text gives no
        // number to extract by and is passed over.
        const std::optional<TAttachmentItem> attachment = ParseAttachmentItem(item.Text);
        if (!attachment)
            continue;
        command.AddTarget(QString::number(attachment->Number),
                          JoinPath(input.OutputFolder, AttachmentOutputName(*attachment)));
        anyAttachment = true;
    }
    if (!anyAttachment)
        return {};
    AddUiLanguage(command);
    return command;
}

TCommand BuildChapterCommand(const TExtractionInput& input)
{
    TCommand command = CommandBeginning(input, QStringLiteral("chapters"));
    if (input.Ogm)
        command.AddWord(QStringLiteral("-s"));
    AddUiLanguage(command);
    return command;
}

std::vector<TCommand> MainCommands(const TExtractionInput& input)
{
    std::vector<TCommand> commands;
    // Taken by value, because the elements of an initializer list are const and could not be moved
    // from.
    for (TCommand command : {BuildTrackCommand(input), BuildAttachCommand(input)})
        if (!command.IsEmpty())
            commands.push_back(std::move(command));
    return commands;
}

int PlannedRuns(const TExtractionInput& input)
{
    // The chapters capture is not counted: with just chapters ticked this is 0.
    return static_cast<int>(MainCommands(input).size());
}

QString ChapterFilePath(const TExtractionInput& input)
{
    return JoinPath(input.OutputFolder, input.Ogm ? QStringLiteral("Chapters.txt") : QStringLiteral("Chapters.xml"));
}
