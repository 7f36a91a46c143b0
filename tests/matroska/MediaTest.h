/*
 * Declares a Qt Test class whose comparison with mkvmerge takes its rows from the matching _data
 * slot.
 */
#pragma once

#include <QObject>

class TMediaTest : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithMkvmerge_data();
    void agreesWithMkvmerge();
    void fillsTheEndsOfMuxedChapters();
};
