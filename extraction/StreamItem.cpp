#include "StreamItem.h"

#include "OutputExtension.h"

#include <algorithm>

TItemKind ItemKind(const QString& itemText)
{
    const QString extension = OutputExtension(itemText);
    if (extension == u"Chapters")
        return TItemKind::Chapters;
    if (extension == u"att")
        return TItemKind::Attachment;
    // The table's last row turns an attachment named like "Tags.xml" into "Tags";
    // such an item is still an attachment, not a track the file does not have.
    if (extension == u"Tags" && itemText.startsWith(u"Attachment "))
        return TItemKind::Attachment;
    return TItemKind::Track;
}

bool AnyItemTicked(const TStreamItems& items)
{
    return std::ranges::any_of(items, &TStreamItem::Ticked);
}

bool ChaptersTicked(const TStreamItems& items)
{
    return std::ranges::any_of(items, [](const TStreamItem& item) {
        return item.Ticked && ItemKind(item.Text) == TItemKind::Chapters;
    });
}
