/*
 * Paints a header strip by hand instead of composing it from child widgets, and stacks it above a
 * layout for the page's own content. The picture is rendered once at construction, while gradient
 * and texts are drawn from the current palette and font on each paint.
 */
#include "HeaderPanel.h"

#include "Picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace
{

constexpr int KHeight = 70;
constexpr int KCaptionPixels = 19;
constexpr int KMargin = 12;
constexpr int KPictureSize = 48;

} // namespace

THeaderPanel::THeaderPanel(const QString& caption, const QString& comment, const QString& picture, QWidget* parent)
    : QWidget(parent), CaptionText(caption), CommentText(comment), Picture(DrawPicture(picture, KPictureSize))
{
    setFixedHeight(KHeight);
    setAccessibleName(caption);
    setAccessibleDescription(comment);
}

void THeaderPanel::SetComment(const QString& comment)
{
    CommentText = comment;
    // Painted text is invisible to a screen reader, so the description has to change along with
    // it.
    setAccessibleDescription(comment);
    update();
}

void THeaderPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, palette().color(QPalette::Highlight));
    gradient.setColorAt(1, palette().color(QPalette::Window));
    painter.fillRect(rect(), gradient);

    const int pictureLeft = width() - KMargin - Picture.width();
    painter.drawPixmap(pictureLeft, (height() - Picture.height()) / 2, Picture);

    // The caption stands on the dark top of the gradient, the comment on its light end.
    QFont captionFont = font();
    captionFont.setBold(true);
    captionFont.setPixelSize(KCaptionPixels);
    // Caption and comment share this rectangle, one aligned to its top and one to its bottom. At a
    // width of 500 with a 48-pixel picture, pictureLeft is 440 and the text runs from 12 to 428,
    // which leaves 12 pixels free.
    const QRect textArea(KMargin, 6, pictureLeft - 2 * KMargin, height() - 12);
    painter.setFont(captionFont);
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, CaptionText);

    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, CommentText);
}

QVBoxLayout* AddHeaderAndWorkArea(QWidget* owner, const QString& caption, const QString& comment,
                                  const QString& picture, int bottomMargin)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, bottomMargin);
    layout->addWidget(new THeaderPanel(caption, comment, picture, owner));
    // Made without a parent: addLayout below hands it to the outer layout.
    auto* work = new QVBoxLayout;
    work->setContentsMargins(6, 0, 6, 0);
    layout->addLayout(work, 1);
    return work;
}
