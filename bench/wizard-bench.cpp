// Opens a folder of Matroska files in the wizard's real main window, as a drop of it
// would, and measures how long the window was unable to answer while it listed them
// and made page 2's choices, then while one file replaced them all: a timer ticks every
// 2 ms on the user-interface thread; the largest gap between two ticks is the longest
// stall, and the few longest are printed with what the window showed around them. The
// ticks themselves keep the event loop busy, so when the files are listed is timed
// from outside, by wizard-window.py. Run it on an X server (xcb): the offscreen
// platform paints nothing to a screen and hides the cost of showing.
//
// usage: wizard-bench FOLDER FILES REPLACEMENT
//   FOLDER       the folder to open
//   FILES        how many Matroska files it holds: the window is done when it lists them
//   REPLACEMENT  a file that then replaces them all (the tree is emptied at once)
// Prints the times in milliseconds.

#include "InputQueue.h"
#include "MainForm.h"
#include "QueueTexts.h"
#include "StreamListUpdate.h"
#include "UserDialogs.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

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

// What the window showed at a tick: how many roots, and whether the queue still read.
struct TWindowState
{
    int Roots = 0;
    bool Busy = false;
};

// A gap between two ticks, with what the window showed before and after it: what
// changed in between is what ran.
struct TStall
{
    qint64 At = 0; // ms from Start to the gap's beginning
    qint64 Length = 0;
    TWindowState Before;
    TWindowState After;
};

// The gaps between ticks of a 2 ms timer, from Start on; each tick also calls the
// watcher, which sees what the window shows between events.
class TStallMeter
{
public:
    // The longest gaps kept.
    static constexpr std::size_t KKept = 5;

    explicit TStallMeter(std::function<TWindowState()> watcher) : Watcher(std::move(watcher))
    {
        Ticker.setTimerType(Qt::PreciseTimer);
        Ticker.setInterval(2);
        QObject::connect(&Ticker, &QTimer::timeout, [this] {
            const qint64 now = Clock.elapsed();
            const TWindowState state = Watcher();
            Keep({Last, now - Last, LastState, state});
            Last = now;
            LastState = state;
        });
    }

    void Start()
    {
        Longest.clear();
        Last = 0;
        LastState = Watcher();
        Clock.start();
        Ticker.start();
    }

    // The longest gaps, longest first.
    std::vector<TStall> Stop()
    {
        Ticker.stop();
        const qint64 now = Clock.elapsed();
        Keep({Last, now - Last, LastState, LastState});
        return Longest;
    }

private:
    void Keep(const TStall& stall)
    {
        const auto at = std::find_if(Longest.begin(), Longest.end(), [&](const TStall& s) { return s.Length < stall.Length; });
        Longest.insert(at, stall);
        if (Longest.size() > KKept)
            Longest.pop_back();
    }

    std::function<TWindowState()> Watcher;
    QTimer Ticker;
    QElapsedTimer Clock;
    qint64 Last = 0;
    TWindowState LastState;
    std::vector<TStall> Longest;
};

void PrintStalls(const std::vector<TStall>& stalls)
{
    for (const TStall& stall : stalls)
        std::printf("  %lld ms at %lld ms: roots %d -> %d, queue %s -> %s\n", static_cast<long long>(stall.Length),
                    static_cast<long long>(stall.At), stall.Before.Roots, stall.After.Roots,
                    stall.Before.Busy ? "reading" : "idle", stall.After.Busy ? "reading" : "idle");
}

struct TWindow
{
    const TInputQueue& Queue;
    const QAbstractItemModel& Tree;
    const QGroupBox& Caption;
    const TStreamListUpdate& Choices;

    // Every root in the tree, the queue idle and its final count in the caption.
    bool Lists(int roots) const
    {
        return Tree.rowCount() == roots && !Queue.IsBusy() && Caption.title() == QueueCaption(Queue);
    }
};

// Runs the event loop until done() says so, at most five minutes.
void RunUntil(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(300000, &loop, &QEventLoop::quit);
    loop.exec();
}

// The processor time this thread has used: what the window's own work costs, apart
// from the passes on the workers and whatever else the machine runs.
qint64 ThreadTimeMs()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<qint64>(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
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
    QTimer::singleShot(500, &application, &QCoreApplication::quit);
    application.exec(); // shown and painted
    std::printf("platform: %s, accessibility %s\n", qPrintable(QGuiApplication::platformName()),
                QAccessible::isActive() ? "on" : "off");

    const TWindow window{*form.findChild<TInputQueue*>(QStringLiteral("InputQueue")),
                         *form.findChild<QTreeView*>(QStringLiteral("InfoTreeView"))->model(),
                         *form.findChild<QGroupBox*>(QStringLiteral("gbInfo")),
                         *form.findChild<TStreamListUpdate*>(QStringLiteral("StreamListUpdate"))};
    QElapsedTimer clock;
    int roots = files;
    qint64 listed = -1; // when the window first listed them all
    TStallMeter stalls([&] {
        const TWindowState state{window.Tree.rowCount(), window.Queue.IsBusy()};
        if (listed < 0 && window.Lists(roots))
            listed = clock.elapsed();
        return state;
    });

    const qint64 threadTime = ThreadTimeMs();
    clock.start();
    stalls.Start();
    // Called from the event loop, as a drop's files are opened.
    QTimer::singleShot(0, &form, [&] { form.OpenInputs({folder}); });
    // Page 2's choices are made for every file as well before the stalls are counted.
    RunUntil([&] { return listed >= 0 && !window.Choices.IsPending(); });
    const std::vector<TStall> longest = stalls.Stop();
    const qint64 busy = ThreadTimeMs() - threadTime;
    if (listed < 0) {
        std::fprintf(stderr, "only %d of %d files listed\n", window.Tree.rowCount(), files);
        return 1;
    }
    std::printf("files listed: %d\n", window.Tree.rowCount());
    std::printf("longest stall of the user-interface thread meanwhile: %lld ms\n",
                static_cast<long long>(longest.front().Length));
    std::printf("processor time of the user-interface thread meanwhile: %lld ms\n", static_cast<long long>(busy));
    std::printf("the %zu longest stalls, with what the window showed before and after each:\n", longest.size());
    PrintStalls(longest);

    roots = 1;
    listed = -1;
    stalls.Start();
    QTimer::singleShot(0, &form, [&] { form.OpenInputs({replacement}); });
    RunUntil([&] { return listed >= 0; });
    const std::vector<TStall> replaced = stalls.Stop();
    if (listed < 0)
        return 1;
    std::printf("longest stall while one file replaces them: %lld ms\n", static_cast<long long>(replaced.front().Length));
    PrintStalls(replaced);
    return 0;
}
