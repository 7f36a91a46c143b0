#include "SelectionChoices.h"

#include "MatroskaInfo.h"
#include "PathText.h"
#include "StreamTexts.h"
#include "TrackFlags.h"
#include "TrackTypes.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace
{

enum class TAttachmentClass
{
    Font,
    Image,
    Other,
};

struct TAttachmentClassRow
{
    TAttachmentClass Class;
    const char* Word;                           // translated where shown
    std::array<std::string_view, 9> Extensions; // lower case, without the dot; empty ends
};

constexpr TAttachmentClassRow KAttachmentClasses[] = {
    //: A kind of attachments: "Attachments: fonts (*.ttf, *.otf)".
    {TAttachmentClass::Font,
     QT_TRANSLATE_NOOP("SelectionChoices", "fonts"),
     {"ttf", "otf", "ttc", "otc", "woff", "woff2", "pfb", "pfa", "fon"}},
    {TAttachmentClass::Image,
     QT_TRANSLATE_NOOP("SelectionChoices", "images"),
     {"jpg", "jpeg", "png", "gif", "webp", "bmp", "tif", "tiff", "avif"}},
    {TAttachmentClass::Other, QT_TRANSLATE_NOOP("SelectionChoices", "other files"), {}},
};

// Globs shown in a choice's text; the rest stand behind "…".
constexpr qsizetype KShownGlobs = 4;

bool HasExtension(const TAttachmentClassRow& row, const QString& extension)
{
    return !extension.isEmpty()
           && std::any_of(row.Extensions.begin(), row.Extensions.end(),
                          [&](std::string_view known) { return !known.empty() && extension == QLatin1String(known); });
}

bool HasMimeType(TAttachmentClass attachmentClass, const QString& mimeType)
{
    switch (attachmentClass) {
    case TAttachmentClass::Font:
        return mimeType.startsWith(QLatin1String("font/"))
               || (mimeType.startsWith(QLatin1String("application/")) && mimeType.contains(QLatin1String("font")))
               || mimeType == QLatin1String("application/vnd.ms-opentype");
    case TAttachmentClass::Image:
        return mimeType.startsWith(QLatin1String("image/"));
    case TAttachmentClass::Other:
        return false;
    }
    return false;
}

// The extension of a stored name, lower case and without its dot.
QString ExtensionOf(const TAttachmentInfo& attachment)
{
    return ExtensionPart(attachment.FileName).mid(1).toLower();
}

// The class an attachment falls in, by its extension first, then by its MIME type.
const TAttachmentClassRow& ClassOf(const TAttachmentInfo& attachment)
{
    const QString extension = ExtensionOf(attachment);
    const QString mimeType = attachment.MimeType.toLower();
    for (const TAttachmentClassRow& row : KAttachmentClasses)
        if (HasExtension(row, extension))
            return row;
    for (const TAttachmentClassRow& row : KAttachmentClasses)
        if (HasMimeType(row.Class, mimeType))
            return row;
    return KAttachmentClasses[std::size(KAttachmentClasses) - 1];
}

void AddOnce(QStringList& list, const QString& text)
{
    if (!list.contains(text, Qt::CaseInsensitive))
        list.append(text);
}

// What selects an attachment of its class: its extension, or, for a file named
// without one of the class, its MIME type; an other file's own name when it has no
// extension.
void AddAttachmentGlob(TAttachmentRule& rule, const TAttachmentClassRow& row, const TAttachmentInfo& attachment)
{
    const QString extension = ExtensionOf(attachment);
    if (row.Class == TAttachmentClass::Other)
        AddOnce(rule.NameGlobs, extension.isEmpty() ? attachment.FileName : QStringLiteral("*.") + extension);
    else if (HasExtension(row, extension))
        AddOnce(rule.NameGlobs, QStringLiteral("*.") + extension);
    else
        AddOnce(rule.MimeGlobs, attachment.MimeType.toLower());
}

QString GlobsText(const TAttachmentRule& rule)
{
    const QStringList globs = rule.NameGlobs + rule.MimeGlobs;
    QString text = globs.mid(0, KShownGlobs).join(QStringLiteral(", "));
    if (globs.size() > KShownGlobs)
        text += QStringLiteral(", …");
    return text;
}

struct TTrackGroup
{
    QString Key;
    TSelectionChoice Choice;
};

// The track's group: video by kind alone; audio and subtitles by language and the
// flags that tell content apart, required when set and excluded when not, so that
// every track belongs to one group. Kinds of track that no rule names have none.
std::optional<TTrackGroup> TrackGroup(const TTrackInfo& track)
{
    const TTrackTypeRow* type = FindTrackType(track.Type);
    if (!type || !type->RuleWord)
        return std::nullopt;
    TTrackRule rule;
    rule.Kind = static_cast<TTrackKindFilter>(type->Code);
    TTrackGroup group{QLatin1String(type->RuleWord), {}};
    group.Choice.Text = QCoreApplication::translate("TrackType", type->TreeWord);
    if (track.Type != TrackType::Video) {
        const TStreamLanguage language = StreamLanguage(track);
        rule.Languages = QStringList(language.Code);
        //: A kind of track with its language: "Audio: English (eng)".
        group.Choice.Text = QCoreApplication::translate("SelectionChoices", "%1: %2")
                                .arg(group.Choice.Text, StreamLanguageText(language));
        group.Key += u' ' + language.Key;
        for (const TTrackFlagRow& flag : TrackFlagRows) {
            if (!flag.TellsContent)
                continue;
            const bool set = FlagMember(track.Flags, flag.Flag);
            FlagMember(rule.Flags, flag.Flag) = set ? TFlagFilter::Required : TFlagFilter::Excluded;
            if (set) {
                group.Choice.Text += QStringLiteral(", ") + QCoreApplication::translate("TrackFlagText", flag.TextWord);
                group.Key += u' ' + QLatin1String(flag.TextWord);
            }
        }
    }
    group.Choice.Part.TrackRules.push_back(rule);
    return group;
}

// The choices' order: the track types' order, then any other rule.
std::size_t TrackTypeOrder(const TSelectionChoice& choice)
{
    // All (0) is no type code.
    const TTrackTypeRow* type = FindTrackType(static_cast<std::uint8_t>(choice.Part.TrackRules.front().Kind));
    return type ? static_cast<std::size_t>(type - TrackTypeRows.data()) : TrackTypeRows.size();
}

int CountFiles(const TInfoRefs& files, const TTrackRule& rule)
{
    return static_cast<int>(std::count_if(files.begin(), files.end(), [&](const TMatroskaInfo* file) {
        return std::any_of(file->Tracks.begin(), file->Tracks.end(),
                           [&](const TTrackInfo& track) { return TrackMatches(rule, track); });
    }));
}

// The names of a group's tracks, each once (in any case), in the order they first
// appear, when they tell tracks of one file apart: some file holds two tracks of the
// group with different names. Empty when the name tells nothing apart.
QStringList TellingNames(const TInfoRefs& files, const TTrackRule& rule)
{
    QStringList names;
    bool telling = false;
    for (const TMatroskaInfo* file : files) {
        QStringList inFile;
        for (const TTrackInfo& track : file->Tracks)
            if (TrackMatches(rule, track)) {
                AddOnce(inFile, track.Name);
                AddOnce(names, track.Name);
            }
        telling = telling || inFile.size() > 1;
    }
    return telling ? names : QStringList();
}

// The group's choice, or one per track name where the names tell its tracks apart
// ("Full" and "Honorifics"), so that one can be ticked and not the other.
void AddGroupChoices(const TInfoRefs& files, TSelectionChoice groupChoice, std::vector<TSelectionChoice>& choices)
{
    const TTrackRule& rule = groupChoice.Part.TrackRules.front();
    const QStringList names = TellingNames(files, rule);
    if (names.isEmpty()) {
        groupChoice.Files = CountFiles(files, rule);
        choices.push_back(std::move(groupChoice));
        return;
    }
    for (const QString& name : names) {
        TSelectionChoice choice = groupChoice;
        TTrackRule& named = choice.Part.TrackRules.front();
        named.NameIs = name;
        choice.Text += name.isEmpty() ? QCoreApplication::translate("SelectionChoices", ", without a name")
                                      : QStringLiteral(", \"%1\"").arg(name);
        choice.Files = CountFiles(files, named);
        choices.push_back(std::move(choice));
    }
}

std::vector<TSelectionChoice> TrackChoices(const TInfoRefs& files)
{
    std::vector<TTrackGroup> groups;
    for (const TMatroskaInfo* file : files)
        for (const TTrackInfo& track : file->Tracks)
            if (std::optional<TTrackGroup> group = TrackGroup(track))
                if (std::none_of(groups.begin(), groups.end(), [&](const TTrackGroup& g) { return g.Key == group->Key; }))
                    groups.push_back(std::move(*group));
    std::vector<TSelectionChoice> choices;
    for (TTrackGroup& group : groups)
        AddGroupChoices(files, std::move(group.Choice), choices);
    std::stable_sort(choices.begin(), choices.end(), [](const TSelectionChoice& a, const TSelectionChoice& b) {
        return TrackTypeOrder(a) < TrackTypeOrder(b);
    });
    return choices;
}

std::vector<TSelectionChoice> AttachmentChoices(const TInfoRefs& files)
{
    std::vector<TSelectionChoice> choices;
    for (const TAttachmentClassRow& row : KAttachmentClasses) {
        TAttachmentRule rule;
        for (const TMatroskaInfo* file : files)
            for (const TAttachmentInfo& attachment : file->Attachments)
                if (&ClassOf(attachment) == &row)
                    AddAttachmentGlob(rule, row, attachment);
        if (!rule.SelectsAny())
            continue;
        TSelectionChoice choice;
        choice.Files = static_cast<int>(std::count_if(files.begin(), files.end(), [&](const TMatroskaInfo* file) {
            return std::any_of(file->Attachments.begin(), file->Attachments.end(),
                               [&](const TAttachmentInfo& attachment) { return AttachmentMatches(rule, attachment); });
        }));
        //: %1 is a kind of attachments ("fonts"), %2 the file name patterns that pick them.
        choice.Text = QCoreApplication::translate("SelectionChoices", "Attachments: %1 (%2)")
                          .arg(QCoreApplication::translate("SelectionChoices", row.Word), GlobsText(rule));
        choice.Part.Attachments = std::move(rule);
        choices.push_back(std::move(choice));
    }
    return choices;
}

} // namespace

std::vector<TSelectionChoice> SelectionChoices(const std::vector<TMatroskaInfo>& files)
{
    TInfoRefs pointers;
    pointers.reserve(files.size());
    for (const TMatroskaInfo& file : files)
        pointers.push_back(&file);
    return SelectionChoices(pointers);
}

std::vector<TSelectionChoice> SelectionChoices(const TInfoRefs& files)
{
    std::vector<TSelectionChoice> choices = TrackChoices(files);
    for (TSelectionChoice& choice : AttachmentChoices(files))
        choices.push_back(std::move(choice));

    TSelectionChoice chapters;
    chapters.Text = QCoreApplication::translate("SelectionChoices", "Chapters");
    chapters.Part.Chapters = TChapterFormat::Xml; // CombineChoices sets the format chosen
    chapters.Files = static_cast<int>(
        std::count_if(files.begin(), files.end(), [](const TMatroskaInfo* file) { return file->HasEditions(); }));
    TSelectionChoice tags;
    tags.Text = QCoreApplication::translate("SelectionChoices", "Tags");
    tags.Part.Tags = true;
    tags.Files = static_cast<int>(
        std::count_if(files.begin(), files.end(), [](const TMatroskaInfo* file) { return !file->Tags.empty(); }));
    for (TSelectionChoice* choice : {&chapters, &tags})
        if (choice->Files > 0)
            choices.push_back(std::move(*choice));

    const int total = static_cast<int>(files.size());
    for (TSelectionChoice& choice : choices)
        choice.Text += ChoiceCountText(choice.Files, total);
    return choices;
}

QString ChoiceCountText(int files, int total)
{
    //: After a choice: in how many of the input files it is.
    return QCoreApplication::translate("SelectionChoices", " — %1 of %n files", nullptr, total).arg(files);
}

TSelection CombineChoices(const std::vector<TSelectionChoice>& ticked, TChapterFormat chapterFormat)
{
    TSelection selection;
    TAttachmentRule& attachments = selection.Attachments;
    for (const TSelectionChoice& choice : ticked) {
        const TSelection& part = choice.Part;
        selection.TrackRules.insert(selection.TrackRules.end(), part.TrackRules.begin(), part.TrackRules.end());
        attachments.All = attachments.All || part.Attachments.All;
        for (const QString& glob : part.Attachments.NameGlobs)
            AddOnce(attachments.NameGlobs, glob);
        for (const QString& glob : part.Attachments.MimeGlobs)
            AddOnce(attachments.MimeGlobs, glob);
        for (int number : part.Attachments.Numbers)
            if (std::find(attachments.Numbers.begin(), attachments.Numbers.end(), number) == attachments.Numbers.end())
                attachments.Numbers.push_back(number);
        if (part.Chapters)
            selection.Chapters = chapterFormat;
        selection.Tags = selection.Tags || part.Tags;
        selection.Cuesheet = selection.Cuesheet || part.Cuesheet;
        selection.Timestamps = selection.Timestamps || part.Timestamps;
        selection.Cues = selection.Cues || part.Cues;
    }
    return selection;
}
