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
    void readsTheEbmlHeader();
    void refusesMalformedHeaders_data();
    void refusesMalformedHeaders();
};
