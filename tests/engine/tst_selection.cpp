/*
 * Checks which tracks and attachments a selection rule takes, and when a whole selection asks for
 * any output. Small helpers build a track, an attachment or a rule with one property set, so that
 * a row shows one condition at work. The _data slots combine these into rows, and the slots of the
 * same name pass each pair to TrackMatches or AttachmentMatches. Tracks and attachments treat an
 * empty rule in opposite ways: it takes any track but no attachment.
 */
#include "Selection.h"
#include "StreamEntries.h"

#include <QTest>

namespace
{

// A track as the information pass records it; the language stays "eng" unless the
// file names one, as Matroska's default says.
TTrackInfo Track(std::uint8_t type, const QString& language = "eng", const QString& bcp47 = {})
{
    TTrackInfo track;
    // Number and ExtractId differ on purpose of the number rows: a rule that lists 1 must not
    // match through ExtractId.
    track.Number = 2;
    track.ExtractId = 1;
    track.Type = type;
    track.Language = language;
    track.LanguageBcp47 = bcp47;
    // Types other than subtitles and audio, logo and buttons among them, get the video codec. The
    // codec rows rely on these defaults, such as "A_AC3" for "A_?C3".
    track.CodecId = type == TrackType::Subtitles ? "S_TEXT/UTF8" : type == TrackType::Audio ? "A_AC3" : "V_MPEG4/ISO/AVC";
    return track;
}

// Takes the track by value and returns the changed copy, as WithCodec and WithFlags do, so the
// calls can be nested around Track() within one row.
TTrackInfo Named(TTrackInfo track, const QString& name)
{
    track.Name = name;
    return track;
}

TTrackInfo WithCodec(TTrackInfo track, const QString& codec)
{
    track.CodecId = codec;
    return track;
}

TTrackInfo WithFlags(TTrackInfo track, TTrackFlags flags)
{
    track.Flags = flags;
    return track;
}

// Sets the kind and leaves the other conditions at their defaults, which take any track. A
// mismatch can then come only from the kind.
TTrackRule KindRule(TTrackKindFilter kind)
{
    TTrackRule rule;
    rule.Kind = kind;
    return rule;
}

TTrackRule LanguageRule(const QStringList& languages, TTrackKindFilter kind = TTrackKindFilter::All)
{
    TTrackRule rule = KindRule(kind);
    rule.Languages = languages;
    return rule;
}

TTrackRule CodecRule(const QString& glob)
{
    TTrackRule rule;
    rule.CodecGlob = glob;
    return rule;
}

TTrackRule NameRule(const QString& text)
{
    TTrackRule rule;
    rule.NameContains = text;
    return rule;
}

// The pointer to member picks the flag to filter on, so one helper serves every flag. The other
// filters keep their defaults and must not affect the result.
TTrackRule FlagRule(TFlagFilter TFlagFilters::*flag, TFlagFilter filter)
{
    TTrackRule rule;
    rule.Flags.*flag = filter;
    return rule;
}

TTrackRule NumberRule(std::vector<int> numbers)
{
    TTrackRule rule;
    rule.Numbers = std::move(numbers);
    return rule;
}

// Starts from the default flags and changes one. Passing false matters for Default, which is
// already set in a new TTrackFlags: the row "default excluded, set" uses a plain Track().
TTrackFlags Flags(bool TTrackFlags::*flag, bool set = true)
{
    TTrackFlags flags;
    flags.*flag = set;
    return flags;
}

TAttachmentInfo Attachment(const QString& name, const QString& mime)
{
    TAttachmentInfo attachment;
    attachment.Number = 2;
    attachment.ExtractId = 2;
    attachment.FileName = name;
    attachment.MimeType = mime;
    return attachment;
}

} // namespace

class TSelectionTest : public QObject
{
    Q_OBJECT

private slots:
    void Tracks_data();
    void Tracks();
    void Attachments_data();
    void Attachments();
    void TrackLanguagePrefersBcp47();
    void SelectsAnything();
};

void TSelectionTest::Tracks_data()
{
    QTest::addColumn<TTrackRule>("rule");
    QTest::addColumn<TTrackInfo>("track");
    QTest::addColumn<bool>("matches");

    using K = TTrackKindFilter;
    const auto video = TrackType::Video;
    const auto audio = TrackType::Audio;
    const auto subtitles = TrackType::Subtitles;

    QTest::newRow("any rule, any track") << TTrackRule{} << Track(TrackType::Logo) << true;
    QTest::newRow("video") << KindRule(K::Video) << Track(video) << true;
    QTest::newRow("audio is not video") << KindRule(K::Audio) << Track(video) << false;
    QTest::newRow("subtitles") << KindRule(K::Subtitles) << Track(subtitles) << true;
    QTest::newRow("buttons are not subtitles") << KindRule(K::Subtitles) << Track(TrackType::Buttons) << false;
    QTest::newRow("all kinds take buttons") << KindRule(K::All) << Track(TrackType::Buttons) << true;

    QTest::newRow("pt takes ISO por") << LanguageRule({"pt"}) << Track(audio, "por") << true;
    // A code without a region covers its regional forms, and two- and three-letter codes of a
    // language are equal: "por" takes "pt-BR". The reverse does not hold: a rule with a region
    // needs that same region in the track, so "pt-BR" takes neither "por" nor "pt-PT".
    QTest::newRow("por takes BCP 47 pt-BR") << LanguageRule({"por"}) << Track(audio, "por", "pt-BR") << true;
    QTest::newRow("pt takes BCP 47 pt-PT") << LanguageRule({"pt"}) << Track(audio, "por", "pt-PT") << true;
    QTest::newRow("pt-BR does not take ISO por") << LanguageRule({"pt-BR"}) << Track(audio, "por") << false;
    QTest::newRow("pt-BR does not take pt-PT") << LanguageRule({"pt-BR"}) << Track(audio, "por", "pt-PT") << false;
    QTest::newRow("pt-BR in any case") << LanguageRule({"PT-br"}) << Track(audio, "por", "pt-BR") << true;
    // German has two three-letter codes in ISO 639-2, "ger" and "deu", besides the two-letter
    // "de". All of them have to compare as one language.
    QTest::newRow("ger takes terminology deu") << LanguageRule({"ger"}) << Track(audio, "deu") << true;
    QTest::newRow("de takes ger") << LanguageRule({"de"}) << Track(audio, "ger") << true;
    QTest::newRow("und takes undetermined") << LanguageRule({"und"}) << Track(audio, "und") << true;
    QTest::newRow("und takes BCP 47 und") << LanguageRule({"und"}) << Track(audio, "und", "und") << true;
    // An absent language means English in Matroska, so such a track matches "en" and must not be
    // taken for undetermined.
    QTest::newRow("no language element is eng") << LanguageRule({"en"}) << Track(audio) << true;
    QTest::newRow("no language element is not und") << LanguageRule({"und"}) << Track(audio) << false;
    // With a BCP 47 tag present the older language field is ignored altogether: "eng" is in the
    // track, yet the rule for it fails because the tag says "pt-BR".
    QTest::newRow("BCP 47 takes precedence") << LanguageRule({"eng"}) << Track(audio, "eng", "pt-BR") << false;
    QTest::newRow("BCP 47 taken over ISO") << LanguageRule({"pt"}) << Track(audio, "eng", "pt-BR") << true;
    QTest::newRow("one of several codes") << LanguageRule({"jpn", "und"}) << Track(subtitles, "und") << true;
    QTest::newRow("none of several codes") << LanguageRule({"jpn", "und"}) << Track(subtitles, "eng") << false;
    // The conditions of a track rule are joined by "and": the language fits here, but the kind
    // does not.
    QTest::newRow("type and language both needed")
        << LanguageRule({"jpn"}, K::Audio) << Track(subtitles, "jpn") << false;

    QTest::newRow("codec glob") << CodecRule("S_TEXT/*") << Track(subtitles) << true;
    QTest::newRow("codec glob in any case") << CodecRule("s_text/*") << Track(subtitles) << true;
    QTest::newRow("codec glob, other codec") << CodecRule("S_TEXT/*") << WithCodec(Track(subtitles), "S_HDMV/PGS") << false;
    // The glob has to cover the ID from start to end, so a codec's longer variants need a trailing
    // star, as in the next row but one above the dot test.
    QTest::newRow("codec glob matches the whole ID") << CodecRule("A_AAC") << WithCodec(Track(audio), "A_AAC/MPEG4/LC") << false;
    QTest::newRow("codec glob with star") << CodecRule("A_AAC*") << WithCodec(Track(audio), "A_AAC/MPEG4/LC") << true;
    QTest::newRow("codec glob with question mark") << CodecRule("A_?C3") << Track(audio) << true;
    QTest::newRow("regular expression characters are plain")
        << CodecRule("A_AC.") << WithCodec(Track(audio), "A_AC3") << false;
    // One way to match: the first star takes nothing, the second takes "A" and the third takes
    // "/MPEG4/", which leaves "LC" for the end. A matcher that fixes a star's length at the first
    // try can miss this.
    QTest::newRow("stars that must give back") << CodecRule("A_*A*C*LC") << WithCodec(Track(audio), "A_AAC/MPEG4/LC") << true;
    // "LC" occurs only at the end of the ID, so nothing is left for the final slash; the slashes
    // before it cannot be used again.
    QTest::newRow("stars without a match") << CodecRule("A_*LC*/") << WithCodec(Track(audio), "A_AAC/MPEG4/LC") << false;

    QTest::newRow("name contains, any case") << NameRule("sdh") << Named(Track(subtitles), "English SDH") << true;
    QTest::newRow("name does not contain") << NameRule("sdh") << Named(Track(subtitles), "English") << false;
    QTest::newRow("no name") << NameRule("sdh") << Track(subtitles) << false;

    QTest::newRow("forced required, set")
        << FlagRule(&TFlagFilters::Forced, TFlagFilter::Required) << WithFlags(Track(subtitles), Flags(&TTrackFlags::Forced)) << true;
    QTest::newRow("forced required, not set")
        << FlagRule(&TFlagFilters::Forced, TFlagFilter::Required) << Track(subtitles) << false;
    QTest::newRow("default excluded, set") << FlagRule(&TFlagFilters::Default, TFlagFilter::Excluded) << Track(audio) << false;
    QTest::newRow("default excluded, not set")
        << FlagRule(&TFlagFilters::Default, TFlagFilter::Excluded)
        << WithFlags(Track(audio), Flags(&TTrackFlags::Default, false)) << true;
    QTest::newRow("hearing impaired")
        << FlagRule(&TFlagFilters::HearingImpaired, TFlagFilter::Required)
        << WithFlags(Track(subtitles), Flags(&TTrackFlags::HearingImpaired)) << true;
    QTest::newRow("visual impaired")
        << FlagRule(&TFlagFilters::VisualImpaired, TFlagFilter::Required)
        << WithFlags(Track(audio), Flags(&TTrackFlags::VisualImpaired)) << true;
    QTest::newRow("text descriptions")
        << FlagRule(&TFlagFilters::TextDescriptions, TFlagFilter::Required)
        << WithFlags(Track(subtitles), Flags(&TTrackFlags::TextDescriptions)) << true;
    QTest::newRow("original") << FlagRule(&TFlagFilters::Original, TFlagFilter::Required)
                              << WithFlags(Track(audio), Flags(&TTrackFlags::Original)) << true;
    QTest::newRow("commentary excluded")
        << FlagRule(&TFlagFilters::Commentary, TFlagFilter::Excluded)
        << WithFlags(Track(audio), Flags(&TTrackFlags::Commentary)) << false;
    // The track has a flag set, but not the one required; a filter looks at its own flag alone.
    QTest::newRow("other flags do not stand in")
        << FlagRule(&TFlagFilters::Original, TFlagFilter::Required)
        << WithFlags(Track(audio), Flags(&TTrackFlags::Commentary)) << false;

    QTest::newRow("number listed") << NumberRule({1, 2}) << Track(audio) << true;
    // The list holds 1, the track's ExtractId, but not 2, its Number. The match has to fail, which
    // shows that Number is compared.
    QTest::newRow("number not listed") << NumberRule({1, 3}) << Track(audio) << false;
}

void TSelectionTest::Tracks()
{
    QFETCH(TTrackRule, rule);
    QFETCH(TTrackInfo, track);
    QFETCH(bool, matches);
    QCOMPARE(TrackMatches(rule, track), matches);
}

// Each row stores a copy of the rule, so the one variable can be changed between rows. It is reset
// with {} before another condition is tried; otherwise the earlier condition would still be there
// and could produce the match.
void TSelectionTest::Attachments_data()
{
    QTest::addColumn<TAttachmentRule>("rule");
    QTest::addColumn<TAttachmentInfo>("attachment");
    QTest::addColumn<bool>("matches");

    const TAttachmentInfo font = Attachment("Title Font.TTF", "font/ttf");
    TAttachmentRule rule;
    QTest::newRow("empty rule") << rule << font << false;
    rule.All = true;
    QTest::newRow("all") << rule << font << true;
    rule = {};
    rule.NameGlobs = {"*.otf", "*.ttf"};
    QTest::newRow("name glob, any case") << rule << font << true;
    QTest::newRow("name glob, other name") << rule << Attachment("cover.jpg", "image/jpeg") << false;
    rule = {};
    rule.MimeGlobs = {"font/*"};
    QTest::newRow("MIME glob") << rule << font << true;
    QTest::newRow("MIME glob, other type") << rule << Attachment("notes.txt", "text/plain") << false;
    rule = {};
    rule.NameGlobs = {"*.jpg"};
    rule.MimeGlobs = {"font/*"};
    QTest::newRow("either glob") << rule << font << true;
    rule = {};
    // The emoji takes two UTF-16 units in a QString, and "?" has to consume both; otherwise the
    // "-" would be compared with the second half. "Ä" against "ä" also needs case folding beyond
    // ASCII.
    rule.NameGlobs = {"?-Ä.*"};
    QTest::newRow("a character beyond 16 bits is one, case folded")
        << rule << Attachment("\U0001F600-ä.png", "image/png") << true;
    rule = {};
    rule.Numbers = {2};
    QTest::newRow("number") << rule << font << true;
    rule.Numbers = {1, 3};
    QTest::newRow("other numbers") << rule << font << false;
}

void TSelectionTest::Attachments()
{
    QFETCH(TAttachmentRule, rule);
    QFETCH(TAttachmentInfo, attachment);
    QFETCH(bool, matches);
    QCOMPARE(AttachmentMatches(rule, attachment), matches);
}

void TSelectionTest::TrackLanguagePrefersBcp47()
{
    QCOMPARE(TrackLanguage(Track(TrackType::Audio, "por", "pt-BR")), "pt-BR");
    QCOMPARE(TrackLanguage(Track(TrackType::Audio, "por")), "por");
    QCOMPARE(TrackLanguage(Track(TrackType::Audio)), "eng");
}

void TSelectionTest::SelectsAnything()
{
    // Starts empty, then adds one thing at a time. The resets to {} below matter: without them the
    // attachment globs would still be set and the later checks would pass for the wrong reason.
    TSelection selection;
    QVERIFY(!selection.SelectsAnything());
    selection.Timestamps = true;
    selection.Cues = true;
    QVERIFY2(!selection.SelectsAnything(), "timestamps and cues come with tracks only");
    selection.Attachments.MimeGlobs = {"font/*"};
    QVERIFY(selection.SelectsAnything());
    selection = {};
    selection.Attachments.Numbers = {1};
    QVERIFY(selection.SelectsAnything());
    selection = {};
    selection.Cuesheet = true;
    QVERIFY(selection.SelectsAnything());
}

QTEST_APPLESS_MAIN(TSelectionTest)
#include "tst_selection.moc"
