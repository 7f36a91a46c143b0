/*
 * Decides whether a track or an attachment fits a rule. A track must pass every condition its rule
 * sets, and an unset one lets it through; an attachment needs just one of its rule's choices, and
 * an unset one picks nothing. Text is compared without regard to case, by globs or by plain
 * comparison. The functions keep no state.
 */
#include "Selection.h"

#include "LanguageCodes.h"
#include "StreamEntries.h"
#include "TrackFlags.h"

#include <QList>

#include <algorithm>

namespace
{

// The text's characters (code points), case-folded.
QList<uint> Folded(const QString& text)
{
    // Code points, not UTF-16 units, so that "?" takes a character stored as a surrogate pair
    // whole.
    QList<uint> characters = text.toUcs4();
    for (uint& c : characters)
        c = QChar::toCaseFolded(c);
    return characters;
}

// "*" any text, "?" any one character, everything else itself. Matched without a
// regular expression: choices for thousands of files match it a great many times.
bool GlobMatches(const QString& glob, const QString& text)
{
    const QList<uint> pattern = Folded(glob);
    const QList<uint> subject = Folded(text);
    // Only the last "*" is ever retried, as an earlier one gains nothing by taking more. With
    // "a*bc" and "abbc", the "*" first takes nothing and "c" fails against the second "b"; it then
    // takes one "b", and "bc" fits the rest.
    qsizetype p = 0;
    qsizetype s = 0;
    qsizetype star = -1; // the last "*" seen, and where in the text its match ends
    qsizetype starEnd = 0;
    while (s < subject.size()) {
        if (p < pattern.size() && pattern[p] == U'*') {
            star = p++;
            starEnd = s;
        } else if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == subject[s])) {
            ++p;
            ++s;
        } else if (star >= 0) {
            // The last "*" takes one character more.
            p = star + 1;
            s = ++starEnd;
        } else {
            return false;
        }
    }
    // The text is used up, and a "*" can match nothing: "a*" fits "a".
    while (p < pattern.size() && pattern[p] == U'*')
        ++p;
    return p == pattern.size();
}

// An empty list matches nothing; TrackMatches and AttachmentMatches differ in what they make of an
// empty choice.
bool AnyGlobMatches(const QStringList& globs, const QString& text)
{
    return std::any_of(globs.begin(), globs.end(), [&](const QString& glob) { return GlobMatches(glob, text); });
}

bool Contains(const std::vector<int>& numbers, int number)
{
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

bool KindMatches(TTrackKindFilter kind, std::uint8_t type)
{
    // The filter's values other than All are compared as track type numbers, so the two must stay
    // in step.
    return kind == TTrackKindFilter::All || static_cast<std::uint8_t>(kind) == type;
}

bool FlagMatches(TFlagFilter filter, bool set)
{
    // Without Any, the flag must be set for Required and clear for the remaining choice.
    return filter == TFlagFilter::Any || (filter == TFlagFilter::Required) == set;
}

bool FlagsMatch(const TFlagFilters& filters, const TTrackFlags& flags)
{
    // Goes by the table of flags, so a flag is tested here only if it has a row there.
    return std::all_of(TrackFlagRows.begin(), TrackFlagRows.end(), [&](const TTrackFlagRow& flag) {
        return FlagMatches(FlagMember(filters, flag.Flag), FlagMember(flags, flag.Flag));
    });
}

bool LanguageMatchesAny(const QStringList& wanted, const QString& language)
{
    return std::any_of(wanted.begin(), wanted.end(), [&](const QString& code) { return LanguageMatches(code, language); });
}

} // namespace

bool TAttachmentRule::SelectsAny() const
{
    // Must name the same choices as AttachmentMatches, or a rule that can match would be taken for
    // an empty one.
    return All || !NameGlobs.isEmpty() || !MimeGlobs.isEmpty() || !Numbers.empty();
}

bool TSelection::SelectsAnything() const
{
    return !TrackRules.empty() || Attachments.SelectsAny() || Chapters || Tags || Cuesheet;
}

bool TrackMatches(const TTrackRule& rule, const TTrackInfo& track)
{
    // An empty NameContains is found in every name, so it needs no test of its own. NameIs is
    // optional instead: set but empty, it asks for a track without a name.
    return KindMatches(rule.Kind, track.Type)
           && (rule.Languages.isEmpty() || LanguageMatchesAny(rule.Languages, TrackLanguage(track)))
           && (rule.CodecGlob.isEmpty() || GlobMatches(rule.CodecGlob, track.CodecId))
           && track.Name.contains(rule.NameContains, Qt::CaseInsensitive)
           && (!rule.NameIs || track.Name.compare(*rule.NameIs, Qt::CaseInsensitive) == 0)
           && FlagsMatch(rule.Flags, track.Flags)
           && (rule.Numbers.empty() || Contains(rule.Numbers, track.Number));
}

bool AttachmentMatches(const TAttachmentRule& rule, const TAttachmentInfo& attachment)
{
    return rule.All || AnyGlobMatches(rule.NameGlobs, attachment.FileName)
           || AnyGlobMatches(rule.MimeGlobs, attachment.MimeType) || Contains(rule.Numbers, attachment.Number);
}

QString TrackLanguage(const TTrackInfo& track)
{
    // The BCP 47 tag wins when the track has both.
    return track.LanguageBcp47.isEmpty() ? track.Language : track.LanguageBcp47;
}
