/*
 * Declares the Qt Test class for the reader's limits. Its private slots run as tests; a slot
 * ending in `_data` supplies the rows for the slot sharing its name, so both must be renamed
 * together.
 */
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
    void capsRecordsPerList_data();
    void capsRecordsPerList();
    void boundsTheModelMemory();
    void boundsTheElementHeaders_data();
    void boundsTheElementHeaders();
    void passesOverLargeValues();
    void endsALevelAtAnElementThatIsNotValid_data();
    void endsALevelAtAnElementThatIsNotValid();
};
