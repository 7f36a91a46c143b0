/*
 * Exercises how a plan of outputs meets what is already on disk, the run's own inputs and its
 * other outputs. The tests put real files, folders and links into a temporary folder, describe the
 * inputs in memory, and pass these through MakePlan, FindConflicts and ResolveConflicts. The
 * table-driven tests hand the fresh plan to Check, which compares it with expected text before and
 * after a policy is applied. Plans and conflicts are turned into short lines relative to that
 * folder, so expectations hold wherever it is created. The folder is the only state the tests
 * share, and it is replaced before each row.
 */
#include "MatroskaInfo.h"
#include "OutcomeTexts.h"
#include "Plan.h"
#include "TestFiles.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

#include <unistd.h>

namespace
{

// Numbers count from 1 and ExtractId from 0, so track 1 gets ExtractId 0. The codec follows from
// the type alone: an audio track with extension "aac" still carries A_AC3, and the expected names
// show that the extension given here is what ends up in the file name.
TTrackInfo Track(int number, std::uint8_t type, const QString& extension)
{
    TTrackInfo track;
    track.Number = number;
    track.ExtractId = number - 1;
    track.Type = type;
    track.CodecId = type == 1 ? "V_MPEG4/ISO/AVC" : type == 2 ? "A_AC3" : "S_TEXT/UTF8";
    track.Extension = extension;
    return track;
}

// A file as the information pass would have read it.
// A VobSub track: its .idx, and its .sub beside it.
TTrackInfo VobSubTrack(int number)
{
    // Starts as a text subtitle track, so the codec must be replaced afterwards. The extra
    // extension is what makes one output stand for two files, such as m_Track1.idx and
    // m_Track1.sub.
    TTrackInfo track = Track(number, TrackType::Subtitles, "idx");
    track.CodecId = "S_VOBSUB";
    track.ExtraExtensions = {"sub"};
    return track;
}

// The path need not exist: several tests pass names such as /in1/m.mkv that are never created. A
// test whose result depends on attachment bytes has to write the file itself. With chapters set,
// one empty edition is enough for a chapter output to be planned.
TMatroskaInfo Input(const QString& path, std::vector<TTrackInfo> tracks, bool chapters)
{
    TMatroskaInfo info;
    info.Path = path;
    info.Size = 1000;
    info.Outcome = TInfoOutcome::Read;
    info.Tracks = std::move(tracks);
    if (chapters)
        info.Editions.push_back({});
    return info;
}

// A rule left at its defaults takes every track the tests offer, so what is planned depends on the
// inputs alone. The XML format gives the chapter file its .xml ending under the default names.
TSelection TracksAndChapters()
{
    TSelection selection;
    selection.TrackRules.push_back({});
    selection.Chapters = TChapterFormat::Xml;
    return selection;
}

QString KindText(TConflictKind kind)
{
    // There is no default case, so a compiler can warn when a kind is added without a text.
    // Blocked leaves the switch for the final return, which gives the function a value on every
    // path.
    switch (kind) {
    case TConflictKind::Exists:
        return "exists";
    case TConflictKind::SamePath:
        return "same path";
    case TConflictKind::Input:
        return "input";
    case TConflictKind::Blocked:
        break;
    }
    return "blocked";
}

} // namespace

// Qt Test calls the private slots by name: a slot ending in _data fills the table for the slot
// without that ending, which then runs once per row. Renaming one of a pair without the other
// breaks that link.
class TConflictsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void ThingsInTheWay_data();
    void ThingsInTheWay();
    void FoldersInTheWay_data();
    void FoldersInTheWay();
    void ReplaceableOnlyWithThePolicy();
    void InputsAreNeverTargets_data();
    void InputsAreNeverTargets();
    void FilesBesideTheMainOne_data();
    void FilesBesideTheMainOne();
    void SameBytesAreNoConflict_data();
    void SameBytesAreNoConflict();

private:
    QString Path(const QString& relative) const { return Out->filePath(relative); }
    QStringList Lines(const TPlan& plan) const;
    QStringList ConflictLines(const TPlan& plan) const;
    QStringList Disk() const;
    // The plan is taken by value, so resolving it here leaves the caller's plan as it was made.
    // SameBytesAreNoConflict relies on that when it looks at the reasons afterwards.
    void Check(TPlan plan, TConflictPolicy policy, const QStringList& conflicts, const QStringList& lines);

    // Owns the output folder of the current row; replacing or destroying it deletes the folder
    // with its contents.
    std::unique_ptr<QTemporaryDir> Out;
};

void TConflictsTest::init()
{
    // Qt Test calls init before every row, so files left by one policy cannot become conflicts for
    // the next. If the check below fails, the test function is not run for that row.
    Out = std::make_unique<QTemporaryDir>();
    QVERIFY(Out->isValid());
}

// Per input: its outputs below the output folder ("[replace]" when one may replace
// what stands there, "[in the way: ...]" the files it met), the skipped ones and those
// in place already, or why it has nothing to do.
QStringList TConflictsTest::Lines(const TPlan& plan) const
{
    QStringList lines;
    for (const TInputPlan& input : plan.Inputs) {
        QStringList outputs;
        for (const TPlannedOutput& output : input.Outputs) {
            // An output can have several files, and the replace mark goes on each of them, while
            // the files in its way are listed once, after its last file.
            for (const TOutputFile& file : OutputFiles(output))
                outputs.append(QDir(Out->path()).relativeFilePath(file.Path) + (output.MayReplace ? " [replace]" : ""));
            QStringList inTheWay;
            for (const QString& path : output.InTheWay)
                inTheWay.append(QDir(Out->path()).relativeFilePath(path));
            // Appending to the last entry relies on OutputFiles having returned at least one file
            // for this output.
            if (!inTheWay.isEmpty())
                outputs.last() += " [in the way: " + inTheWay.join(", ") + ']';
        }
        // Outputs set aside are flattened the same way, with each file of an output listed. The
        // parameter hides the outer list of the same name, which this lambda does not capture.
        const auto paths = [this](const std::vector<TOutputAside>& outputs) {
            QStringList shown;
            for (const TOutputAside& aside : outputs)
                for (const TOutputFile& file : OutputFiles(aside.Output))
                    shown.append(QDir(Out->path()).relativeFilePath(file.Path));
            return shown;
        };
        // An input that does not run shows its reason in angle brackets instead of its outputs.
        // Skipped and unchanged files follow in either case, so "<every output skipped on a
        // conflict>; skipped font.ttf; unchanged logo.png" is one complete line.
        QString line = input.Runs() ? outputs.join(", ") : '<' + SkipText(input.Skip, input.SkipDetail) + '>';
        if (const QStringList skipped = paths(input.Skipped); !skipped.isEmpty())
            line += "; skipped " + skipped.join(", ");
        if (const QStringList unchanged = paths(input.Unchanged); !unchanged.isEmpty())
            line += "; unchanged " + unchanged.join(", ");
        lines.append(line);
    }
    return lines;
}

QStringList TConflictsTest::ConflictLines(const TPlan& plan) const
{
    QStringList lines;
    // Both indexes count from 0: "0.1 exists m_Track2.aac" is the second output of the first
    // input. One output may give several lines, one for each path that clashes. Kind and path are
    // filled in by a single arg call, so a percent sign in the path is not taken for a
    // placeholder.
    for (const TConflict& conflict : FindConflicts(plan))
        lines.append(QString("%1.%2 %3 %4")
                         .arg(conflict.Input)
                         .arg(conflict.Output)
                         .arg(KindText(conflict.Kind), QDir(Out->path()).relativeFilePath(conflict.Path)));
    return lines;
}

// Everything in the output folder, links not followed.
QStringList TConflictsTest::Disk() const
{
    QStringList entries;
    // QDir::System is needed for dangling links, which Qt leaves out of listings on Unix without
    // it. Hidden entries are included so that a stray dot file would show up as a change.
    QDirIterator it(Out->path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(it.next());
    // Directory order is not defined, and two listings are compared as a whole, so they need a
    // fixed order.
    entries.sort();
    return entries;
}

// The conflicts the plan has, then the plan after the policy, which then has none
// (but with Refuse); planning never changes the disk.
void TConflictsTest::Check(TPlan plan, TConflictPolicy policy, const QStringList& conflicts, const QStringList& lines)
{
    // The caller has already made the plan when this list is taken, so the comparison at the end
    // covers finding and resolving conflicts. It compares paths, not contents.
    const QStringList disk = Disk();
    // A failed QCOMPARE returns from Check only; the calling test goes on with its next statement.
    QCOMPARE(ConflictLines(plan), conflicts);
    ResolveConflicts(plan, policy);
    QCOMPARE(Lines(plan), lines);
    // Searching again proves that new numbered names do not clash with the disk or each other, and
    // that an output allowed to replace a file no longer counts as a conflict. Refuse must leave
    // the same conflicts standing.
    QCOMPARE(ConflictLines(plan), policy == TConflictPolicy::Refuse ? conflicts : QStringList());
    QCOMPARE(Disk(), disk);
}

void TConflictsTest::ThingsInTheWay_data()
{
    QTest::addColumn<TConflictPolicy>("policy");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("refuse") << TConflictPolicy::Refuse
                            << QStringList{"m_Track1.ac3, m_Track2.aac, m_Track3.srt, m_Chapters.xml", "m_Track1.ac3, m_Chapters.xml"};
    // Skipping the first input's audio does not free the name for the second, because the file on
    // disk still holds it. The second input's chapters give way to the first input's, which stay.
    QTest::newRow("skip") << TConflictPolicy::Skip
                          << QStringList{"m_Chapters.xml; skipped m_Track1.ac3, m_Track2.aac, m_Track3.srt",
                                         "<every output skipped on a conflict>; skipped m_Track1.ac3, "
                                         "m_Chapters.xml"};
    // Only files are in the way of an output that may turn out to have their bytes.
    const QString files = " [in the way: m_Track1.ac3, m_Track1 (2).ac3]";
    // Numbering starts at 2 and passes over names taken on disk or in the plan: m_Track1.ac3 and
    // m_Track1 (2).ac3 exist, so the first input gets (3) and the second (4). The planned (3) is
    // not listed as in the way of the second, since it is not a file on disk.
    QTest::newRow("rename") << TConflictPolicy::Rename
                            << QStringList{"m_Track1 (3).ac3" + files + ", m_Track2 (2).aac, m_Track3 (2).srt, m_Chapters.xml",
                                           "m_Track1 (4).ac3" + files + ", m_Chapters (2).xml"};
    // Overwrite replaces the file and the dangling link, but the folder m_Track2.aac forces a new
    // name. The second input may not replace what the first one writes, so it is numbered, and (2)
    // is passed over rather than replaced because it stands on disk.
    QTest::newRow("overwrite") << TConflictPolicy::Overwrite
                               << QStringList{"m_Track1.ac3 [replace] [in the way: m_Track1.ac3], m_Track2 (2).aac, "
                                              "m_Track3.srt [replace], m_Chapters.xml",
                                              "m_Track1 (3).ac3" + files + ", m_Chapters (2).xml"};
}

// A file, a folder and a dangling link where outputs go; two inputs of the same
// name from different folders into one output folder.
void TConflictsTest::ThingsInTheWay()
{
    QFETCH(TConflictPolicy, policy);
    QFETCH(QStringList, lines);
    QVERIFY(WriteFile(Path("m_Track1.ac3"), "mine"));
    QVERIFY(WriteFile(Path("m_Track1 (2).ac3"), "mine too"));
    QVERIFY(QDir(Out->path()).mkdir("m_Track2.aac"));
    // The target is never created, so a plain existence test, which follows links, would find the
    // name free. The link still has to count as something in the way.
    QVERIFY(QFile::link(Path("nowhere"), Path("m_Track3.srt")));

    const std::vector<TMatroskaInfo> inputs{
        Input("/in1/m.mkv", {Track(1, TrackType::Audio, "ac3"), Track(2, TrackType::Audio, "aac"), Track(3, TrackType::Subtitles, "srt")}, true),
        Input("/in2/m.mkv", {Track(1, TrackType::Audio, "ac3")}, true),
    };
    TPlanSettings settings;
    settings.OutputFolder = Out->path();
    // The second input's audio is reported as "same path" although a file also stands there: a
    // clash with an earlier output is named before one with the disk. Output 0.3, the first
    // input's chapters, meets nothing and so has no line.
    Check(MakePlan(inputs, TracksAndChapters(), settings), policy,
          {"0.0 exists m_Track1.ac3", "0.1 exists m_Track2.aac", "0.2 exists m_Track3.srt", "1.0 same path m_Track1.ac3",
           "1.1 same path m_Chapters.xml"},
          lines);
}

void TConflictsTest::FoldersInTheWay_data()
{
    QTest::addColumn<TConflictPolicy>("policy");
    QTest::addColumn<QStringList>("lines");

    const QString skipped = "<every output skipped on a conflict>; skipped ";
    QTest::newRow("skip") << TConflictPolicy::Skip
                          << QStringList{skipped + "m/audio/1.ac3, m/audio/2.aac", skipped + "n/audio/1.ac3",
                                         "audio/audio/1.ac3; skipped audio/audio"};
    // When the subfolder itself is blocked, the folder gets the number and not the files in it, so
    // both tracks of the first input stay together in "m (2)". In the third input the chapter file
    // is numbered, because a track needs audio/audio as its folder.
    const QStringList renamed{"m (2)/audio/1.ac3, m (2)/audio/2.aac", "n (2)/audio/1.ac3", "audio/audio/1.ac3, audio/audio (2)"};
    QTest::newRow("rename") << TConflictPolicy::Rename << renamed;
    QTest::newRow("overwrite never replaces with a folder") << TConflictPolicy::Overwrite << renamed;
}

// A file and a link to a folder where an input's subfolder goes; an output whose
// path another output needs as its folder.
void TConflictsTest::FoldersInTheWay()
{
    QFETCH(TConflictPolicy, policy);
    QFETCH(QStringList, lines);
    QTemporaryDir elsewhere;
    QVERIFY(WriteFile(Path("m"), "mine"));
    // The link leads to a real folder, yet it blocks the subfolder just as the file does, so
    // outputs are not sent through it to another place.
    QVERIFY(QFile::link(elsewhere.path(), Path("n")));

    const std::vector<TMatroskaInfo> inputs{
        Input("/in/m.mkv", {Track(1, TrackType::Audio, "ac3"), Track(2, TrackType::Audio, "aac")}, false),
        Input("/in/n.mkv", {Track(1, TrackType::Audio, "ac3")}, false),
        Input("/in/audio.mkv", {Track(1, TrackType::Audio, "ac3")}, true),
    };
    TPlanSettings settings;
    settings.OutputFolder = Out->path();
    // For audio.mkv these names make the track audio/audio/1.ac3 and the chapters audio/audio,
    // without an extension. One path would have to be both a folder and a file.
    settings.Names.Subfolder = "{file}";
    settings.Names.Track = "{type}/{number}.{ext}";
    settings.Names.Chapters = "{file}";
    // A blocked conflict names the thing that blocks, such as "m", and not the output's own path;
    // both tracks below it report it.
    Check(MakePlan(inputs, TracksAndChapters(), settings), policy,
          {"0.0 blocked m", "0.1 blocked m", "1.0 blocked n", "2.1 same path audio/audio"}, lines);
    // Disk does not follow links, so the folder behind the link has to be checked separately.
    QVERIFY(QDir(elsewhere.path()).isEmpty());
}

void TConflictsTest::ReplaceableOnlyWithThePolicy()
{
    QVERIFY(WriteFile(Path("m_Track1.ac3"), "mine"));
    TPlanSettings settings;
    settings.OutputFolder = Out->path();
    TSelection selection;
    selection.TrackRules.push_back({});
    TPlan plan = MakePlan({Input("/in/m.mkv", {Track(1, TrackType::Audio, "ac3")}, false)}, selection, settings);
    // Planning alone grants no permission to replace; the flag is set when the Overwrite policy is
    // applied.
    QVERIFY(!plan.Inputs[0].Outputs[0].MayReplace);
    QCOMPARE(FindConflicts(plan).size(), 1u);
    ResolveConflicts(plan, TConflictPolicy::Overwrite);
    QVERIFY(plan.Inputs[0].Outputs[0].MayReplace);
    // The file gone since: nothing to replace, and no conflict either.
    QVERIFY(QFile::remove(Path("m_Track1.ac3")));
    // FindConflicts looks at the disk anew on each call, so the same resolved plan can give
    // different answers as the folder changes. The permission to replace carries over to a missing
    // file, but not to a folder that has taken its place.
    QVERIFY(FindConflicts(plan).empty());
    // A folder standing there now cannot be replaced.
    QVERIFY(QDir(Out->path()).mkdir("m_Track1.ac3"));
    QCOMPARE(FindConflicts(plan).size(), 1u);
}

void TConflictsTest::InputsAreNeverTargets_data()
{
    QTest::addColumn<TConflictPolicy>("policy");
    QTest::addColumn<QStringList>("lines");

    // Overwrite expects the same names as Rename, since no policy lets an output replace an input
    // of the run, under whichever name it is reached. The second input has no attachments, so its
    // line is the same in all rows.
    const QStringList renamed{"ep1 (2).mkv, ep2 (2).mkv, link (2).mkv, hard (2).mkv", "<nothing in it matches the selection>"};
    QTest::newRow("skip") << TConflictPolicy::Skip
                          << QStringList{"<every output skipped on a conflict>; skipped ep1.mkv, "
                                         "ep2.mkv, link.mkv, hard.mkv",
                                         "<nothing in it matches the selection>"};
    QTest::newRow("rename") << TConflictPolicy::Rename << renamed;
    QTest::newRow("overwrite") << TConflictPolicy::Overwrite << renamed;
}

// Attachments named as the inputs of the run, beside them: the input itself, the
// other input, a symbolic link to it and a second name (hard link) of the first.
void TConflictsTest::InputsAreNeverTargets()
{
    QFETCH(TConflictPolicy, policy);
    QFETCH(QStringList, lines);
    QVERIFY(WriteFile(Path("ep1.mkv"), "episode 1"));
    QVERIFY(WriteFile(Path("ep2.mkv"), "episode 2"));
    QVERIFY(QFile::link(Path("ep2.mkv"), Path("link.mkv")));
    // QFile::link makes symbolic links on Unix, so the hard link needs the system call. It gives a
    // second name to the same file, which comparing paths or resolving links would not reveal.
    QCOMPARE(::link(QFile::encodeName(Path("ep1.mkv")).constData(), QFile::encodeName(Path("hard.mkv")).constData()), 0);

    std::vector<TMatroskaInfo> inputs{Input(Path("ep1.mkv"), {}, false), Input(Path("ep2.mkv"), {}, false)};
    int number = 0;
    for (const QString name : {"ep1.mkv", "ep2.mkv", "link.mkv", "hard.mkv"}) {
        TAttachmentInfo attachment;
        attachment.Number = attachment.ExtractId = ++number;
        attachment.FileName = name;
        inputs[0].Attachments.push_back(attachment);
    }
    TSelection selection;
    selection.Attachments.All = true;
    // With default settings the outputs go beside their input, which here is the temporary folder,
    // so the attachment names land on the inputs themselves. They are reported as "input" and not
    // "exists", although files stand there.
    Check(MakePlan(inputs, selection, {}), policy, {"0.0 input ep1.mkv", "0.1 input ep2.mkv", "0.2 input link.mkv", "0.3 input hard.mkv"},
          lines);
    // Check compares only which paths exist, so the input's content is verified here.
    QCOMPARE(ReadFile(Path("ep1.mkv")), "episode 1");
}

void TConflictsTest::FilesBesideTheMainOne_data()
{
    QTest::addColumn<TConflictPolicy>("policy");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("refuse") << TConflictPolicy::Refuse
                            << QStringList{"m_Track1.idx, m_Track1.sub, m_Track2.idx, m_Track2.sub", "m_Track1.idx, m_Track1.sub"};
    QTest::newRow("skip") << TConflictPolicy::Skip
                          << QStringList{"<every output skipped on a conflict>; skipped m_Track1.idx, "
                                         "m_Track1.sub, m_Track2.idx, m_Track2.sub",
                                         "<every output skipped on a conflict>; skipped m_Track1.idx, "
                                         "m_Track1.sub"};
    // Both files of a track share one number, so a name is free only if it is free for both. No
    // .idx exists on disk, but m_Track1.sub and m_Track1 (2).sub do, which moves the pair to (3)
    // and the second input's pair to (4).
    QTest::newRow("rename") << TConflictPolicy::Rename
                            << QStringList{"m_Track1 (3).idx, m_Track1 (3).sub, m_Track2 (2).idx, m_Track2 (2).sub",
                                           "m_Track1 (4).idx, m_Track1 (4).sub"};
    // Permission to replace belongs to the whole output, so the .idx is marked too, although
    // nothing stands in its place. The folder m_Track2.sub cannot be replaced and moves its pair
    // to (2).
    QTest::newRow("overwrite")
        << TConflictPolicy::Overwrite
        << QStringList{"m_Track1.idx [replace], m_Track1.sub [replace], m_Track2 (2).idx, m_Track2 (2).sub",
                       "m_Track1 (3).idx, m_Track1 (3).sub"};
}

// A VobSub track's .sub is checked like its .idx, and keeps its name when the .idx is
// renamed: a .sub already where one goes (and where its first numbered name goes), a
// folder where another goes; a second input of the same name.
void TConflictsTest::FilesBesideTheMainOne()
{
    QFETCH(TConflictPolicy, policy);
    QFETCH(QStringList, lines);
    QVERIFY(WriteFile(Path("m_Track1.sub"), "mine"));
    QVERIFY(WriteFile(Path("m_Track1 (2).sub"), "mine too"));
    QVERIFY(QDir(Out->path()).mkdir("m_Track2.sub"));

    const std::vector<TMatroskaInfo> inputs{
        Input("/in1/m.mkv", {VobSubTrack(1), VobSubTrack(2)}, false),
        Input("/in2/m.mkv", {VobSubTrack(1)}, false),
    };
    TPlanSettings settings;
    settings.OutputFolder = Out->path();
    TSelection selection;
    selection.TrackRules.push_back({});
    // On disk only the .sub files clash, so the first input has one line per track. The second
    // input clashes with the first in both files and has two lines for its single output.
    Check(MakePlan(inputs, selection, settings), policy,
          {"0.0 exists m_Track1.sub", "0.1 exists m_Track2.sub", "1.0 same path m_Track1.idx", "1.0 same path m_Track1.sub"},
          lines);
}

void TConflictsTest::SameBytesAreNoConflict_data()
{
    QTest::addColumn<TConflictPolicy>("policy");
    QTest::addColumn<QStringList>("lines");

    const QString first = "logo.png; unchanged font.ttf";
    const QString last = "<nothing to do: 1 output already in place>; unchanged font.ttf";
    QTest::newRow("refuse") << TConflictPolicy::Refuse
                            << QStringList{first, "font.ttf; unchanged logo.png", "font.ttf, logo.png", last};
    QTest::newRow("skip") << TConflictPolicy::Skip
                          << QStringList{first, "<every output skipped on a conflict>; skipped font.ttf; unchanged logo.png",
                                         "<every output skipped on a conflict>; skipped font.ttf, logo.png", last};
    // The second episode's font B becomes font (2).ttf. The third has the same font B, so it
    // counts as unchanged under that new name instead of taking (3); only its different logo gets
    // a number.
    QTest::newRow("rename") << TConflictPolicy::Rename
                            << QStringList{first, "font (2).ttf; unchanged logo.png", "logo (2).png; unchanged font (2).ttf",
                                           last};
    // The second episode may replace the font on disk, and the third then finds its own font B
    // already planned there. Its logo differs from one written earlier in the run, which may not
    // be replaced, so it is numbered.
    QTest::newRow("overwrite") << TConflictPolicy::Overwrite
                               << QStringList{first, "font.ttf [replace]; unchanged logo.png",
                                              "logo (2).png; unchanged font.ttf", last};
}

// The fonts and pictures of four episodes into one folder that holds the first font
// already: the same bytes under a name are written once; only other bytes under the
// same name are a conflict, and a numbered name is given to them alone.
void TConflictsTest::SameBytesAreNoConflict()
{
    QFETCH(TConflictPolicy, policy);
    QFETCH(QStringList, lines);
    QTemporaryDir in;
    // Each episode's attachments are ranges of its file: font A or B, logo L or M.
    const QByteArray a = "font A.", b = "font B!", l = "logo L", m = "logo M";
    const std::pair<QByteArray, QByteArray> episodes[] = {{a, l}, {b, l}, {b, m}, {a, {}}};
    std::vector<TMatroskaInfo> inputs;
    for (const auto& [font, logo] : episodes) {
        const QString path = QDir(in.path()).filePath(QString("ep%1.mkv").arg(inputs.size() + 1));
        // These inputs must really exist: the information holds just a position and a size, so the
        // bytes to compare have to come from the file.
        QVERIFY(WriteFile(path, "header " + font + logo));
        TMatroskaInfo info = Input(path, {}, false);
        // The positions follow from the lengths: "header " takes bytes 0 to 6, the font starts at
        // 7 and the logo at 7 + 7 = 14. Changing the length of the header or of a font means
        // changing them too.
        for (const auto& [name, bytes, position] : {std::tuple{"font.ttf", font, 7}, std::tuple{"logo.png", logo, 14}}) {
            if (bytes.isEmpty())
                continue;
            TAttachmentInfo attachment;
            // The font becomes attachment 1 and the logo attachment 2, the numbers the reasons
            // below refer to.
            attachment.Number = attachment.ExtractId = static_cast<int>(info.Attachments.size()) + 1;
            attachment.FileName = name;
            attachment.DataPosition = position;
            attachment.Size = bytes.size();
            info.Attachments.push_back(attachment);
        }
        inputs.push_back(std::move(info));
    }
    QVERIFY(WriteFile(Path("font.ttf"), a));
    TSelection selection;
    selection.Attachments.All = true;
    TPlanSettings settings;
    settings.OutputFolder = Out->path();
    // Kept const and copied for each use, so the next checks see the plan before any policy.
    // Identical bytes are recognised while planning and need no policy.
    const TPlan plan = MakePlan(inputs, selection, settings);
    Check(plan, policy, {"1.0 exists font.ttf", "2.0 same path font.ttf", "2.1 same path logo.png"}, lines);

    QCOMPARE(plan.Inputs[0].Unchanged[0].Reason, "unchanged: already in place");
    QCOMPARE(plan.Inputs[1].Unchanged[0].Reason, "unchanged: the same as attachment 2 of " + inputs[0].Path);
    TPlan resolved = plan;
    ResolveConflicts(resolved, policy);
    // Under Refuse and Skip the third input has no unchanged outputs, so index 0 would be out of
    // range there.
    if (policy == TConflictPolicy::Rename)
        QCOMPARE(resolved.Inputs[2].Unchanged[0].Reason, "unchanged: the same as attachment 1 of " + inputs[1].Path);
    // A clash inside the run is said as one, not as something standing in the place.
    if (policy == TConflictPolicy::Skip) {
        QCOMPARE(resolved.Inputs[1].Skipped[0].Reason, "skipped: something already stands in its place");
        QCOMPARE(resolved.Inputs[2].Skipped[1].Reason, "skipped: another output of this run has the same path");
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file included after it
// is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TConflictsTest)
#include "tst_conflicts.moc"
