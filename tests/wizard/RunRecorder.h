#pragma once

#include "LogRow.h"
#include "RunMessages.h"

#include <QSignalSpy>
#include <QTest>

// Everything a run of page 3 (TWizardRun, TUncatRun) asks the window to show.
class TRunRecorder
{
public:
    template <typename TRun>
    explicit TRunRecorder(TRun& run)
        : Finished(&run, &TRun::RunFinished)
    {
        QObject::connect(&run, &TRun::EventLogged, [this](const QString& message, TLogIcon icon) {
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
