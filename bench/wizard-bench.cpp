// Opens a folder of Matroska files in the wizard's real main window, as a drop of it
// would, and measures how the window keeps up: a timer ticks every 2 ms on the
// user-interface thread, and the largest gap between two ticks is the longest stall.
//
// usage: wizard-bench FOLDER FILES REPLACEMENT
//   FOLDER       the folder to open
//   FILES        how many Matroska files it holds: the window is done when it lists them
//   REPLACEMENT  a file that then replaces them all (the tree is emptied at once)
// Prints the time until every file is listed and the longest stall while they are
// read, then the longest stall of the replacement, in milliseconds.

#include "InputQueue.h"
#include "MainForm.h"
#include "UserDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>

namespace
{

// No dialog is expected; a message would be a fault, so it is printed.
class TNoDialogs : public TUserDialogs
{
public:
    TMessageAnswer ShowMessage(QWidget*, TMessageKind, const QString& text, TMessageButtons) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return TMessageAnswer::No;
    }
    QStringList OpenFileNames(QWidget*, const QString&, const QStringList&) override { return {}; }
    QString SaveFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString ExistingFolder(QWidget*, const QString&) override { return {}; }
    std::optional<TConflictPolicy> AskConflicts(QWidget*, const TConflictList&, QSize&) override { return std::nullopt; }
};

// The largest gap between ticks of a 2 ms timer, from Start on.
class TStallMeter
{
public:
    TStallMeter()
    {
        Ticker.setTimerType(Qt::PreciseTimer);
        Ticker.setInterval(2);
        QObject::connect(&Ticker, &QTimer::timeout, [this] {
            Longest = std::max(Longest, Clock.restart());
        });
    }

    void Start()
    {
        Longest = 0;
        Clock.start();
        Ticker.start();
    }

    qint64 Stop()
    {
        Ticker.stop();
        return std::max(Longest, Clock.elapsed());
    }

private:
    QTimer Ticker;
    QElapsedTimer Clock;
    qint64 Longest = 0;
};

// Runs the event loop until the window lists `roots` files and its queue is idle.
bool WaitForListing(const TInputQueue& queue, const QTreeWidget& tree, int roots)
{
    QEventLoop loop;
    const auto done = [&] { return !queue.IsBusy() && tree.topLevelItemCount() == roots; };
    QObject::connect(&queue, &TInputQueue::ProgressChanged, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: wizard-bench FOLDER FILES REPLACEMENT\n", stderr);
        return 2;
    }
    const QString folder = arguments[1];
    const int files = arguments[2].toInt();
    const QString replacement = arguments[3];

    QTemporaryDir programFolder; // the settings file goes there, not beside the bench
    TNoDialogs dialogs;
    TMainForm form(dialogs, programFolder.path());
    form.show();
    QTimer::singleShot(200, &application, &QCoreApplication::quit);
    application.exec(); // shown and painted

    const auto& queue = *form.findChild<TInputQueue*>(QStringLiteral("InputQueue"));
    const auto& tree = *form.findChild<QTreeWidget*>(QStringLiteral("InfoTreeView"));
    TStallMeter stalls;
    QElapsedTimer clock;
    stalls.Start();
    clock.start();
    // Called from the event loop, as a drop's files are opened.
    QTimer::singleShot(0, &form, [&] { form.OpenInputs({folder}); });
    if (!WaitForListing(queue, tree, files)) {
        std::fprintf(stderr, "only %d of %d files listed\n", tree.topLevelItemCount(), files);
        return 1;
    }
    const qint64 listed = clock.elapsed();
    const qint64 longest = stalls.Stop();
    std::printf("files listed: %d\n", tree.topLevelItemCount());
    std::printf("time until all are listed: %lld ms\n", static_cast<long long>(listed));
    std::printf("longest stall of the user-interface thread while they are read: %lld ms\n",
                static_cast<long long>(longest));

    stalls.Start();
    QTimer::singleShot(0, &form, [&] { form.OpenInputs({replacement}); });
    if (!WaitForListing(queue, tree, 1))
        return 1;
    std::printf("longest stall while one file replaces them: %lld ms\n", static_cast<long long>(stalls.Stop()));
    return 0;
}
