/*
 * Stores the log rows, progress reports and message boxes of a run in the order they arrive, so a
 * test can compare them as plain lists after WaitFinished. Make the recorder before starting the
 * run, or early signals are lost. The connected lambdas hold its address, so it has to exist for
 * as long as the run emits.
 */
#pragma once

#include "RunMessages.h"

#include <QSignalSpy>
#include <QTest>

struct TLogRow
{
    QString Message;
    int Icon = liInformation;

    bool operator==(const TLogRow& other) const = default;
};

using TLogRows = QList<TLogRow>;

namespace QTest
{
// QCOMPARE calls this to print the rows that differ.
template <>
inline char* toString(const TLogRow& row)
{
    return toString(QString("(%1, %2)").arg(row.Message).arg(row.Icon));
}
} // namespace QTest

// Everything a run of page 3 (TWizardRun, TUncatRun) asks the window to show.
class TRunRecorder
{
public:
    template <typename TRun>
    explicit TRunRecorder(TRun& run)
        : Finished(&run, &TRun::RunFinished)
    {
        QObject::connect(&run, &TRun::EventLogged, [this](const QString& message, int icon) {
            Log.append({message, icon});
        });
        QObject::connect(&run, &TRun::ProgressChanged, [this](int position, const QString& label) {
            Progress.append({position, label});
        });
        QObject::connect(&run, &TRun::MessageBoxRequested, [this](const TMessageBox& box) {
            Boxes.append(box);
        });
    }

    // True once the run has finished (at once when it already has).
    bool WaitFinished()
    {
        // QSignalSpy::wait notices only signals that come after the call, hence the look at the
        // list first. The limit is two minutes.
        return !Finished.isEmpty() || Finished.wait(120000);
    }

    // Needed between two runs on one recorder: with the old Finished entry left in, WaitFinished
    // would return before the second run ends.
    void Clear()
    {
        Log.clear();
        Progress.clear();
        Boxes.clear();
        Finished.clear();
    }

    TLogRows Log;
    QList<QPair<int, QString>> Progress;
    QList<TMessageBox> Boxes;
    QSignalSpy Finished;
};
