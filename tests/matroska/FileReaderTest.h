/*
 * Declares a Qt Test class whose private slots run as tests, one fed rows by its `_data` twin.
 */
#pragma once

#include <QObject>

class TFileReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void refusesWhatCannotBeOpened_data();
    void refusesWhatCannotBeOpened();
    void waitsForALeaseHolderToLetGo();
    void readsThroughItsBufferAtFilePositions();
    void countsTheBytesItReads();
    void seeksFromEachOrigin();
    void reachesBeyondFourGigabytes();
};
