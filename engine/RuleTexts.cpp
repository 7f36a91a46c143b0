/*
 * Reads the texts of the selection and output options into typed rules, and throws TRuleError with
 * a message for the user when it cannot accept one. ParseSelection ties the selection parsers
 * together: it makes track rules from the -t text, or a single open rule when just a filter is
 * given, lays the same codec, name and flag filters on each rule, then adds attachments, chapters
 * and the plain switches. Lists of tracks, flags and globs pass through Items, so an empty item is
 * refused before its meaning is looked at. The parsers for conflict policy, preset and name
 * pattern stand alone.
 */
#include "RuleTexts.h"

#include "OutputNames.h"
#include "TrackFlags.h"
#include "TrackTypes.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace
{

// What a rule names every kind of track by.
constexpr QLatin1StringView AllKinds("all");

constexpr int MaxTrackNumber = 1'000'000;

QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

// The comma-separated items of a text, each trimmed; none may be empty (emptyItem,
// translated, says so with the text as %1).
QStringList Items(const QString& text, const char* emptyItem)
{
    // Splitting an empty text still gives one empty item, so "" is refused like "a,,b" and "a,".
    // Callers may therefore look at an item's first character unchecked.
    QStringList items = text.split(u',');
    for (QString& item : items) {
        item = item.trimmed();
        if (item.isEmpty())
            throw TRuleError(QCoreApplication::translate("RuleTexts", emptyItem).arg(Quoted(text)));
    }
    return items;
}

// Checks the form only, not whether the language exists: "eng" and "pt-BR" pass, "e" and "en_US"
// do not.
bool IsLanguageCode(const QString& code)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z]{2,8}(-[A-Za-z0-9]{1,8})*$"));
    return form.match(code).hasMatch();
}

// "video, audio, subtitles or all".
QString KindList()
{
    // takeLast needs a list that is not empty; TrackKindWords ensures it by appending "all" after
    // the table's words.
    QStringList words = TrackKindWords();
    const QString last = words.takeLast();
    //: The last of a list of words: "video, audio, subtitles or all".
    return QCoreApplication::translate("RuleTexts", "%1 or %2").arg(words.join(QStringLiteral(", ")), last);
}

// Words a rule also takes for a type, as people write them; help and messages name
// only the type's own rule word.
struct TOtherKindWord
{
    const char* Word;
    TTrackKindFilter Kind;
};
constexpr std::array<TOtherKindWord, 3> OtherKindWords{{
    {"sub", TTrackKindFilter::Subtitles},
    {"subs", TTrackKindFilter::Subtitles},
    {"subtitle", TTrackKindFilter::Subtitles},
}};

// The kind a rule word names; none for a word that names no kind.
std::optional<TTrackKindFilter> KindNamed(const QString& word)
{
    if (word == AllKinds)
        return TTrackKindFilter::All;
    for (const TOtherKindWord& other : OtherKindWords)
        if (word == QLatin1String(other.Word))
            return other.Kind;
    // The cast holds only as long as the filter's values equal the codes in the type table. Rows
    // without a rule word cannot be named here.
    for (const TTrackTypeRow& type : TrackTypeRows)
        if (type.RuleWord && word == QLatin1String(type.RuleWord))
            return static_cast<TTrackKindFilter>(type.Code);
    return std::nullopt;
}

// Reads one TYPE[:LANGS] item. "audio:jpn+eng" gives the audio kind with the languages jpn and
// eng; "audio" alone leaves the languages empty.
TTrackRule TypeRule(const QString& item)
{
    const qsizetype colon = item.indexOf(u':');
    // Without a colon the index is -1, and left(-1) returns the whole item, so a bare type needs
    // no case of its own.
    const QString word = item.left(colon).trimmed().toLower();
    TTrackRule rule;
    const std::optional<TTrackKindFilter> kind = KindNamed(word);
    if (!kind)
        throw TRuleError(QCoreApplication::translate("RuleTexts", "unknown track type %1 in %2 (use %3)")
                             .arg(Quoted(item.left(colon)), Quoted(item), KindList()));
    rule.Kind = *kind;
    if (colon < 0)
        return rule;
    const QString languages = item.mid(colon + 1).trimmed();
    if (languages.isEmpty())
        throw TRuleError(
            QCoreApplication::translate("RuleTexts", "no language codes after \":\" in %1").arg(Quoted(item)));
    // An empty part, as in "jpn+", fails the form check, so a stray "+" is reported as a bad code.
    for (const QString& code : languages.split(u'+')) {
        if (!IsLanguageCode(code.trimmed()))
            throw TRuleError(
                QCoreApplication::translate("RuleTexts", "bad language code %1 in %2").arg(Quoted(code), Quoted(item)));
        rule.Languages.append(code.trimmed());
    }
    return rule;
}

// Sets the filter of each flag named in the text to value, leaving the others as they were.
// ParseFlagFilters calls it once per option on the same filters, which is how a flag given to both
// is noticed.
void SetFlags(TFlagFilters& filters, const QString& text, TFlagFilter value, QStringView option)
{
    for (const QString& item : Items(text, QT_TRANSLATE_NOOP("RuleTexts", "empty flag in %1"))) {
        // Flag words are compared as typed, so unlike track types they must be in lower case if
        // the table's are.
        auto flag = std::find_if(TrackFlagRows.begin(), TrackFlagRows.end(), [&](const TTrackFlagRow& known) {
            return known.RuleWord && item == QLatin1String(known.RuleWord);
        });
        if (flag == TrackFlagRows.end())
            //: %1 is the flag given, %2 the option (--with), %3 the flags there are.
            throw TRuleError(QCoreApplication::translate("RuleTexts", "unknown flag %1 in %2 (use %3)")
                                 .arg(Quoted(item), option, TrackFlagWords().join(QStringLiteral(", "))));
        TFlagFilter& filter = FlagMember(filters, flag->Flag);
        // Any means not set yet. Naming a flag twice in one option is harmless, since the value is
        // the same; the opposite value from the other option is an error.
        if (filter != TFlagFilter::Any && filter != value)
            throw TRuleError(QCoreApplication::translate("RuleTexts", "the flag %1 is both in --with and --without")
                                 .arg(Quoted(item)));
        filter = value;
    }
}

} // namespace

QStringList TrackKindWords()
{
    QStringList words;
    for (const TTrackTypeRow& type : TrackTypeRows)
        if (type.RuleWord)
            words.append(QLatin1String(type.RuleWord));
    words.append(AllKinds);
    return words;
}

QStringList TrackFlagWords()
{
    QStringList words;
    for (const TTrackFlagRow& flag : TrackFlagRows)
        if (flag.RuleWord)
            words.append(QLatin1String(flag.RuleWord));
    return words;
}

// The message is stored as UTF-8, because runtime_error holds bytes; Message has to decode it the
// same way to keep translated text intact.
TRuleError::TRuleError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

QString TRuleError::Message() const
{
    return QString::fromUtf8(what());
}

std::vector<TTrackRule> ParseTrackRules(const QString& text)
{
    // Caught ahead of Items, so that a blank text gets this message rather than the one about an
    // empty rule.
    if (text.trimmed().isEmpty())
        throw TRuleError(QCoreApplication::translate("RuleTexts", "no tracks given"));
    std::vector<TTrackRule> rules;
    TTrackRule numbers;
    for (const QString& item : Items(text, QT_TRANSLATE_NOOP("RuleTexts", "empty track rule in %1"))) {
        // The first character decides the reading: "2x" is reported as a bad track number, while
        // "-1" goes to TypeRule and is reported as an unknown type.
        if (!item.front().isDigit()) {
            rules.push_back(TypeRule(item));
            continue;
        }
        bool isNumber = false;
        const int number = item.toInt(&isNumber);
        if (!isNumber || number < 1 || number > MaxTrackNumber)
            throw TRuleError(QCoreApplication::translate(
                                 "RuleTexts", "bad track number %1 (tracks count from 1, as the tree shows them)")
                                 .arg(Quoted(item)));
        numbers.Numbers.push_back(number);
    }
    // The numbers are gathered into one rule that comes after the type rules: "3,audio,1" gives
    // the audio rule, then one with 3 and 1.
    if (!numbers.Numbers.empty())
        rules.push_back(numbers);
    return rules;
}

TFlagFilters ParseFlagFilters(const std::optional<QString>& with, const std::optional<QString>& without)
{
    TFlagFilters filters;
    if (with)
        SetFlags(filters, *with, TFlagFilter::Required, u"--with");
    if (without)
        SetFlags(filters, *without, TFlagFilter::Excluded, u"--without");
    return filters;
}

TAttachmentRule ParseAttachmentRule(const std::optional<QString>& globs)
{
    TAttachmentRule rule;
    // An absent text selects every attachment, but a text that is given and empty is an error,
    // raised by Items.
    if (!globs) {
        rule.All = true;
        return rule;
    }
    const QStringList items = Items(*globs, QT_TRANSLATE_NOOP("RuleTexts", "empty pattern in %1"));
    rule.NameGlobs = items;
    rule.MimeGlobs = items;
    return rule;
}

TChapterFormat ParseChapterFormat(const QString& text)
{
    const QString word = text.trimmed().toLower();
    if (word == u"xml")
        return TChapterFormat::Xml;
    if (word == u"simple")
        return TChapterFormat::Simple;
    throw TRuleError(
        QCoreApplication::translate("RuleTexts", "unknown chapter format %1 (use xml or simple)").arg(Quoted(text)));
}

// TConflictPolicy::Refuse has no word here, so a user cannot ask for it by name.
TConflictPolicy ParseConflictPolicy(const QString& text)
{
    const QString word = text.trimmed().toLower();
    if (word == u"skip")
        return TConflictPolicy::Skip;
    if (word == u"rename")
        return TConflictPolicy::Rename;
    if (word == u"overwrite")
        return TConflictPolicy::Overwrite;
    throw TRuleError(
        QCoreApplication::translate("RuleTexts", "unknown conflict policy %1 (use skip, rename or overwrite)")
            .arg(Quoted(text)));
}

const TNamePresetRow& ParseNamePreset(const QString& text)
{
    if (const TNamePresetRow* preset = FindNamePreset(text))
        return *preset;
    throw TRuleError(QCoreApplication::translate("RuleTexts", "unknown preset %1 (use %2)")
                         .arg(Quoted(text), NamePresetWords().join(QStringLiteral(", "))));
}

void CheckNamePattern(const QString& pattern, TPatternUse use)
{
    if (const QString problem = NamePatternProblem(pattern, use); !problem.isEmpty())
        throw TRuleError(problem);
}

TSelection ParseSelection(const TSelectionTexts& texts)
{
    TSelection selection;
    if (texts.Codec && texts.Codec->trimmed().isEmpty())
        throw TRuleError(QCoreApplication::translate("RuleTexts", "empty codec pattern"));
    // Not trimmed, unlike the codec pattern: spaces can be part of a track name, so " " is a valid
    // text to look for.
    if (texts.TrackName && texts.TrackName->isEmpty())
        throw TRuleError(QCoreApplication::translate("RuleTexts", "empty track name"));
    // A filter without -t still needs a rule to carry it, so a default one is added below and
    // filled by the loop.
    const bool filtered = texts.Codec || texts.TrackName || texts.With || texts.Without;
    if (texts.Tracks)
        selection.TrackRules = ParseTrackRules(*texts.Tracks);
    else if (filtered)
        selection.TrackRules.emplace_back();
    const TFlagFilters flags = ParseFlagFilters(texts.With, texts.Without);
    // Each rule gets the same filters, the one made of track numbers included. With no rules there
    // were no filters either, so nothing is lost.
    for (TTrackRule& rule : selection.TrackRules) {
        rule.CodecGlob = texts.Codec.value_or(QString()).trimmed();
        rule.NameContains = texts.TrackName.value_or(QString());
        rule.Flags = flags;
    }
    if (texts.Attachments)
        selection.Attachments = ParseAttachmentRule(texts.AttachmentGlobs);
    if (texts.Chapters)
        for (const QString& format : texts.Chapters->split(u',')) {
            const TChapterFormat parsed = ParseChapterFormat(format);
            // Must compare before Chapters is overwritten. For "xml,simple" the first round finds
            // Chapters unset and stores Xml; the second finds Xml against Simple, sets
            // BothChapterFormats and leaves Chapters at Simple. "xml,xml" keeps it false.
            selection.BothChapterFormats |= selection.Chapters && *selection.Chapters != parsed;
            selection.Chapters = parsed;
        }
    selection.Tags = texts.Tags;
    selection.Cuesheet = texts.Cuesheet;
    selection.Timestamps = texts.Timestamps;
    selection.Cues = texts.Cues;
    // Tested on the finished rules rather than on -t, since a filter alone also makes a rule and
    // is enough.
    if ((texts.Timestamps || texts.Cues) && selection.TrackRules.empty())
        throw TRuleError(
            QCoreApplication::translate("RuleTexts", "--timestamps and --cues need tracks: give -t or a track filter"));
    // Has to stay last, once every option has been copied into the selection.
    if (!selection.SelectsAnything())
        throw TRuleError(QCoreApplication::translate(
            "RuleTexts", "nothing to extract: give at least one of -t, -a, -c, -g and --cuesheet"));
    return selection;
}

