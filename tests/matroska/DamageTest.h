/*
 * Declares two Qt Test cases, each run once per row of its `_data` slot.
 */
#pragma once

#include <QObject>

class TDamageTest : public QObject
{
    Q_OBJECT

private slots:
    void survivesPrefixes_data();
    void survivesPrefixes();
    void survivesChangedHeaderBytes_data();
    void survivesChangedHeaderBytes();
};
