#pragma once

#include "SelectionChoices.h"

#include <QObject>

#include <memory>
#include <vector>

class TInputQueue;
class TWorkerMailbox;

// Page 2's choices for the queue's read files, made on a worker: for thousands of
// files that walk takes longer than the window may stall. One is made at a time, from
// the files as they are when it starts; a request while one is made starts another
// once it ends, and only the choices of the latest request come out, so that they are
// always those of the queue as it was last asked for.
class TStreamListUpdate : public QObject
{
    Q_OBJECT

public:
    explicit TStreamListUpdate(const TInputQueue& queue, QObject* parent = nullptr);
    ~TStreamListUpdate() override;

    // The queue's read files changed: their choices are to be made anew.
    void Request();
    // From a Request until Ready has come for it.
    bool IsPending() const { return Wanted || Making; }

signals:
    // The choices (StreamListChoices) of the read files, and how many they are.
    void Ready(const std::vector<TSelectionChoice>& choices, int files);

private:
    struct TMade
    {
        std::vector<TSelectionChoice> Choices;
        int Files = 0;
    };

    void Start();
    void Made(const TMade& made);

    const TInputQueue& Queue;
    const std::shared_ptr<TWorkerMailbox> Mailbox;
    bool Wanted = false; // asked for since the one being made started
    bool Making = false;
};
