/*
 * Declares the reader's tests as private slots, which QTest finds through the meta-object and runs
 * by itself. A slot whose name ends in _data is not a test: QTest calls it before the slot of the
 * same name without that ending, to fill its table of rows.
 */
#pragma once

#include <QObject>

class TMatroskaReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void acceptsHeaders_data();
    void acceptsHeaders();
    void keepsValuesThatLookLikePlaceholders();
    void needsTheSegmentAfterTheHeader_data();
    void needsTheSegmentAfterTheHeader();
    void readsPastGlobalElements_data();
    void readsPastGlobalElements();
    void readsTheUsualLayout();
    void readsLevelOneElements_data();
    void readsLevelOneElements();
    void readsASegmentOfUnknownSize();
    void usesTheFirstSeekEntryOfEveryHead();
    void stopsTheSeekPassAtAnError();
    void convertsTheDuration_data();
    void convertsTheDuration();
    void readsTrackEntries();
    void readsUidsInAllBits();
    void namesMissingTrackElements_data();
    void namesMissingTrackElements();
    void derivesCodecTags_data();
    void derivesCodecTags();
    void keepsTheVideoOrAudioReadLast_data();
    void keepsTheVideoOrAudioReadLast();
};
