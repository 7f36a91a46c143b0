#pragma once

#include <QObject>

class TMatroskaReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void acceptsHeaders_data();
    void acceptsHeaders();
    void needsTheSegmentRightAfterTheHeader_data();
    void needsTheSegmentRightAfterTheHeader();
    void readsTheUsualLayout();
    void readsLevelOneElementsBeforeTheFirstCluster_data();
    void readsLevelOneElementsBeforeTheFirstCluster();
    void readsASegmentOfUnknownSize();
    void usesTheFirstSeekEntryOfEveryHead();
    void stopsTheSeekPassAtAnError();
    void convertsTheDuration_data();
    void convertsTheDuration();
    void readsTrackEntries();
    void derivesCodecTags_data();
    void derivesCodecTags();
    void keepsTheVideoOrAudioReadLast_data();
    void keepsTheVideoOrAudioReadLast();
};
