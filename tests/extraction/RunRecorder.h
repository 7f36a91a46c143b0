#pragma once

#include "ExtractionRun.h"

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
template <>
inline char* toString(const TLogRow& row)
{
    return toString(QString("(%1, %2)").arg(row.Message).arg(row.Icon));
}
} // namespace QTest

// Everything a run asks the window to show.
class TRunRecorder
{
public:
    explicit TRunRecorder(TExtractionRun& run)
        : Finished(&run, &TExtractionRun::RunFinished)
    {
        QObject::connect(&run, &TExtractionRun::EventLogged, [this](const QString& message, int icon) {
            Log.append({message, icon});
        });
        QObject::connect(&run, &TExtractionRun::ProgressChanged, [this](int position, const QString& label) {
            Progress.append({position, label});
        });
        QObject::connect(&run, &TExtractionRun::MessageBoxRequested, [this](const TMessageBox& box) {
            Boxes.append(box);
        });
    }

    // True once the run has finished (at once when it already has).
    bool WaitFinished()
    {
        return !Finished.isEmpty() || Finished.wait(120000);
    }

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
