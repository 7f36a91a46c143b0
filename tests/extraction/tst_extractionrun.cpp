/*
 * Drives TExtractionRun with the real mkvextract and checks the messages it sends and the files it
 * leaves. A test attaches a TRunRecorder, starts the run with Page2Next, waits for its end, and
 * then compares the log with the constants below and the outputs with the media files. A run that
 * is accepted logs Running first; one that is refused logs nothing. The tests need mkvextract,
 * mkvmerge and ffmpeg. Work is shared by all tests, while Out is new for each one.
 */
#include "ExtractionRun.h"
#include "RunRecorder.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <sys/stat.h>

namespace
{

// Compared with the run's log letter for letter, so a changed message must be changed here too.
const TLogRow Running{"Extraction is running...", liInformation};
const TLogRow Complete{"Extraction complete sucessfully.", liInformation};
const TLogRow Failed{"Extraction failed.", liError};

// Size and checksum of every video packet, as FFmpeg reads them from the file.
QByteArrayList VideoPackets(const QString& path)
{
    // A framemd5 line has stream, dts, pts, duration, size and hash. mid(4) keeps the last two, so
    // "0, 0, 0, 1, 1234, abcd" becomes "1234, abcd"; stream and times may differ between
    // containers although the packets are the same.
    QByteArrayList packets;
    // If ffmpeg fails the list is simply empty, so callers must check its size before comparing
    // two of them.
    const auto output = RunTool("ffmpeg", {"-nostdin", "-loglevel", "error", "-i", path, "-map", "0:v", "-c", "copy",
                                           "-f", "framemd5", "-"});
    for (const QByteArray& line : output.value_or(QByteArray()).split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            packets.append(line.split(',').mid(4).join(',').simplified());
    return packets;
}

} // namespace

class TExtractionRunTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void ExtractsWhatIsTicked();
    void VideoTracks_data();
    void VideoTracks();
    void ChaptersAloneAsXml();
    void ProgressReachesTheEnd();
    void AbortKillsTheToolAtOnce();
    void Failures_data();
    void Failures();
    void Refusals_data();
    void Refusals();
    void CaptureStartedOnPage2();

private:
    TExtractionInput MovieInput(const QList<int>& tickedPositions, bool ogm = true) const;

    QString Media;
    QString Tools;
    // Lives as long as the test object and holds the files made here, long.mkv and damaged.mkv, so
    // that the media folder is not written to.
    QTemporaryDir Work;
    QString LongFile;
    std::unique_ptr<QTemporaryDir> Out;
};

void TExtractionRunTest::initTestCase()
{
    // Kept with a trailing separator, as file names are put directly after it.
    Media = QFileInfo(MediaPath("movie.mkv")).absolutePath() + '/';
    QVERIFY(QFile::exists(Media + "movie.mkv"));
    Tools = QFileInfo(QStandardPaths::findExecutable("mkvextract")).absolutePath() + '/';
    QVERIFY(Work.isValid());
    // The long sound gives many progress reports and more than a pipe's buffer; an
    // attachment follows it.
    LongFile = Work.filePath("long.mkv");
    QVERIFY(RunTool("mkvmerge", {"--quiet", "-o", LongFile, Media + "long.ac3", "--attach-file", Media + "notes.txt"}));
}

void TExtractionRunTest::init()
{
    // Runs before each test and each data row. Replacing the pointer deletes the previous folder
    // with its files, so no test sees another's output.
    Out = std::make_unique<QTemporaryDir>();
}

// Positions count the lines of the list below from 1: 1 to 4 are tracks, 5 and 6 attachments, 7
// and 8 the two chapter entries. They are not the tool's track IDs.
TExtractionInput TExtractionRunTest::MovieInput(const QList<int>& tickedPositions, bool ogm) const
{
    const QStringList texts{
        "Track 1 : Video MPEG4 ISO Advanced Simple Profile (V_MPEG4/ISO/ASP)",
        "Track 2 : Audio Dolby AC3 (A_AC3)",
        "Track 3 : Audio A_AAC",
        "Track 4 : Subtitles UTF-8 Plain Text (S_TEXT/UTF8)",
        "Attachment 1 : cover.jpg  (15150011418548616127)",
        "Attachment 2 : notes.txt  (4242)",
        "Chapters",
        "Chapters",
    };
    TExtractionInput input{Tools, Media + "movie.mkv", Out->path() + '/', {}, ogm};
    // Position 2 ticks texts[1], the AC3 track; positions not in the list give unticked items.
    for (qsizetype i = 0; i < texts.size(); ++i)
        input.Items.push_back({texts[i], tickedPositions.contains(i + 1)});
    return input;
}

void TExtractionRunTest::ExtractsWhatIsTicked()
{
    TExtractionRun run(Work.path());
    TRunRecorder recorder(run);
    // Position 1 is left out because the tool refuses that codec, as a row of Failures_data shows.
    QVERIFY(run.Page2Next(MovieInput({2, 3, 4, 5, 6, 8}), false));
    QVERIFY(run.IsRunInProgress());
    QVERIFY(recorder.WaitFinished());

    // Tracks, attachments and chapters take separate commands, yet the run logs one start and one
    // end for them all.
    QCOMPARE(recorder.Log, (TLogRows{Running, Complete}));
    QVERIFY(recorder.Boxes.isEmpty());
    QVERIFY(recorder.Progress.contains(qMakePair(100, QString("100 %"))));
    // After reaching 100 the bar is set back to 0, so the last report is not the highest.
    QCOMPARE(recorder.Progress.back(), qMakePair(0, QString("0 %")));
    const QDir out(Out->path());
    QCOMPARE(ReadFile(out.filePath("movie_Track2.ac3")), ReadFile(Media + "audio.ac3"));
    QCOMPARE(ReadFile(out.filePath("movie_Track3.aac")), ReadFile(Media + "audio.aac"));
    QCOMPARE(SubtitleText(ReadFile(out.filePath("movie_Track4.srt"))), SubtitleText(ReadFile(Media + "subtitles.srt")));
    QCOMPARE(ReadFile(out.filePath("cover.jpg")), ReadFile(Media + "cover.jpg"));
    QCOMPARE(ReadFile(out.filePath("notes.txt")), ReadFile(Media + "notes.txt"));
    // The expected chapters are taken from the tool directly, then converted as the run's own file
    // should be. The check of the first line makes sure that there is something to compare with.
    const auto chapters = RunTool("mkvextract", {Media + "movie.mkv", "chapters", "-s"});
    QVERIFY(chapters && chapters->startsWith("CHAPTER01=00:00:00.000\n"));
    QCOMPARE(ReadFile(out.filePath("Chapters.txt")), Utf16ChapterFile(*chapters));
    // Six ticked items give six files: three tracks, two attachments and the chapters. A file for
    // the unticked track would make it seven.
    QCOMPARE(out.entryList(QDir::Files).size(), 6);
    QVERIFY(!run.IsRunInProgress());
    QVERIFY(!run.IsProcessRunning());
}

void TExtractionRunTest::VideoTracks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("itemText");
    QTest::addColumn<QString>("outputName");

    QTest::newRow("Video for Windows") << "vfw.mkv" << "Track 1 : Video Microsoft VFW compatibility mode (V_MS/VFW/FOURCC)"
                                       << "vfw_Track1.avi";
    // The extension table has no entry for this codec, and the file must still end in ".ivf".
    QTest::newRow("VP8, not in the extension table") << "ffmpeg.webm" << "Track 1 : Video V_VP8" << "ffmpeg_Track1.ivf";
}

void TExtractionRunTest::VideoTracks()
{
    QFETCH(QString, file);
    QFETCH(QString, itemText);
    QFETCH(QString, outputName);
    TExtractionRun run(Work.path());
    TRunRecorder recorder(run);
    // The output folder is given without a trailing separator, unlike in MovieInput, and the file
    // must still land inside it.
    QVERIFY(run.Page2Next({Tools, Media + file, Out->path(), {{itemText, true}}, true}, false));
    QVERIFY(recorder.WaitFinished());
    QCOMPARE(recorder.Log, (TLogRows{Running, Complete}));
    const QByteArrayList packets = VideoPackets(Out->filePath(outputName));
    // Without this check, two failed readings by ffmpeg would compare equal as empty lists.
    QVERIFY(packets.size() >= 25);
    QCOMPARE(packets, VideoPackets(Media + file));
}

void TExtractionRunTest::ChaptersAloneAsXml()
{
    TExtractionRun run(Work.path());
    TRunRecorder recorder(run);
    // No track or attachment is ticked, so there is no main command, but chapters alone must be
    // enough for a run.
    QVERIFY(run.Page2Next(MovieInput({7}, false), false));
    QVERIFY(recorder.WaitFinished());
    QCOMPARE(recorder.Log, (TLogRows{Running, Complete}));

    const QString path = Out->filePath("Chapters.xml");
    const QByteArray bytes = ReadFile(path);
    // Two bytes of byte order mark, then five characters of two bytes each, low byte first: 12
    // bytes. The length is given because the literal contains zero bytes, at which the text would
    // otherwise end.
    QVERIFY(bytes.startsWith(QByteArray("\xFF\xFE<\0?\0x\0m\0l\0", 12))); // no U+FEFF after the mark
    QXmlStreamReader xml(bytes);
    QStringList elements;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement)
            elements.append(xml.name().toString());
    // atEnd() is also true after a parse error, so the end of the loop alone does not prove that
    // the XML is well formed.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(elements.front(), "Chapters");
    QCOMPARE(elements.count("EditionEntry"), 2);

    // mkvmerge takes the file back, with the same chapters.
    const QString remuxed = Out->filePath("remuxed.mka");
    QVERIFY(RunTool("mkvmerge", {"--quiet", "-o", remuxed, "--chapters", path, Media + "audio.ac3"}));
    QCOMPARE(RunTool("mkvextract", {remuxed, "chapters", "-s"}), RunTool("mkvextract", {Media + "movie.mkv", "chapters", "-s"}));
}

void TExtractionRunTest::ProgressReachesTheEnd()
{
    TExtractionRun run(Work.path());
    TRunRecorder recorder(run);
    QVERIFY(run.Page2Next({Tools, LongFile, Out->path(), {{"Track 1 : Audio Dolby AC3 (A_AC3)", true}}, true}, false));
    QVERIFY(recorder.WaitFinished());
    QCOMPARE(recorder.Log, (TLogRows{Running, Complete}));
    QCOMPARE(recorder.Progress.back(), qMakePair(0, QString("0 %")));
    // The closing reset to 0 is taken off first, as it would break the rising order checked below.
    const auto reports = recorder.Progress.mid(0, recorder.Progress.size() - 1);
    QVERIFY(reports.size() >= 2);
    QCOMPARE(reports.back(), qMakePair(100, QString("100 %")));
    // Equal neighbours are allowed; what must not happen is a step back.
    for (qsizetype i = 1; i < reports.size(); ++i)
        QVERIFY(reports[i - 1].first <= reports[i].first);
}

void TExtractionRunTest::AbortKillsTheToolAtOnce()
{
    // Nobody reads this pipe: the tool blocks on it until it is killed.
    const QString blocked = Out->filePath("long_Track1.ac3");
    // The pipe has the very name the tool will write to. Opening a pipe for writing blocks until
    // somebody reads it, so the tool is certain not to finish before Abort is called.
    QCOMPARE(mkfifo(QFile::encodeName(blocked).constData(), 0600), 0);
    // The attachment needs a second command, which shows whether Abort also stops what is still
    // waiting.
    const TExtractionInput input{Tools, LongFile, Out->path(), {
        {"Track 1 : Audio Dolby AC3 (A_AC3)", true},
        {"Attachment 1 : notes.txt  (77)", true},
    }, true};

    TExtractionRun run(Work.path());
    TRunRecorder recorder(run);
    QVERIFY(run.Page2Next(input, false));
    // Keeps the event loop going for 200 ms, so that the process has time to start.
    QTest::qWait(200);
    QVERIFY(run.IsProcessRunning());
    run.Abort();
    // Checked with no event loop in between: the process must be gone when Abort returns, not some
    // time later.
    QVERIFY(!run.IsProcessRunning());
    QVERIFY(recorder.WaitFinished());
    QCOMPARE(recorder.Log, (TLogRows{Running, {"Extraction aborted.", liWarning}}));
    QVERIFY(!QFile::exists(Out->filePath("notes.txt"))); // the attachments command never started
    QCOMPARE(recorder.Progress.back(), qMakePair(0, QString("0 %")));

    // Abort outside a run does nothing; the next run logs as usual.
    recorder.Clear();
    // If this call left a mark behind, the next run would end as aborted instead of complete.
    run.Abort();
    // With the pipe gone the tool can create an ordinary file of that name, so the same input now
    // runs through.
    QVERIFY(QFile::remove(blocked));
    QVERIFY(run.Page2Next(input, false));
    QVERIFY(recorder.WaitFinished());
    QCOMPARE(recorder.Log, (TLogRows{Running, Complete}));
    QCOMPARE(ReadFile(Out->filePath("notes.txt")), ReadFile(Media + "notes.txt"));
}

void TExtractionRunTest::Failures_data()
{
    QTest::addColumn<QString>("toolFolder");
    QTest::addColumn<QString>("inputName");
    // A path below the test's output folder; empty means that folder itself.
    QTest::addColumn<QString>("outputBelow");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QString>("firstError");
    QTest::addColumn<QString>("laterError");
    QTest::addColumn<bool>("box");

    const QString tools = QFileInfo(QStandardPaths::findExecutable("mkvextract")).absolutePath() + '/';
    // Test "regular" is written as a file, so no folder can be made below it. The track command
    // and the chapter file each add an error, which makes four log rows with Running and Failed.
    QTest::newRow("output folder below a regular file")
        << tools << "movie.mkv" << "regular/out/" << QList<int>{2, 7} << "Error: Failed to create the file"
        << "The chapters could not be written to \"" << false;
    // Tracks, attachments and chapters are all ticked, but the log is expected to hold two errors,
    // not three, and a single box is shown.
    QTest::newRow("wrong MKVToolNix folder")
        << "/nonexistent/" << "movie.mkv" << "" << QList<int>{2, 5, 7} << "\"/nonexistent/mkvextract\" "
        << "\"/nonexistent/mkvextract\" " << true;
    QTest::newRow("damaged input")
        << tools << "damaged.mkv" << "" << QList<int>{2, 7} << "Error: (mkvextract) The file"
        << "Error: (mkvextract) The file" << false;
    // Only one command runs, so no later error is expected and the number of log rows is not
    // fixed.
    QTest::newRow("codec the tool cannot extract")
        << tools << "movie.mkv" << "" << QList<int>{1} << "Error: Extraction of track ID 0 with the CodecID 'V_MPEG4/ISO/ASP' is not supported." << "" << false;
}

void TExtractionRunTest::Failures()
{
    QFETCH(QString, toolFolder);
    QFETCH(QString, inputName);
    QFETCH(QString, outputBelow);
    QFETCH(QList<int>, ticked);
    QFETCH(QString, firstError);
    QFETCH(QString, laterError);
    QFETCH(bool, box);

    QVERIFY(WriteFile(Out->filePath("regular"), "a file, not a folder"));
    QByteArray damaged = ReadFile(Media + "movie.mkv");
    // A Matroska file is recognised by its first four bytes; with zeros there the tool rejects it,
    // although the rest is intact.
    damaged.replace(0, 4, QByteArray(4, '\0'));
    QVERIFY(WriteFile(Work.filePath("damaged.mkv"), damaged));

    TExtractionInput input = MovieInput(ticked);
    input.ToolFolder = toolFolder;
    // The damaged copy is in Work, while the other inputs come from the media folder.
    input.InputPath = (inputName == "damaged.mkv" ? Work.filePath(inputName) : Media + inputName);
    input.OutputFolder = Out->filePath(outputBelow);

    TExtractionRun run(Work.path());
    TRunRecorder recorder(run);
    QVERIFY(run.Page2Next(input, false));
    QVERIFY(recorder.WaitFinished());

    QCOMPARE(recorder.Log.front(), Running);
    QCOMPARE(recorder.Log.back(), Failed);
    QVERIFY(!recorder.Log.contains(Complete));
    // The size is tested first, so Log[1] is read only when a row stands between Running and
    // Failed.
    QVERIFY2(recorder.Log.size() >= 3 && recorder.Log[1].Message.startsWith(firstError) && recorder.Log[1].Icon == liError,
             qPrintable(recorder.Log.value(1).Message));
    if (!laterError.isEmpty()) {
        QCOMPARE(recorder.Log.size(), 4);
        QVERIFY2(recorder.Log[2].Message.startsWith(laterError) && recorder.Log[2].Icon == liError,
                 qPrintable(recorder.Log[2].Message));
    }
    // One box even when several commands could not start.
    QCOMPARE(recorder.Boxes.size(), box ? 1 : 0);
    if (box) {
        QCOMPARE(recorder.Boxes.front().Icon, TMessageBox::Error);
        // The box repeats the first error of the log word for word.
        QCOMPARE(recorder.Boxes.front().Text, recorder.Log[1].Message);
        QVERIFY(recorder.Boxes.front().Text.endsWith(" doesn't exist."));
    }
    // A failed capture leaves no chapter file behind.
    QVERIFY(!QFile::exists(Out->filePath("Chapters.txt")));
}

void TExtractionRunTest::Refusals_data()
{
    QTest::addColumn<QString>("toolFolder");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<bool>("uncat");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");

    const QString noFolder = "The Wizard cannot find the MKVToolnix directory.\r\nClick on Settings Button to browse it...";
    QTest::newRow("no MKVToolNix folder") << "" << QList<int>{2} << false << int(TMessageBox::Warning) << noFolder;
    // In the Uncat case nothing is ticked, and still the missing folder is what gets reported, not
    // the missing tick.
    QTest::newRow("no MKVToolNix folder, Uncat") << "" << QList<int>{} << true << int(TMessageBox::Warning) << noFolder;
    // The folder is filled in so that the check for ticked items is the one that refuses.
    QTest::newRow("nothing ticked") << "/usr/bin/" << QList<int>{} << false << int(TMessageBox::Information)
                                    << "Check one Track at least...";
}

void TExtractionRunTest::Refusals()
{
    QFETCH(QString, toolFolder);
    QFETCH(QList<int>, ticked);
    QFETCH(bool, uncat);
    QFETCH(int, icon);
    QFETCH(QString, text);
    TExtractionInput input = MovieInput(ticked);
    input.ToolFolder = toolFolder;
    TExtractionRun run(Work.path());
    TRunRecorder recorder(run);
    // Must exist before Page2Next, or a wrongly sent RunStarted would go unseen.
    QSignalSpy started(&run, &TExtractionRun::RunStarted);

    // A refusal shows in four ways: the return value, exactly one box, an empty log and no
    // RunStarted.
    QVERIFY(!run.Page2Next(input, uncat));
    QCOMPARE(recorder.Boxes.size(), 1);
    QCOMPARE(int(recorder.Boxes.front().Icon), icon);
    QCOMPARE(recorder.Boxes.front().Button, TMessageBox::Ok);
    QCOMPARE(recorder.Boxes.front().Text, text);
    QVERIFY(recorder.Log.isEmpty());
    QCOMPARE(started.size(), 0);
    QVERIFY(!run.IsRunInProgress());
}

void TExtractionRunTest::CaptureStartedOnPage2()
{
    TExtractionRun run(Work.path());
    TRunRecorder recorder(run);
    TExtractionInput wrongFolder = MovieInput({});
    wrongFolder.ToolFolder = "/nonexistent/";
    // A capture begun before any run has no log to write to, so its failure is reported by a box
    // alone.
    run.StartChaptersCapture(wrongFolder);
    // The capture ends on its own time and sends no RunFinished to wait for, so the test polls
    // until the box arrives.
    QTRY_COMPARE(recorder.Boxes.size(), 1);
    QCOMPARE(recorder.Boxes.front().Text,
             QString(R"("/nonexistent/mkvextract" chapters ")" + Media + R"(movie.mkv" -s --ui-language en_US doesn't exist.)"));
    QVERIFY(recorder.Log.isEmpty());

    // XML chosen, then simple text and Next: the run captures in the format it was given.
    run.StartChaptersCapture(MovieInput({}, false));
    // The input now asks for simple text while the XML capture has only just started. The run must
    // not use that capture's result, or the chapters would be saved in the wrong format.
    QVERIFY(run.Page2Next(MovieInput({7}), false));
    run.StartChaptersCapture(MovieInput({}, false)); // ignored while the run goes on
    QVERIFY(recorder.WaitFinished());
    QCOMPARE(recorder.Log, (TLogRows{Running, Complete}));
    QCOMPARE(ReadFile(Out->filePath("Chapters.txt")),
             Utf16ChapterFile(RunTool("mkvextract", {Media + "movie.mkv", "chapters", "-s"}).value_or("")));
    // Shows that neither the earlier XML capture nor the call during the run left a file.
    QVERIFY(!QFile::exists(Out->filePath("Chapters.xml")));
}

// Uses a QCoreApplication, which supplies the event loop for processes and signals without needing
// a display.
QTEST_GUILESS_MAIN(TExtractionRunTest)
#include "tst_extractionrun.moc"
