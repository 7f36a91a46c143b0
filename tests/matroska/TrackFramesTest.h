/*
 * Declares the Qt Test slots for reading track frames; a slot ending in _data supplies the rows
 * for its namesake.
 */
#pragma once

#include <QObject>

class TTrackFramesTest : public QObject
{
    Q_OBJECT

private slots:
    void parsesLacing_data();
    void parsesLacing();
    void refusesDamagedZlib();
    void readWindowServesNearReads();
    void readsThroughCues();
    void readsTracksOfOneSource();
    void walksPastDamagedCues_data();
    void walksPastDamagedCues();
    void survivesChangedBlockBytes_data();
    void survivesChangedBlockBytes();
};
