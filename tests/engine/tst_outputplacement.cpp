/*
 * Checks, on real temporary folders, how files a tool has written into a private folder are put at
 * their final paths. TWrittenInput plays the part of a run: Add describes the planned outputs,
 * Ready takes hold of the folders and writes the tool's files, and Place calls PlaceOutputs.
 * Between Ready and Place a test puts files, links or folders in the way, as if they had appeared
 * during the run. It then compares the lists in the returned TPlacement with what is on the disk.
 * Since the folders are held from Ready on, a folder exchanged after it can be noticed.
 */
#include "FilePlacement.h"
#include "OutputPlacement.h"
#include "RunFolders.h"
#include "TestFiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <map>

#include <unistd.h>

Q_DECLARE_METATYPE(TConflictPolicy)

namespace
{

// An input whose tool has written into the private folder ".private" of its output
// folder, with the run's folders held as a run holds them.
class TWrittenInput
{
public:
    // The identities of the run's inputs have to be given here, because the folder object takes
    // them over when it is made. Outputs are placed against them later, so that an input is not
    // replaced.
    explicit TWrittenInput(std::set<TFileId> inputs = {})
        : Folders(std::move(inputs))
    {
        Plan.InputPath = "/media/movie.mkv";
        Plan.OutputFolder = Out.path();
        Plan.PrivateFolder = Out.filePath(".private");
    }
    // Gives back each folder that Ready acquired, once. This runs before the members are
    // destroyed, so the temporary folder still exists at that point.
    ~TWrittenInput()
    {
        for (const QString& folder : Held)
            Folders.Release(folder);
    }

    QString Path(const QString& relative) const { return Out.filePath(relative); }

    // The number is the ID plus one, which is why tests that add ID 1 expect number 2. Chapters
    // and the like pass -1 and so get 0. Call it before Ready, which reads the outputs to find the
    // folders.
    void Add(TOutputKind kind, int id, const QString& relative, const QString& privateName, bool mayReplace = false)
    {
        TPlannedOutput output;
        output.Kind = kind;
        output.Id = id;
        output.Number = id + 1;
        output.Path = Out.filePath(relative);
        output.PrivateName = privateName;
        output.MayReplace = mayReplace;
        Plan.Outputs.push_back(output);
    }

    // The folders held and the private folder made; then the tool's files.
    bool Ready(const QMap<QString, QByteArray>& written)
    {
        // The output folder comes first, because the private folder is created through its handle
        // further down, even if no output lies directly in it.
        QStringList folders{Out.path()};
        for (const TPlannedOutput& output : Plan.Outputs)
            folders.append(QFileInfo(output.Path).path());
        // Several outputs often share a folder, and each folder is to be acquired once and
        // released once.
        folders.removeDuplicates();
        for (const QString& folder : folders) {
            // An empty text means success. Acquiring also makes a folder that is not there yet:
            // the test that swaps "ja" finds it in place without having created it.
            if (!Folders.Acquire(Out.path(), folder).isEmpty())
                return false;
            Held.append(folder);
        }
        // The private folder is addressed by the handle of its parent and a bare name; the full
        // path goes along as the third part.
        const TPlaceAt place{Folders.Handle(Out.path()).Fd(), ".private", Plan.PrivateFolder};
        // Fills Private with the handle through which PlaceOutputs later reaches the tool's files.
        if (!CreateFolderAt(place, true, Private).isEmpty())
            return false;
        for (auto file = written.begin(); file != written.end(); ++file)
            if (!WriteFile(Plan.PrivateFolder + '/' + file.key(), file.value()))
                return false;
        return true;
    }

    TPlacement Place(TConflictPolicy policy) const { return PlaceOutputs(Plan, policy, Folders, Private); }

    QTemporaryDir Out;
    TInputPlan Plan;

private:
    // Declared after Out and so destroyed before it: the handles are gone by the time the
    // temporary folder is removed.
    TRunFolders Folders;
    TFolderHandle Private;
    QStringList Held;
};

// Hidden and system entries are listed too, so ".private" and broken links show up and a leftover
// cannot go unnoticed. Sorting by name makes the result comparable with a fixed list.
QStringList Names(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TOutputPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void Numbered_data();
    void Numbered();
    void TargetThatAppeared_data();
    void TargetThatAppeared();
    void NextFreeNumberedName();
    void WhatTheToolDidNotWrite();
    void InputsAreNeverReplaced();
    void NoneOrAll_data();
    void NoneOrAll();
    void FilesBesideTheMainOne_data();
    void FilesBesideTheMainOne();
    void UnchangedWhereItsBytesStand_data();
    void UnchangedWhereItsBytesStand();
};

void TOutputPlacementTest::Numbered_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("numbered");

    QTest::newRow("before the extension") << "/out/movie_Track2.ac3" << 2 << "/out/movie_Track2 (2).ac3";
    // A number already there is replaced, so trying one number after another does not give "(2)
    // (3)".
    QTest::newRow("number replaced") << "/out/movie_Track2 (2).ac3" << 3 << "/out/movie_Track2 (3).ac3";
    QTest::newRow("only the last extension") << "/out/a.tar.gz" << 2 << "/out/a.tar (2).gz";
    QTest::newRow("no extension") << "/out/notes" << 12 << "/out/notes (12)";
    // A dot at the very start does not begin an extension; otherwise the number would land in
    // front of ".hidden".
    QTest::newRow("all extension") << "/out/.hidden" << 2 << "/out/.hidden (2)";
    QTest::newRow("dot in a folder") << "/out/v1.0/notes" << 2 << "/out/v1.0/notes (2)";
    // Only a number in brackets counts as one to replace, so "(live)" belongs to the name.
    QTest::newRow("brackets of a name kept") << "/out/Song (live).flac" << 2 << "/out/Song (live) (2).flac";
    // The name is 254 characters long, and " (2)" would make it 258. Three are cut from the stem:
    // 247 + 4 + 4 = 255, with number and extension whole.
    QTest::newRow("longest name cut") << "/out/" + QString(250, 'x') + ".ac3" << 2 << "/out/" + QString(247, 'x') + " (2).ac3";
}

void TOutputPlacementTest::Numbered()
{
    QFETCH(QString, path);
    QFETCH(int, number);
    QFETCH(QString, numbered);
    QCOMPARE(NumberedPath(path, number), numbered);
}

// The file in the way holds "mine" and the tool's holds "extracted", so the column kept tells
// which of the two stands at the original path in the end.
void TOutputPlacementTest::TargetThatAppeared_data()
{
    QTest::addColumn<TConflictPolicy>("policy");
    QTest::addColumn<bool>("mayReplace");
    QTest::addColumn<QString>("landed"); // empty: not written
    QTest::addColumn<QByteArray>("kept");

    QTest::newRow("refuse") << TConflictPolicy::Refuse << false << "" << QByteArray("mine");
    QTest::newRow("skip") << TConflictPolicy::Skip << false << "" << QByteArray("mine");
    QTest::newRow("rename") << TConflictPolicy::Rename << false << "movie_Track2 (2).ac3" << QByteArray("mine");
    // The overwrite policy alone is not enough: without the plan's permission for this output, the
    // file that appeared is kept.
    QTest::newRow("overwrite, an output of the run") << TConflictPolicy::Overwrite << false << "" << QByteArray("mine");
    QTest::newRow("overwrite") << TConflictPolicy::Overwrite << true << "movie_Track2.ac3" << QByteArray("extracted");
}

// A file that appeared at an output's path after planning is replaced only when the
// plan says the output may replace it.
void TOutputPlacementTest::TargetThatAppeared()
{
    QFETCH(TConflictPolicy, policy);
    QFETCH(bool, mayReplace);
    QFETCH(QString, landed);
    QFETCH(QByteArray, kept);
    TWrittenInput input;
    input.Add(TOutputKind::Track, 1, "movie_Track2.ac3", "1.ac3", mayReplace);
    QVERIFY(input.Ready({{"1.ac3", "extracted"}}));
    // Written only after Ready, so the plan could not have known of it.
    QVERIFY(WriteFile(input.Path("movie_Track2.ac3"), "mine"));

    const TPlacement placement = input.Place(policy);
    QCOMPARE(placement.Failure, QString());
    if (landed.isEmpty()) {
        QCOMPARE(placement.Written.size(), 0u);
        QCOMPARE(placement.NotWritten.size(), 1u);
        QCOMPARE(placement.NotWritten[0].Path, input.Path("movie_Track2.ac3"));
        QCOMPARE(placement.NotWritten[0].Reason, "Something else appeared at this path during the run and was kept.");
    } else {
        QCOMPARE(placement.Written.size(), 1u);
        QCOMPARE(placement.Written[0].Path, input.Path(landed));
        // The length of "extracted".
        QCOMPARE(placement.Written[0].Size, 9);
        QCOMPARE(ReadFile(input.Path(landed)), "extracted");
    }
    // Checked for the rename policy as well: the output went elsewhere, and the file in the way
    // must be as it was.
    QCOMPARE(ReadFile(input.Path("movie_Track2.ac3")), kept);
}

void TOutputPlacementTest::NextFreeNumberedName()
{
    TWrittenInput input;
    // The planned name already has a number, so the search goes on from (2) and does not add a
    // second pair of brackets.
    input.Add(TOutputKind::Attachment, 1, "cover (2).jpg", "1.jpg");
    QVERIFY(input.Ready({{"1.jpg", "extracted"}}));
    for (const QString name : {"cover (2).jpg", "cover (3).jpg"})
        QVERIFY(WriteFile(input.Path(name), "mine"));
    // A folder occupies a name just as a file does. With (2) and (3) taken by files and (4) by
    // this folder, (5) is the first free one.
    QVERIFY(QDir(input.Out.path()).mkdir("cover (4).jpg"));

    const TPlacement placement = input.Place(TConflictPolicy::Rename);
    QCOMPARE(placement.Written.size(), 1u);
    QCOMPARE(placement.Written[0].Path, input.Path("cover (5).jpg"));
    QCOMPARE(ReadFile(input.Path("cover (5).jpg")), "extracted");
}

// What the tool did not write, or left as something other than a regular file (a
// link to a file elsewhere), is not written.
void TOutputPlacementTest::WhatTheToolDidNotWrite()
{
    TWrittenInput input;
    input.Add(TOutputKind::Chapters, -1, "audio_Chapters.xml", "chapters.xml");
    input.Add(TOutputKind::Tags, -1, "audio_Tags.xml", "tags.xml");
    input.Add(TOutputKind::Cuesheet, -1, "audio.cue", "cuesheet.cue");
    // Only the tags file is written. The chapters file is missing altogether, and the cuesheet is
    // made as a link below.
    QVERIFY(input.Ready({{"tags.xml", "<Tags/>"}}));
    QTemporaryDir elsewhere;
    QVERIFY(WriteFile(elsewhere.filePath("secret"), "secret"));
    // Were the link followed or moved, a file from elsewhere would show up among the outputs as if
    // the tool had extracted it.
    QVERIFY(QFile::link(elsewhere.filePath("secret"), input.Plan.PrivateFolder + "/cuesheet.cue"));

    const TPlacement placement = input.Place(TConflictPolicy::Refuse);
    // An output the tool did not deliver is no failure of the placement: the others are still
    // placed, and the missing ones are listed in the order of the plan.
    QCOMPARE(placement.Failure, QString());
    QCOMPARE(placement.Written.size(), 1u);
    QCOMPARE(placement.Written[0].Kind, TOutputKind::Tags);
    QCOMPARE(placement.NotWritten.size(), 2u);
    QCOMPARE(placement.NotWritten[0].Kind, TOutputKind::Chapters);
    QCOMPARE(placement.NotWritten[0].Reason, "mkvextract did not write it.");
    QCOMPARE(placement.NotWritten[1].Kind, TOutputKind::Cuesheet);
    QCOMPARE(placement.NotWritten[1].Reason, "mkvextract left something other than a file.");
    // The link was not moved out either: the private folder and the tags file are all there is.
    QCOMPARE(Names(input.Out.path()), (QStringList{".private", "audio_Tags.xml"}));
}

// An input that took an output's path after planning, as itself, a link to it or a
// second name of it, is kept under the overwrite policy too.
void TOutputPlacementTest::InputsAreNeverReplaced()
{
    QTemporaryDir media;
    const QString movie = media.filePath("movie.mkv");
    QVERIFY(WriteFile(movie, "the input"));
    // A file is known by its identity and not by its path, which is how a second name of the movie
    // can be recognised.
    TWrittenInput input({*FileIdOf(movie)});
    // All three outputs may replace what stands at their paths, so nothing but the check against
    // the inputs can hold the first two back.
    input.Add(TOutputKind::Attachment, 1, "link.mkv", "1", true);
    input.Add(TOutputKind::Attachment, 2, "hard.mkv", "2", true);
    input.Add(TOutputKind::Attachment, 3, "other.mkv", "3", true);
    QVERIFY(input.Ready({{"1", "extracted"}, {"2", "extracted"}, {"3", "extracted"}}));
    QVERIFY(QFile::link(movie, input.Path("link.mkv")));
    // A hard link has the same identity as the movie itself, and no path comparison would show
    // that. The call returns 0 on success and needs both folders on one file system.
    QCOMPARE(::link(QFile::encodeName(movie).constData(), QFile::encodeName(input.Path("hard.mkv")).constData()), 0);
    // The counterpart: an ordinary file in the same position is replaced, so the policy does work
    // here.
    QVERIFY(WriteFile(input.Path("other.mkv"), "not an input"));

    const TPlacement placement = input.Place(TConflictPolicy::Overwrite);
    QCOMPARE(placement.Failure, QString());
    QCOMPARE(placement.NotWritten.size(), 2u);
    for (const TUnwrittenOutput& output : placement.NotWritten)
        QCOMPARE(output.Reason, "An input of this run stands at this path and was kept.");
    QCOMPARE(placement.Written.size(), 1u);
    QCOMPARE(ReadFile(input.Path("other.mkv")), "extracted");
    QCOMPARE(ReadFile(movie), "the input");
    // Had this name been written to in place, the movie would have changed with it; had it been
    // replaced, it would hold the extracted bytes.
    QCOMPARE(ReadFile(input.Path("hard.mkv")), "the input");
    QVERIFY(QFileInfo(input.Path("link.mkv")).isSymLink());
}

// The expected message has %1 where the output folder goes, since that path is known only once the
// temporary folder exists. An empty change leaves the folder alone.
void TOutputPlacementTest::NoneOrAll_data()
{
    QTest::addColumn<QString>("failing"); // the second output's path
    QTest::addColumn<QString>("change");  // what happens to the output folder during the run
    QTest::addColumn<QString>("failure"); // %1: the output folder

    const QString tooLong = QString(300, 'x') + ".srt";
    // With ".srt" the name has 304 characters, more than the 255 a usual file system takes, so the
    // system itself turns the move down.
    QTest::newRow("name too long") << tooLong << ""
                                   << QString("Can't move \"%1/.private/2.srt\" to \"%1/") + tooLong + "\" (File name too long).";
    QTest::newRow("a folder where a file is replaced") << "subtitles.srt" << "folder"
                                                       << "Can't replace \"%1/subtitles.srt\": a folder stands there.";
    // The folder held since Ready is no longer the one found under its name, and that must be
    // noticed before anything is written through the link.
    QTest::newRow("its folder swapped for a link") << "ja/subtitles.srt" << "swap"
                                                   << "The folder \"%1/ja\" was moved or replaced during the run.";
}

// Either every output of an input is placed, or none: when one fails, those placed
// before it are taken back, and what they replaced stands again.
void TOutputPlacementTest::NoneOrAll()
{
    QFETCH(QString, failing);
    QFETCH(QString, change);
    QFETCH(QString, failure);
    TWrittenInput input;
    input.Add(TOutputKind::Track, 1, "movie.ac3", "1.ac3");
    input.Add(TOutputKind::Track, 2, "replaced.aac", "2.aac", true);
    // Comes last on purpose: by then one output has been placed in a free spot and one has
    // replaced a file, and both have to be undone.
    input.Add(TOutputKind::Track, 3, failing, "2.srt", true);
    QVERIFY(WriteFile(input.Path("replaced.aac"), "earlier"));
    QVERIFY(input.Ready({{"1.ac3", "ac3"}, {"2.aac", "aac"}, {"2.srt", "srt"}}));
    QTemporaryDir elsewhere;
    // Makes a folder under the output's own name, with another folder in it so that it is not
    // empty.
    if (change == "folder")
        QVERIFY(QDir(input.Out.path()).mkpath(failing + "/inside"));
    // The real folder is moved aside and a link to another folder takes its name. A file placed by
    // path alone would end up there.
    if (change == "swap") {
        QVERIFY(QDir(input.Out.path()).rename("ja", "ja.old"));
        QVERIFY(QFile::link(elsewhere.path(), input.Path("ja")));
    }

    const TPlacement placement = input.Place(TConflictPolicy::Overwrite);
    // Fills in the folder at each %1; the message for the long name has it twice.
    QCOMPARE(placement.Failure, failure.arg(input.Out.path()));
    QVERIFY(placement.Written.empty());
    // The earlier content is back, so a replaced file has to be kept somewhere until the last
    // output is in place.
    QCOMPARE(ReadFile(input.Path("replaced.aac")), "earlier");
    QVERIFY(!QFileInfo::exists(input.Path("movie.ac3")));
    // The tool's files are back under their private names, including those that had already been
    // moved out.
    QCOMPARE(Names(input.Plan.PrivateFolder), (QStringList{"1.ac3", "2.aac", "2.srt"}));
    QVERIFY(QDir(elsewhere.path()).isEmpty());
}

void TOutputPlacementTest::FilesBesideTheMainOne_data()
{
    QTest::addColumn<TConflictPolicy>("policy");
    QTest::addColumn<bool>("mayReplace");
    QTest::addColumn<QStringList>("written");  // by the tool into the private folder
    QTest::addColumn<QStringList>("appeared"); // at the outputs' paths during the run
    QTest::addColumn<QStringList>("landed");
    QTest::addColumn<QStringList>("notWritten"); // "name: reason"

    // The tool writes the pair with one stem, and it is placed as a pair too: the main file
    // decides the name and the other follows.
    const QStringList both{"track1.idx", "track1.sub"};
    const QString appeared = "Something else appeared at this path during the run and was kept.";
    QTest::newRow("both placed") << TConflictPolicy::Refuse << false << both << QStringList() << QStringList{"v.idx", "v.sub"}
                                 << QStringList();
    // A missing second file does not hold back the main one; it is only reported.
    QTest::newRow("the .sub not written by the tool")
        << TConflictPolicy::Refuse << false << QStringList{"track1.idx"} << QStringList() << QStringList{"v.idx"}
        << QStringList{"v.sub: mkvextract did not write it."};
    // Both names have to be free under the same number: "v" and "v (2)" fail on the .sub alone, so
    // the pair goes to (3), though "v.idx" was free.
    QTest::newRow("renamed together, where the .sub is in the way")
        << TConflictPolicy::Rename << false << both << QStringList{"v.sub", "v (2).sub"} << QStringList{"v (3).idx", "v (3).sub"}
        << QStringList();
    QTest::newRow("renamed together, where the .idx is in the way")
        << TConflictPolicy::Rename << false << both << QStringList{"v.idx"} << QStringList{"v (2).idx", "v (2).sub"}
        << QStringList();
    // Without renaming, a second file that is blocked stays behind by itself and the main one is
    // still placed.
    QTest::newRow("the .sub kept where it appeared")
        << TConflictPolicy::Skip << false << both << QStringList{"v.sub"} << QStringList{"v.idx"}
        << QStringList{"v.sub: " + appeared};
    // The reverse does not hold: with the .idx blocked the .sub is left out as well, though its
    // own path is free, and it is given its own reason.
    QTest::newRow("the .sub left out with its .idx")
        << TConflictPolicy::Skip << false << both << QStringList{"v.idx"} << QStringList()
        << QStringList{"v.idx: " + appeared, "v.sub: The file it belongs with was not put in place."};
    QTest::newRow("both replace") << TConflictPolicy::Overwrite << true << both << QStringList{"v.idx", "v.sub"}
                                  << QStringList{"v.idx", "v.sub"} << QStringList();
}

// A VobSub track's .sub goes where its .idx goes, under the same name, and each is
// reported on its own.
void TOutputPlacementTest::FilesBesideTheMainOne()
{
    QFETCH(TConflictPolicy, policy);
    QFETCH(bool, mayReplace);
    QFETCH(QStringList, written);
    QFETCH(QStringList, appeared);
    QFETCH(QStringList, landed);
    QFETCH(QStringList, notWritten);
    TWrittenInput input;
    input.Add(TOutputKind::Track, 1, "v.idx", "track1.idx", mayReplace);
    // The plan has one output with an extra extension, not two outputs. The second file's private
    // and final names follow from the main one's.
    input.Plan.Outputs.back().ExtraExtensions = {"sub"};
    QMap<QString, QByteArray> files;
    // Each file contains its own private name, so a mix-up of the two would show when the placed
    // files are read.
    for (const QString& name : written)
        files.insert(name, name.toUtf8());
    QVERIFY(input.Ready(files));
    for (const QString& name : appeared)
        QVERIFY(WriteFile(input.Path(name), "mine"));

    const TPlacement placement = input.Place(policy);
    QCOMPARE(placement.Failure, QString());
    // Every file of the pair is reported by itself but with the kind, ID and number of the one
    // output it belongs to.
    QStringList landedNames;
    for (const TWrittenFile& file : placement.Written) {
        QCOMPARE(file.Kind, TOutputKind::Track);
        QCOMPARE(file.Id, 1);
        QCOMPARE(file.Number, 2);
        landedNames.append(QFileInfo(file.Path).fileName());
        const QString privateName = "track1." + QFileInfo(file.Path).suffix();
        // Whatever the final name, the extension tells which private file must have ended up here.
        QCOMPARE(ReadFile(file.Path), privateName.toUtf8());
        QCOMPARE(file.Size, privateName.size());
    }
    QCOMPARE(landedNames, landed);
    QStringList notWrittenNames;
    for (const TUnwrittenOutput& output : placement.NotWritten)
        notWrittenNames.append(QFileInfo(output.Path).fileName() + ": " + output.Reason);
    QCOMPARE(notWrittenNames, notWritten);
    // Names the output took over hold the extracted bytes by now, so only the others can be
    // checked for their old content.
    for (const QString& name : appeared)
        if (!landed.contains(name))
            QCOMPARE(ReadFile(input.Path(name)), "mine");
}

// The path is the one chosen after the policy was applied, so the rename rows already have a
// number in it. The column inTheWay lists what the plan had found at the earlier names.
void TOutputPlacementTest::UnchangedWhereItsBytesStand_data()
{
    QTest::addColumn<TConflictPolicy>("policy");
    QTest::addColumn<QString>("path");          // the output's, after the policy
    QTest::addColumn<QStringList>("extras");    // the extensions of the files beside it
    QTest::addColumn<QStringList>("standing");  // "name=bytes", or "name->bytes" for a link to such a file
    QTest::addColumn<QStringList>("inTheWay");
    QTest::addColumn<QStringList>("unchanged"); // the files left as they are
    QTest::addColumn<QStringList>("landed");

    // The writer wrote "extracted idx" as the .idx, and so on.
    const QString same = "t.ass=extracted ass";
    const QStringList none;
    // Even where replacing is allowed, a file with the same bytes is left alone and reported as
    // unchanged.
    QTest::newRow("overwrite, the same bytes") << TConflictPolicy::Overwrite << "t.ass" << none << QStringList{same}
                                               << QStringList{"t.ass"} << QStringList{"t.ass"} << none;
    QTest::newRow("overwrite, other bytes") << TConflictPolicy::Overwrite << "t.ass" << none
                                            << QStringList{"t.ass=mine"} << QStringList{"t.ass"} << none
                                            << QStringList{"t.ass"};
    // One letter differs in case, so the sizes are equal and only a comparison of the bytes can
    // tell the two apart.
    QTest::newRow("overwrite, other bytes of the same size")
        << TConflictPolicy::Overwrite << "t.ass" << none << QStringList{"t.ass=extracted asS"} << QStringList{"t.ass"} << none
        << QStringList{"t.ass"};
    QTest::newRow("rename, the same bytes where it was to go")
        << TConflictPolicy::Rename << "t (2).ass" << none << QStringList{same} << QStringList{"t.ass"} << QStringList{"t.ass"}
        << none;
    // Every file that was in the way is compared, not just the first: "t.ass" differs but "t
    // (2).ass" matches, so no third copy is made.
    QTest::newRow("rename, the same bytes under a numbered name")
        << TConflictPolicy::Rename << "t (3).ass" << none << QStringList{"t.ass=mine", "t (2).ass=extracted ass"}
        << QStringList{"t.ass", "t (2).ass"} << QStringList{"t (2).ass"} << none;
    QTest::newRow("rename, other bytes") << TConflictPolicy::Rename << "t (2).ass" << none << QStringList{"t.ass=mine"}
                                         << QStringList{"t.ass"} << none << QStringList{"t (2).ass"};
    // Reading through the link would give equal bytes, but a link is not the file itself, so the
    // output is placed under its new name.
    QTest::newRow("a link to the same bytes is not they")
        << TConflictPolicy::Rename << "t (2).ass" << none << QStringList{"t.ass->extracted ass"} << QStringList{"t.ass"}
        << none << QStringList{"t (2).ass"};
    // The same bytes stand in the folder, but the plan did not list that file as in the way, so it
    // is not looked at and the output is written.
    QTest::newRow("only what was in the way is compared")
        << TConflictPolicy::Rename << "t (2).ass" << none << QStringList{same} << none << none << QStringList{"t (2).ass"};
    const QStringList sub{"sub"};
    // Only the .idx is listed as in the way; the .sub to compare is found beside it by its
    // extension.
    QTest::newRow("the .idx and the .sub the same")
        << TConflictPolicy::Rename << "v (2).idx" << sub << QStringList{"v.idx=extracted idx", "v.sub=extracted sub"}
        << QStringList{"v.idx"} << QStringList{"v.idx", "v.sub"} << none;
    // One difference is enough for both files to be written again, so that the pair on the disk
    // always comes from one extraction.
    QTest::newRow("the .idx the same, the .sub not")
        << TConflictPolicy::Overwrite << "v.idx" << sub << QStringList{"v.idx=extracted idx", "v.sub=mine"}
        << QStringList{"v.idx"} << none << QStringList{"v.idx", "v.sub"};
    // A missing .sub counts as a difference, and the pair is placed whole under the new number.
    QTest::newRow("the .idx the same, no .sub") << TConflictPolicy::Rename << "v (2).idx" << sub
                                                << QStringList{"v.idx=extracted idx"} << QStringList{"v.idx"} << none
                                                << QStringList{"v (2).idx", "v (2).sub"};
}

// An output whose bytes were known only once written is left out where a file in its
// way holds them, in every one of its files: that file stays as it stood.
void TOutputPlacementTest::UnchangedWhereItsBytesStand()
{
    QFETCH(TConflictPolicy, policy);
    QFETCH(QString, path);
    QFETCH(QStringList, extras);
    QFETCH(QStringList, standing);
    QFETCH(QStringList, inTheWay);
    QFETCH(QStringList, unchanged);
    QFETCH(QStringList, landed);
    TWrittenInput input;
    const QString extension = QFileInfo(path).suffix();
    // Permission to replace goes with the overwrite policy here. In the rename rows the planned
    // path is free, so none is needed.
    input.Add(TOutputKind::Track, 1, path, "track1." + extension, policy == TConflictPolicy::Overwrite);
    input.Plan.Outputs.back().ExtraExtensions = extras;
    for (const QString& name : inTheWay)
        input.Plan.Outputs.back().InTheWay.append(input.Path(name));
    QMap<QString, QByteArray> written;
    // Writes the main file and each extra one with different bytes, "extracted idx" and "extracted
    // sub", in line with what the rows expect.
    for (const QString& writtenExtension : QStringList{extension} + extras)
        written.insert("track1." + writtenExtension, "extracted " + writtenExtension.toUtf8());
    QVERIFY(input.Ready(written));
    QTemporaryDir elsewhere;
    // Identities are noted before the placement, because the bytes alone would not show whether a
    // file was replaced by an equal copy.
    std::map<QString, TFileId> before;
    for (const QString& entry : standing) {
        const bool link = entry.contains("->");
        const QStringList parts = entry.split(link ? "->" : "=");
        // The link's target lies in another folder. Links are not entered in the map, as the check
        // at the end is about regular files.
        if (link) {
            QVERIFY(WriteFile(elsewhere.filePath(parts[0]), parts[1].toUtf8()));
            QVERIFY(QFile::link(elsewhere.filePath(parts[0]), input.Path(parts[0])));
        } else {
            QVERIFY(WriteFile(input.Path(parts[0]), parts[1].toUtf8()));
            before[parts[0]] = *FileIdOf(input.Path(parts[0]));
        }
    }

    const TPlacement placement = input.Place(policy);
    QCOMPARE(placement.Failure, QString());
    QStringList unchangedNames;
    for (const TUnwrittenOutput& output : placement.Unchanged) {
        QCOMPARE(output.Number, 2);
        QCOMPARE(output.Reason, "unchanged: already in place");
        unchangedNames.append(QFileInfo(output.Path).fileName());
    }
    QCOMPARE(unchangedNames, unchanged);
    QStringList landedNames;
    for (const TWrittenFile& file : placement.Written) {
        landedNames.append(QFileInfo(file.Path).fileName());
        QCOMPARE(ReadFile(file.Path), "extracted " + QFileInfo(file.Path).suffix().toUtf8());
    }
    QCOMPARE(landedNames, landed);
    // A file left as it was is listed under Unchanged and not here, so an output already in place
    // does not look like one that was lost.
    QVERIFY(placement.NotWritten.empty());
    // What was not landed on is the very file it was.
    for (const auto& [name, file] : before)
        if (!landed.contains(name))
            QCOMPARE(FileIdOf(input.Path(name)), file);
}

QTEST_GUILESS_MAIN(TOutputPlacementTest)
#include "tst_outputplacement.moc"
