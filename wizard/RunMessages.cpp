#include "RunMessages.h"

TRunEndTexts RunEndTexts(TRunEnd end)
{
    const QString again = QStringLiteral("The event log says what was written. Back to extract more, Finish to quit.");
    switch (end) {
    case TRunEnd::Complete:
        return {QStringLiteral("Process Complete"), again, QStringLiteral("Complete")};
    case TRunEnd::CompleteWithWarnings:
        return {QStringLiteral("Process Complete with Warnings"),
                QStringLiteral("The event log says what went wrong. Back to extract more, Finish to quit."),
                QStringLiteral("Complete with warnings")};
    case TRunEnd::Failed:
        return {QStringLiteral("Process Failed"),
                QStringLiteral("The event log says why. Back to change settings, Finish to quit."),
                QStringLiteral("Failed")};
    case TRunEnd::Aborted:
        break;
    }
    return {QStringLiteral("Process Aborted"),
            QStringLiteral("Nothing of the files at work was kept. Back to change settings, Finish to quit."),
            QStringLiteral("Aborted")};
}
