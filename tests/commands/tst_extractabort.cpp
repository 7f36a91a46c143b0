#include "ExtractCommandFixture.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace
{

// A real Matroska file that mkvextract takes minutes over: four minutes of sound, its
// segment made of unknown size and followed by gigabytes of zeros that take no disk
// space, through which mkvextract searches for the next element a byte at a time.
bool MakeSlowInput(const QString& path)
{
    if (!QFile::copy(MediaPath("long.mka"), path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray head = file.read(4096);
    const qsizetype segment = head.indexOf(QByteArray("\x18\x53\x80\x67", 4));
    // mkvmerge writes the segment's size in eight bytes.
    if (segment < 0 || head[segment + 4] != '\x01')
        return false;
    file.seek(segment + 4);
    file.write(QByteArray("\x01\xff\xff\xff\xff\xff\xff\xff", 8));
    return file.resize(file.size() + (qint64(8) << 30));
}

// The progress line drawn last in what the terminal received: the text between two
// carriage returns that holds a bar, without the blanks and backspaces after it.
QString LastBar(const QByteArray& screen)
{
    const QStringList drawn = QString::fromUtf8(screen).split(u'\r').filter("% [");
    if (drawn.isEmpty())
        return {};
    QString bar = drawn.last();
    bar.truncate(bar.indexOf(QRegularExpression("[ \b]*(\n|$)")));
    return bar;
}

// Whether the process has a handler of its own for the signal (/proc/PID/status).
bool Catches(qint64 pid, int signalNumber)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signalNumber - 1)) & 1;
    return false;
}

} // namespace

class TExtractAbortTest : public QObject
{
    Q_OBJECT

private slots:
    void interrupted_data()
    {
        QTest::addColumn<QList<int>>("sent");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<int>("exitCode");

        QTest::newRow("Ctrl-C") << QList<int>{SIGINT} << false << 130;
        QTest::newRow("Ctrl-C twice") << QList<int>{SIGINT, SIGINT} << false << 130;
        QTest::newRow("Ctrl-C on a terminal") << QList<int>{SIGINT} << true << 130;
        QTest::newRow("terminated") << QList<int>{SIGTERM} << false << 143;
    }

    // In the middle of a run the signal kills the tool and removes its partial files
    // and its private folder, also the output folder the run made; the inputs after it
    // do not start.
    void interrupted()
    {
        QFETCH(QList<int>, sent);
        QFETCH(bool, terminal);
        QFETCH(int, exitCode);
        QTemporaryDir root;
        const QString slow = root.filePath("slow.mka");
        QVERIFY(MakeSlowInput(slow));
        QVERIFY(QFile::copy(MediaPath("audio.mka"), root.filePath("then.mka")));
        const QString out = root.filePath("out");

        int master = -1;
        int slave = -1;
        QProcess process;
        if (terminal) {
            winsize wide{};
            wide.ws_row = 24;
            wide.ws_col = 200;
            QVERIFY(openpty(&master, &slave, nullptr, nullptr, &wide) == 0);
            fcntl(master, F_SETFD, FD_CLOEXEC);
            fcntl(master, F_SETFL, O_NONBLOCK);
            // The terminal becomes the program's own, with the program in its foreground,
            // as when it is started from a shell.
            process.setChildProcessModifier([slave] {
                setsid();
                ioctl(slave, TIOCSCTTY, 0);
                dup2(slave, STDERR_FILENO);
            });
        }
        process.start(QORVEX_EXTRACT_PATH, {"-t", "all", "-o", out, slow, root.filePath("then.mka")});
        QVERIFY(process.waitForStarted());
        if (slave >= 0)
            close(slave);
        QByteArray screen;
        const auto readScreen = [&] {
            char buffer[4096];
            for (ssize_t got; master >= 0 && (got = read(master, buffer, sizeof buffer)) > 0;)
                screen.append(buffer, got);
            return screen;
        };

        // The tool has started writing into the private folder.
        QTRY_VERIFY_WITH_TIMEOUT(Tree(out).filter(QRegularExpression("^\\.qorvex-[^/]+/.")).size() == 1, 20000);
        if (terminal) {
            QTRY_VERIFY_WITH_TIMEOUT(LastBar(readScreen()).contains("slow.mka"), 20000);
            // Narrowed, the terminal gets a line that fits its new width.
            winsize narrow{};
            narrow.ws_row = 24;
            narrow.ws_col = 40;
            QCOMPARE(ioctl(master, TIOCSWINSZ, &narrow), 0);
            const qsizetype resized = screen.size();
            const auto fits = [&] {
                const QString bar = LastBar(readScreen().mid(resized));
                return !bar.isEmpty() && bar.size() < narrow.ws_col;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(fits(), qPrintable(LastBar(screen.mid(resized))), 20000);
        }
        for (const int signalNumber : sent)
            QCOMPARE(kill(static_cast<pid_t>(process.processId()), signalNumber), 0);
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);

        QCOMPARE(Tree(root.path()), QStringList({"slow.mka", "then.mka"}));
        const QString errors = QString::fromUtf8(terminal ? readScreen() : process.readAllStandardError());
        // On a terminal the bar may be drawn again between the two lines; it is wiped
        // with a carriage return before the last.
        QVERIFY2(errors.contains("qorvex-extract: aborting: stopping mkvextract and removing its partial files...")
                     && errors.contains(QRegularExpression("[\n\r]Aborted after 0:\\d\\d: extracted 0 files from 2 inputs; the "
                                                           "files of the inputs that were running were removed\\.\r?\n$")),
                 qPrintable(errors));
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()),
                 slow + ": aborted: mkvextract was stopped. Its partial files were removed.\n");
        if (master >= 0)
            close(master);
    }

    // Ctrl-C as soon as the program watches for it, while thousands of inputs are still
    // read: the program ends as an abort, with its report, before any input is planned.
    void interruptedWhileReading()
    {
        QTemporaryDir root;
        const QString in = root.filePath("in");
        QVERIFY(QDir().mkdir(in));
        // Links to a copy of our own: a link to the shared test file would change its
        // ctime under the tests that run beside this one, and they would see their
        // input changed.
        QVERIFY(QFile::copy(MediaPath("movie.mkv"), root.filePath("movie.mkv")));
        const QByteArray movie = QFile::encodeName(root.filePath("movie.mkv"));
        for (int i = 0; i < 5000; ++i)
            QCOMPARE(::link(movie.constData(), QFile::encodeName(in + QStringLiteral("/%1.mkv").arg(i)).constData()), 0);
        const QString report = root.filePath("report.json");
        QProcess process;
        process.start(QORVEX_EXTRACT_PATH, {"-t", "all", "--report", report, "-o", root.filePath("out"), in});
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(Catches(process.processId(), SIGINT), 20000);
        QCOMPARE(kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 130);
        const QJsonObject written = QJsonDocument::fromJson(ReadFile(report)).object();
        QVERIFY(written["aborted"].toBool());
        QCOMPARE(written["inputs"].toArray().size(), 0);
        QCOMPARE(Tree(root.path()).filter("out"), QStringList());
    }
};

QTEST_GUILESS_MAIN(TExtractAbortTest)
#include "tst_extractabort.moc"
