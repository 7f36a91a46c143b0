/*
 * Declares Qt Test slots; each `_data` slot supplies the rows its namesake runs over.
 */
#pragma once

#include <QObject>

class TCuesTest : public QObject
{
    Q_OBJECT

private slots:
    void readsCueTracks_data();
    void readsCueTracks();
    void agreesWithMkvextractOnTheMedia_data();
    void agreesWithMkvextractOnTheMedia();
};
