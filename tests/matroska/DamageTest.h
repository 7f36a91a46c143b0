#pragma once

#include <QObject>

class TDamageTest : public QObject
{
    Q_OBJECT

private slots:
    void survivesEveryPrefix_data();
    void survivesEveryPrefix();
    void survivesChangedHeaderBytes_data();
    void survivesChangedHeaderBytes();
};
