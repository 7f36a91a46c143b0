#pragma once

#include <QObject>

class TLimitsTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsOnlyRecordsReadToTheirEnd_data();
    void keepsOnlyRecordsReadToTheirEnd();
    void raisesValueErrorsBeforeTheCluster_data();
    void raisesValueErrorsBeforeTheCluster();
    void boundsTheNesting_data();
    void boundsTheNesting();
};
