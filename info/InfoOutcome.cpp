#include "InfoOutcome.h"

#include "MatroskaInfo.h"

#include <QCoreApplication>

TOutcomeWords OutcomeWords(const TMatroskaInfo& info)
{
    // What the JSON form has always said of a file refused without the reader's words;
    // the JSON form's words stay English, the reason follows the language.
    const QString notMatroska = QStringLiteral("Not a Matroska file, or one cut short before its first Cluster");
    switch (info.Outcome) {
    case TInfoOutcome::Read:
        return {QStringLiteral("read"), QString(), QString()};
    case TInfoOutcome::NotOpened:
        return {QStringLiteral("not_opened"), QStringLiteral("Can't open file ") + info.Path, info.ErrorShown};
    case TInfoOutcome::Refused:
        return {QStringLiteral("not_matroska"), info.Error.isEmpty() ? notMatroska : info.Error,
                QCoreApplication::translate("InfoOutcome", "not a Matroska file")};
    case TInfoOutcome::Unsupported:
    case TInfoOutcome::Incomplete:
        return {QStringLiteral("not_matroska"), notMatroska, info.ErrorShown};
    case TInfoOutcome::ReadFailed:
        break;
    }
    return {QStringLiteral("read_failed"), info.Error, info.ErrorShown};
}
