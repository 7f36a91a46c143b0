#include "StreamItem.h"

#include "AttachmentItem.h"
#include "OutputExtension.h"

#include <algorithm>

TItemKind ItemKind(const QString& itemText)
{
    // The table's later rows would turn an attachment named like "Chapters.txt" or
    // "Tags.xml" into something the user did not tick: its form decides first.
    if (ParseAttachmentItem(itemText))
        return TItemKind::Attachment;
    const QString extension = OutputExtension(itemText);
    if (extension == u"Chapters")
        return TItemKind::Chapters;
    if (extension == u"att")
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
