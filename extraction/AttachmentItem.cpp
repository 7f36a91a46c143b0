#include "AttachmentItem.h"

#include "PathText.h"

#include <QRegularExpression>

std::optional<TAttachmentItem> ParseAttachmentItem(const QString& itemText)
{
    // The name is greedy: only the last "  (digits)" at the very end is the FileUID,
    // so names holding "  (" or ": " keep all of it.
    static const QRegularExpression form(QStringLiteral(R"(^Attachment (\d{1,9}) : (.*)  \(\d+\)$)"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = form.match(itemText);
    if (!match.hasMatch())
        return std::nullopt;
    return TAttachmentItem{match.captured(1).toInt(), match.captured(2)};
}

QString AttachmentOutputName(const TAttachmentItem& item)
{
    // The operating system would end the name at a NUL anyway.
    const QString name = FileNamePart(item.FileName.left(item.FileName.indexOf(QChar(0))));
    if (name.isEmpty() || name == u"." || name == u"..")
        return QStringLiteral("Attachment_%1").arg(item.Number);
    return name;
}
