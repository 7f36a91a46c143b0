#include "FilePlacement.h"
#include "OutputPlacement.h"
#include "TestFiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(TConflictPolicy)

namespace
{

// An input whose tool has written into the private folder ".private" of out.
TInputPlan Written(const QString& inputPath, const QTemporaryDir& out)
{
    TInputPlan input;
    input.InputPath = inputPath;
    input.OutputFolder = out.path();
    input.PrivateFolder = out.filePath(".private");
    return input;
}

TPlannedOutput Output(TOutputKind kind, int id, const QString& path, const QString& privateName, bool mayReplace = false)
{
    TPlannedOutput output;
    output.Kind = kind;
    output.Id = id;
    output.Number = id + 1;
    output.Path = path;
    output.PrivateName = privateName;
    output.MayReplace = mayReplace;
    return output;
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
    void MoveThatFails();
    void FilesBesideTheMainOne_data();
    void FilesBesideTheMainOne();
};

void TOutputPlacementTest::Numbered_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("numbered");

    QTest::newRow("before the extension") << "/out/movie_Track2.ac3" << 2 << "/out/movie_Track2 (2).ac3";
    QTest::newRow("number replaced") << "/out/movie_Track2 (2).ac3" << 3 << "/out/movie_Track2 (3).ac3";
    QTest::newRow("only the last extension") << "/out/a.tar.gz" << 2 << "/out/a.tar (2).gz";
    QTest::newRow("no extension") << "/out/notes" << 12 << "/out/notes (12)";
    QTest::newRow("all extension") << "/out/.hidden" << 2 << "/out/.hidden (2)";
    QTest::newRow("dot in a folder") << "/out/v1.0/notes" << 2 << "/out/v1.0/notes (2)";
    QTest::newRow("brackets of a name kept") << "/out/Song (live).flac" << 2 << "/out/Song (live) (2).flac";
    QTest::newRow("longest name cut") << "/out/" + QString(250, 'x') + ".ac3" << 2 << "/out/" + QString(247, 'x') + " (2).ac3";
}

void TOutputPlacementTest::Numbered()
{
    QFETCH(QString, path);
    QFETCH(int, number);
    QFETCH(QString, numbered);
    QCOMPARE(NumberedPath(path, number), numbered);
}

void TOutputPlacementTest::TargetThatAppeared_data()
{
    QTest::addColumn<TConflictPolicy>("policy");
    QTest::addColumn<bool>("mayReplace");
    QTest::addColumn<QString>("landed"); // empty: not written
    QTest::addColumn<QByteArray>("kept");

    QTest::newRow("refuse") << TConflictPolicy::Refuse << false << "" << QByteArray("mine");
    QTest::newRow("skip") << TConflictPolicy::Skip << false << "" << QByteArray("mine");
    QTest::newRow("rename") << TConflictPolicy::Rename << false << "movie_Track2 (2).ac3" << QByteArray("mine");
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
    QTemporaryDir out;
    TInputPlan input = Written("/media/movie.mkv", out);
    input.Outputs.push_back(Output(TOutputKind::Track, 1, out.filePath("movie_Track2.ac3"), "1.ac3", mayReplace));
    QVERIFY(QDir(out.path()).mkdir(".private"));
    QVERIFY(WriteFile(out.filePath(".private/1.ac3"), "extracted"));
    QVERIFY(WriteFile(out.filePath("movie_Track2.ac3"), "mine"));

    const TPlacement placement = PlaceOutputs(input, policy);
    QVERIFY(!placement.AnyMoveFailed);
    if (landed.isEmpty()) {
        QCOMPARE(placement.Written.size(), 0u);
        QCOMPARE(placement.NotWritten.size(), 1u);
        QCOMPARE(placement.NotWritten[0].Path, out.filePath("movie_Track2.ac3"));
        QCOMPARE(placement.NotWritten[0].Reason, "Something else appeared at this path during the run and was kept.");
    } else {
        QCOMPARE(placement.Written.size(), 1u);
        QCOMPARE(placement.Written[0].Path, out.filePath(landed));
        QCOMPARE(placement.Written[0].Size, 9);
        QCOMPARE(ReadFile(out.filePath(landed)), "extracted");
    }
    QCOMPARE(ReadFile(out.filePath("movie_Track2.ac3")), kept);
}

void TOutputPlacementTest::NextFreeNumberedName()
{
    QTemporaryDir out;
    TInputPlan input = Written("/media/movie.mkv", out);
    input.Outputs.push_back(Output(TOutputKind::Attachment, 1, out.filePath("cover (2).jpg"), "1.jpg"));
    QVERIFY(QDir(out.path()).mkdir(".private"));
    QVERIFY(WriteFile(out.filePath(".private/1.jpg"), "extracted"));
    for (const QString name : {"cover (2).jpg", "cover (3).jpg"})
        QVERIFY(WriteFile(out.filePath(name), "mine"));
    QVERIFY(QDir(out.path()).mkdir("cover (4).jpg"));

    const TPlacement placement = PlaceOutputs(input, TConflictPolicy::Rename);
    QCOMPARE(placement.Written.size(), 1u);
    QCOMPARE(placement.Written[0].Path, out.filePath("cover (5).jpg"));
    QCOMPARE(ReadFile(out.filePath("cover (5).jpg")), "extracted");
}

void TOutputPlacementTest::WhatTheToolDidNotWrite()
{
    QTemporaryDir out;
    TInputPlan input = Written("/media/audio.mka", out);
    input.Outputs.push_back(Output(TOutputKind::Chapters, -1, out.filePath("audio_Chapters.xml"), "chapters.xml"));
    input.Outputs.push_back(Output(TOutputKind::Tags, -1, out.filePath("audio_Tags.xml"), "tags.xml"));
    QVERIFY(QDir(out.path()).mkdir(".private"));
    QVERIFY(WriteFile(out.filePath(".private/tags.xml"), "<Tags/>"));

    const TPlacement placement = PlaceOutputs(input, TConflictPolicy::Refuse);
    QVERIFY(!placement.AnyMoveFailed);
    QCOMPARE(placement.Written.size(), 1u);
    QCOMPARE(placement.Written[0].Kind, TOutputKind::Tags);
    QCOMPARE(placement.NotWritten.size(), 1u);
    QCOMPARE(placement.NotWritten[0].Kind, TOutputKind::Chapters);
    QCOMPARE(placement.NotWritten[0].Reason, "mkvextract did not write it.");
    QVERIFY(!QFileInfo::exists(out.filePath("audio_Chapters.xml")));
}

void TOutputPlacementTest::MoveThatFails()
{
    QTemporaryDir out;
    TInputPlan input = Written("/media/movie.mkv", out);
    // Under the overwrite policy a folder at the path is not replaced either.
    input.Outputs.push_back(Output(TOutputKind::Track, 1, out.filePath("movie_Track2.ac3"), "1.ac3", true));
    input.Outputs.push_back(Output(TOutputKind::Track, 2, out.filePath("movie_Track3.aac"), "2.aac", true));
    QVERIFY(QDir(out.path()).mkpath(".private"));
    QVERIFY(QDir(out.path()).mkpath("movie_Track2.ac3/inside"));
    QVERIFY(WriteFile(out.filePath(".private/1.ac3"), "extracted"));
    QVERIFY(WriteFile(out.filePath(".private/2.aac"), "extracted"));

    const TPlacement placement = PlaceOutputs(input, TConflictPolicy::Overwrite);
    QVERIFY(placement.AnyMoveFailed);
    QCOMPARE(placement.NotWritten.size(), 1u);
    QCOMPARE(placement.NotWritten[0].Reason, QString("Can't move \"%1\" to \"%2\" (Is a directory).")
                                                 .arg(out.filePath(".private/1.ac3"), out.filePath("movie_Track2.ac3")));
    QCOMPARE(placement.Written.size(), 1u);
    QCOMPARE(placement.Written[0].Path, out.filePath("movie_Track3.aac"));
}

void TOutputPlacementTest::FilesBesideTheMainOne_data()
{
    QTest::addColumn<TConflictPolicy>("policy");
    QTest::addColumn<bool>("mayReplace");
    QTest::addColumn<QStringList>("written");  // by the tool into the private folder
    QTest::addColumn<QStringList>("appeared"); // at the outputs' paths during the run
    QTest::addColumn<QStringList>("landed");
    QTest::addColumn<QStringList>("notWritten"); // "name: reason"

    const QStringList both{"track1.idx", "track1.sub"};
    const QString appeared = "Something else appeared at this path during the run and was kept.";
    QTest::newRow("both placed") << TConflictPolicy::Refuse << false << both << QStringList() << QStringList{"v.idx", "v.sub"}
                                 << QStringList();
    QTest::newRow("the .sub not written by the tool")
        << TConflictPolicy::Refuse << false << QStringList{"track1.idx"} << QStringList() << QStringList{"v.idx"}
        << QStringList{"v.sub: mkvextract did not write it."};
    QTest::newRow("renamed together, where the .sub is in the way")
        << TConflictPolicy::Rename << false << both << QStringList{"v.sub", "v (2).sub"} << QStringList{"v (3).idx", "v (3).sub"}
        << QStringList();
    QTest::newRow("renamed together, where the .idx is in the way")
        << TConflictPolicy::Rename << false << both << QStringList{"v.idx"} << QStringList{"v (2).idx", "v (2).sub"}
        << QStringList();
    QTest::newRow("the .sub kept where it appeared")
        << TConflictPolicy::Skip << false << both << QStringList{"v.sub"} << QStringList{"v.idx"}
        << QStringList{"v.sub: " + appeared};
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
    QTemporaryDir out;
    TInputPlan input = Written("/media/movie.mkv", out);
    input.Outputs.push_back(Output(TOutputKind::Track, 1, out.filePath("v.idx"), "track1.idx", mayReplace));
    input.Outputs.back().ExtraExtensions = {"sub"};
    QVERIFY(QDir(out.path()).mkdir(".private"));
    for (const QString& name : written)
        QVERIFY(WriteFile(out.filePath(".private/" + name), name.toUtf8()));
    for (const QString& name : appeared)
        QVERIFY(WriteFile(out.filePath(name), "mine"));

    const TPlacement placement = PlaceOutputs(input, policy);
    QVERIFY(!placement.AnyMoveFailed);
    QStringList landedNames;
    for (const TWrittenFile& file : placement.Written) {
        QCOMPARE(file.Kind, TOutputKind::Track);
        QCOMPARE(file.Id, 1);
        QCOMPARE(file.Number, 2);
        landedNames.append(QFileInfo(file.Path).fileName());
        const QString privateName = "track1." + QFileInfo(file.Path).suffix();
        QCOMPARE(ReadFile(file.Path), privateName.toUtf8());
        QCOMPARE(file.Size, privateName.size());
    }
    QCOMPARE(landedNames, landed);
    QStringList notWrittenNames;
    for (const TUnwrittenOutput& output : placement.NotWritten)
        notWrittenNames.append(QFileInfo(output.Path).fileName() + ": " + output.Reason);
    QCOMPARE(notWrittenNames, notWritten);
    for (const QString& name : appeared)
        if (!landed.contains(name))
            QCOMPARE(ReadFile(out.filePath(name)), "mine");
}

QTEST_GUILESS_MAIN(TOutputPlacementTest)
#include "tst_outputplacement.moc"
