/*
 * Declares the test slots for the EBML layer. Qt Test runs the private slots in the order
 * declared, and one named with `_data` fills the table for its namesake.
 */
#pragma once

#include <QObject>

class TEbmlLayerTest : public QObject
{
    Q_OBJECT

private slots:
    void readsIds_data();
    void readsIds();
    void readsSizes_data();
    void readsSizes();
    void readsValues_data();
    void readsValues();
    void skipsByItsSize();
    void knowsWhetherInsideItsParent();
    void readsChildrenWithinTheirParent_data();
    void readsChildrenWithinTheirParent();
    void endsAnUnknownSizeAtTheEndOfTheFile();
    void readsTheEbmlHeader();
    void refusesMalformedHeaders_data();
    void refusesMalformedHeaders();
};
