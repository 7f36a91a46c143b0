/*
 * Checks the parsers that turn option texts into track rules, flag filters, attachment rules,
 * formats, policies and whole selections, and the checker of name patterns. Where a slot has a
 * partner ending in _data, the partner fills a table of inputs and expected results, and the slot
 * runs once per row and fetches the columns by name. Parsed track rules are written back as short
 * text for comparison, and a thrown TRuleError becomes its message, with a null string for no
 * error. The error cases compare messages word for word, so a change of wording in the parsers has
 * to be made here too.
 */
#include "RuleTexts.h"

#include <QTest>

namespace
{

// All leaves the switch by break and shares the last return, so a value without a case of its own
// would also read as "all".
QString KindWord(TTrackKindFilter kind)
{
    switch (kind) {
    case TTrackKindFilter::Video:
        return "video";
    case TTrackKindFilter::Audio:
        return "audio";
    case TTrackKindFilter::Subtitles:
        return "subtitles";
    case TTrackKindFilter::All:
        break;
    }
    return "all";
}

// "audio[jpn+und]", "all", "#1,3": the rules written back in short.
QString Described(const std::vector<TTrackRule>& rules)
{
    QStringList texts;
    for (const TTrackRule& rule : rules) {
        // A rule with numbers shows only these: its kind and languages do not appear in the text
        // that is compared.
        if (!rule.Numbers.empty()) {
            QStringList numbers;
            for (int number : rule.Numbers)
                numbers.append(QString::number(number));
            texts.append('#' + numbers.join(','));
        } else {
            // The brackets appear only when there are languages, so "audio" alone means that the
            // rule has none.
            texts.append(KindWord(rule.Kind) + (rule.Languages.isEmpty() ? QString() : '[' + rule.Languages.join('+') + ']'));
        }
    }
    // Rules are parted by a space and the numbers inside one rule by a comma: "#1,3" is one rule
    // with two numbers, while two rules would read "#1 #3".
    return texts.join(' ');
}

// Runs the callable, drops what it returns and gives the message of a TRuleError, or a null string
// when nothing was thrown. Other exceptions pass through. QCOMPARE takes null and empty strings as
// equal, so a row that expects no error can hold QString().
template <typename Parse>
QString ErrorOf(Parse parse)
{
    try {
        parse();
    } catch (const TRuleError& error) {
        return error.Message();
    }
    return {};
}

// Table columns hold plain strings, so null stands for an option that was not given and becomes
// nullopt. An empty string that is not null stays a value: the option was given, with no text.
std::optional<QString> Optional(const QString& text)
{
    return text.isNull() ? std::nullopt : std::optional<QString>(text);
}

// Quoted by the rows for unknown flags in two tables; the order and the ", " between the names
// must match the message exactly.
const QString FlagNames = "default, forced, hearing-impaired, visual-impaired, text-descriptions, original, commentary";

} // namespace

class TRuleTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void TrackRules_data();
    void TrackRules();
    void TrackRuleErrors_data();
    void TrackRuleErrors();
    void FlagFilters();
    void FlagErrors_data();
    void FlagErrors();
    void AttachmentRules();
    void ChapterFormatsAndPolicies();
    void NamePatterns_data();
    void NamePatterns();
    void SelectionFromOptions();
    void SelectionErrors_data();
    void SelectionErrors();
};

// The "rules" column holds the short form that Described makes, not the syntax the user types.
void TRuleTextsTest::TrackRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rules");

    QTest::newRow("all") << "all" << "all";
    // Numbers that follow each other gather in a single rule, hence one "#1,3".
    QTest::newRow("numbers") << "1,3" << "#1,3";
    QTest::newRow("types and languages") << "audio:jpn,subtitles:eng+und" << "audio[jpn] subtitles[eng+und]";
    QTest::newRow("BCP 47 tag") << "video,audio:pt-BR" << "video audio[pt-BR]";
    // Spaces around the colon and the comma are dropped and the type is matched without regard to
    // case. The number after a typed entry starts a rule of its own.
    QTest::newRow("spaces and capitals") << " Audio : jpn , 2" << "audio[jpn] #2";
    QTest::newRow("all with a language") << "all:fre" << "all[fre]";
    // Three spellings give the same kind, yet the entries stay three rules in the order given;
    // they are not merged.
    QTest::newRow("other words for subtitles") << "sub:eng,subs,Subtitle:fre" << "subtitles[eng] subtitles subtitles[fre]";
}

void TRuleTextsTest::TrackRules()
{
    QFETCH(QString, text);
    QFETCH(QString, rules);
    QCOMPARE(Described(ParseTrackRules(text)), rules);
}

// The messages quote the faulty piece and, except for track numbers and a blank text, the whole
// text around it.
void TRuleTextsTest::TrackRuleErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");

    // A text of blanks counts as no text at all, which has its own message, unlike an empty entry
    // between commas.
    QTest::newRow("empty") << " " << "no tracks given";
    QTest::newRow("empty rule") << "audio,,video" << R"(empty track rule in "audio,,video")";
    QTest::newRow("unknown type") << "audi:jpn" << R"(unknown track type "audi" in "audi:jpn" (use video, audio, subtitles or all))";
    // Nothing after the colon differs from a stray "+": "audio:" has no codes, while "audio:jpn+"
    // has a second code that is empty and is quoted as "".
    QTest::newRow("no languages") << "audio:" << R"(no language codes after ":" in "audio:")";
    QTest::newRow("one letter") << "audio:j" << R"(bad language code "j" in "audio:j")";
    QTest::newRow("empty language") << "audio:jpn+" << R"(bad language code "" in "audio:jpn+")";
    QTest::newRow("bad subtag") << "audio:pt-B@R" << R"(bad language code "pt-B@R" in "audio:pt-B@R")";
    QTest::newRow("zero") << "0" << R"(bad track number "0" (tracks count from 1, as the tree shows them))";
    // Starting with a digit is enough for the message about numbers; "1a" is not reported as an
    // unknown type.
    QTest::newRow("not a number") << "1a" << R"(bad track number "1a" (tracks count from 1, as the tree shows them))";
    // 99999999999 does not fit in a 32-bit int. It must give the same error and not wrap round to
    // some other track number.
    QTest::newRow("too large") << "99999999999" << R"(bad track number "99999999999" (tracks count from 1, as the tree shows them))";
}

void TRuleTextsTest::TrackRuleErrors()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    QCOMPARE(ErrorOf([&] { ParseTrackRules(text); }), error);
}

void TRuleTextsTest::FlagFilters()
{
    // With neither option given, a flag does not restrict the tracks: the filter is Any.
    const TFlagFilters none = ParseFlagFilters(std::nullopt, std::nullopt);
    QCOMPARE(none.Forced, TFlagFilter::Any);
    QCOMPARE(none.Commentary, TFlagFilter::Any);

    // Naming a flag twice in the same option is allowed, as "forced" is here, and so are spaces
    // after the commas.
    const TFlagFilters filters = ParseFlagFilters(QString("forced, hearing-impaired,forced"), QString("commentary,text-descriptions"));
    QCOMPARE(filters.Forced, TFlagFilter::Required);
    QCOMPARE(filters.HearingImpaired, TFlagFilter::Required);
    QCOMPARE(filters.Commentary, TFlagFilter::Excluded);
    QCOMPARE(filters.TextDescriptions, TFlagFilter::Excluded);
    // Flags named in neither option keep Any, even when others are required or excluded.
    QCOMPARE(filters.Default, TFlagFilter::Any);
    QCOMPARE(filters.VisualImpaired, TFlagFilter::Any);
    QCOMPARE(filters.Original, TFlagFilter::Any);

    // Takes the three names the call above leaves out, so that between them the two calls parse
    // all seven flags.
    const TFlagFilters others = ParseFlagFilters(QString("default,visual-impaired,original"), std::nullopt);
    QCOMPARE(others.Default, TFlagFilter::Required);
    QCOMPARE(others.VisualImpaired, TFlagFilter::Required);
    QCOMPARE(others.Original, TFlagFilter::Required);
}

void TRuleTextsTest::FlagErrors_data()
{
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("without");
    QTest::addColumn<QString>("error");

    // The empty literal is an option given with no text, which is an error; QString() beside it is
    // an option not given.
    QTest::newRow("empty") << "" << QString() << R"(empty flag in "")";
    QTest::newRow("unknown in --with") << "forcd" << QString() << R"(unknown flag "forcd" in --with (use )" + FlagNames + ")";
    // Unlike track types, flag names must match in case: "Forced" is unknown. The message also
    // names the option that held it.
    QTest::newRow("unknown in --without") << QString() << "Forced" << R"(unknown flag "Forced" in --without (use )" + FlagNames + ")";
    // Only "forced" is in both options, so it is the one the message names; "default" is in --with
    // alone and does no harm.
    QTest::newRow("both") << "default,forced" << "forced" << R"(the flag "forced" is both in --with and --without)";
}

void TRuleTextsTest::FlagErrors()
{
    QFETCH(QString, with);
    QFETCH(QString, without);
    QFETCH(QString, error);
    QCOMPARE(ErrorOf([&] { ParseFlagFilters(Optional(with), Optional(without)); }), error);
}

void TRuleTextsTest::AttachmentRules()
{
    // No pattern text means every attachment, told by All and not by a "*" among the globs.
    const TAttachmentRule all = ParseAttachmentRule(std::nullopt);
    QVERIFY(all.All);
    QVERIFY(all.NameGlobs.isEmpty());

    const TAttachmentRule globs = ParseAttachmentRule(QString("*.ttf, font/*"));
    QVERIFY(!globs.All);
    QCOMPARE(globs.NameGlobs, QStringList({"*.ttf", "font/*"}));
    QCOMPARE(globs.MimeGlobs, QStringList({"*.ttf", "font/*"}));

    // The trailing comma leaves an empty second pattern, which is refused and not ignored.
    QCOMPARE(ErrorOf([] { ParseAttachmentRule(QString("*.ttf,")); }), R"(empty pattern in "*.ttf,")");
    QCOMPARE(ErrorOf([] { ParseAttachmentRule(QString("")); }), R"(empty pattern in "")");
}

void TRuleTextsTest::ChapterFormatsAndPolicies()
{
    // Format and policy words are matched without regard to case, as "Simple" and "OVERWRITE"
    // show.
    QCOMPARE(ParseChapterFormat("xml"), TChapterFormat::Xml);
    QCOMPARE(ParseChapterFormat("Simple"), TChapterFormat::Simple);
    QCOMPARE(ErrorOf([] { ParseChapterFormat("txt"); }), R"(unknown chapter format "txt" (use xml or simple))");

    QCOMPARE(ParseConflictPolicy("skip"), TConflictPolicy::Skip);
    QCOMPARE(ParseConflictPolicy("rename"), TConflictPolicy::Rename);
    QCOMPARE(ParseConflictPolicy("OVERWRITE"), TConflictPolicy::Overwrite);
    QCOMPARE(ErrorOf([] { ParseConflictPolicy("replace"); }), R"(unknown conflict policy "replace" (use skip, rename or overwrite))");
    // An empty policy has no message of its own; it is reported as an unknown word.
    QCOMPARE(ErrorOf([] { ParseConflictPolicy(""); }), R"(unknown conflict policy "" (use skip, rename or overwrite))");
}

void TRuleTextsTest::NamePatterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<TPatternUse>("use");
    QTest::addColumn<QString>("error");

    // The list as the message for an unknown placeholder quotes it, parted by spaces; a new
    // placeholder has to be added at the same place in both.
    const QString placeholders = "{file} {title} {number} {id} {type} {language} {lang} {lang3} {bcp47} {forced} {sdh} "
                                 "{commentary} {default} {original} {name} {codec} {ext}";
    // A null error means that the pattern is accepted.
    QTest::newRow("default") << "{file}_Track{number}.{ext}" << TPatternUse::Track << QString();
    QTest::newRow("every placeholder") << "{type}/{language}/{file} {name} {id} {codec}.{ext}" << TPatternUse::Track << QString();
    QTest::newRow("every new placeholder") << "{title}/{lang}.{lang3}.{bcp47}.{forced}.{sdh}.{commentary}.{default}.{original}"
                                           << TPatternUse::Track << QString();
    QTest::newRow("subfolder") << "Extracted/{file}" << TPatternUse::Subfolder << QString();
    // A "}" with no "{" before it is plain text, while an unclosed "{" is an error.
    QTest::newRow("closing brace alone") << "a}b.{ext}" << TPatternUse::Track << QString();
    QTest::newRow("empty") << "" << TPatternUse::Track << "empty name pattern";
    QTest::newRow("empty subfolder") << " " << TPatternUse::Subfolder << "empty name pattern";
    // A track's pattern has to end in a file name, and nothing follows the last "/" here.
    QTest::newRow("folder only") << "{file}/" << TPatternUse::Track
                                 << R"(the name pattern "{file}/" ends with "/": it names a folder, not a file)";
    QTest::newRow("unknown") << "{file}_{nmae}.{ext}" << TPatternUse::Track
                             << R"(unknown placeholder "{nmae}" in "{file}_{nmae}.{ext}" (use )" + placeholders + ")";
    QTest::newRow("unclosed") << "{file" << TPatternUse::Track << R"(unclosed "{" in "{file")";
    QTest::newRow("absolute") << "/films/{file}.{ext}" << TPatternUse::Track
                              << R"(the name pattern "/films/{file}.{ext}" is an absolute path: names are made inside the output folder)";
    QTest::newRow("absolute subfolder") << "/{file}" << TPatternUse::Subfolder
                                        << R"(the name pattern "/{file}" is an absolute path: names are made inside the output folder)";
    // The check is on whole folder names: ".." between slashes is refused, while the two dots in
    // "{file}..{ext}" are part of a name and pass.
    QTest::newRow("up a folder") << "{file}/../{number}.{ext}" << TPatternUse::Track
                                 << R"(the name pattern "{file}/../{number}.{ext}" has a ".." folder: names are made inside the output folder)";
    QTest::newRow("dots in a name") << "{file}..{ext}" << TPatternUse::Track << QString();
    // {language} is a known placeholder, but a subfolder pattern may use only {file} and {title},
    // so the use passed to the check decides the result.
    QTest::newRow("no value in the subfolder") << "{file}/{language}" << TPatternUse::Subfolder
                                               << R"("{language}" has no value in the subfolder pattern "{file}/{language}" (only {file} and {title} have))";
    QTest::newRow("title in the subfolder") << "{title}" << TPatternUse::Subfolder << QString();
}

void TRuleTextsTest::NamePatterns()
{
    QFETCH(QString, pattern);
    QFETCH(TPatternUse, use);
    QFETCH(QString, error);
    QCOMPARE(ErrorOf([&] { CheckNamePattern(pattern, use); }), error);
}

void TRuleTextsTest::SelectionFromOptions()
{
    TSelectionTexts texts;
    texts.Codec = "S_TEXT/*";
    texts.Cues = true;
    TSelection selection = ParseSelection(texts);
    // A codec filter without a track text still selects tracks: it makes one rule of kind All that
    // carries the glob. That rule also satisfies --cues, which needs tracks.
    QCOMPARE(selection.TrackRules.size(), 1u);
    QCOMPARE(selection.TrackRules[0].Kind, TTrackKindFilter::All);
    QCOMPARE(selection.TrackRules[0].CodecGlob, "S_TEXT/*");
    QVERIFY(selection.Cues);
    QVERIFY(!selection.Attachments.SelectsAny());

    // Clears the options set before; otherwise the codec and the cues would carry over into this
    // case.
    texts = {};
    texts.Tracks = "audio:jpn,subtitles:eng";
    texts.TrackName = "Commentary";
    texts.With = "forced";
    texts.Without = "default";
    texts.Attachments = true;
    texts.Chapters = "simple";
    texts.Tags = true;
    texts.Cuesheet = true;
    texts.Timestamps = true;
    selection = ParseSelection(texts);
    QCOMPARE(selection.TrackRules.size(), 2u);
    // The name and flag filters are given once but apply to each rule: both "audio:jpn" and
    // "subtitles:eng" must carry them.
    for (const TTrackRule& rule : selection.TrackRules) {
        QCOMPARE(rule.NameContains, "Commentary");
        QCOMPARE(rule.Flags.Forced, TFlagFilter::Required);
        QCOMPARE(rule.Flags.Default, TFlagFilter::Excluded);
        QVERIFY(rule.CodecGlob.isEmpty());
    }
    QCOMPARE(selection.TrackRules[1].Languages, QStringList("eng"));
    QVERIFY(selection.Attachments.All);
    QCOMPARE(selection.Chapters, TChapterFormat::Simple);
    QVERIFY(!selection.BothChapterFormats);
    QVERIFY(selection.Tags && selection.Cuesheet && selection.Timestamps && !selection.Cues);

    // Both formats, given at once or one after the other (joined).
    for (const QString formats : {"xml,simple", "simple,xml,simple"}) {
        texts = {};
        texts.Chapters = formats;
        QVERIFY(ParseSelection(texts).BothChapterFormats);
    }
    // Repeating one format does not count as both; two different ones are needed.
    texts.Chapters = "xml,xml";
    QVERIFY(!ParseSelection(texts).BothChapterFormats);

    texts = {};
    texts.Attachments = true;
    // Globs narrow the plain request for attachments, so All is false although both options are
    // set. Attachments alone make no track rule.
    texts.AttachmentGlobs = "*.ttf";
    selection = ParseSelection(texts);
    QVERIFY(selection.TrackRules.empty());
    QCOMPARE(selection.Attachments.NameGlobs, QStringList("*.ttf"));
    QVERIFY(!selection.Attachments.All);
}

void TRuleTextsTest::SelectionErrors_data()
{
    QTest::addColumn<TSelectionTexts>("texts");
    QTest::addColumn<QString>("error");

    const QString nothing = "nothing to extract: give at least one of -t, -a, -c, -g and --cuesheet";
    // Each row stores its own copy of the texts, so the one variable can be changed and cleared
    // between rows.
    TSelectionTexts texts;
    QTest::newRow("nothing") << texts << nothing;
    // Timestamps alone select no tracks to take them from, so this is an error of its own and not
    // "nothing to extract".
    texts.Timestamps = true;
    QTest::newRow("timestamps without tracks") << texts << "--timestamps and --cues need tracks: give -t or a track filter";
    texts = {};
    // A codec of blanks counts as empty. It is refused and not treated as if the option had been
    // left out.
    texts.Codec = " ";
    QTest::newRow("empty codec") << texts << "empty codec pattern";
    texts = {};
    texts.TrackName = "";
    QTest::newRow("empty track name") << texts << "empty track name";
    texts = {};
    texts.Tracks = "audio:x";
    QTest::newRow("bad track rule") << texts << R"(bad language code "x" in "audio:x")";
    texts = {};
    // The track text is valid here, so that the flag is the only thing left to report.
    texts.Tracks = "all";
    texts.With = "forcd";
    QTest::newRow("bad flag") << texts << R"(unknown flag "forcd" in --with (use )" + FlagNames + ")";
    texts = {};
    texts.Chapters = "text";
    QTest::newRow("bad chapter format") << texts << R"(unknown chapter format "text" (use xml or simple))";
}

void TRuleTextsTest::SelectionErrors()
{
    QFETCH(TSelectionTexts, texts);
    QFETCH(QString, error);
    QCOMPARE(ErrorOf([&] { ParseSelection(texts); }), error);
}

// No application object is created, as the tests only handle strings. The .moc file is included
// because the class with Q_OBJECT is declared in this source file.
QTEST_APPLESS_MAIN(TRuleTextsTest)
#include "tst_ruletexts.moc"
