#pragma once

#include <QPixmap>
#include <QWidget>

class QVBoxLayout;

// The 70-pixel header of a wizard page or of the settings window: a vertical gradient
// from the highlight colour to the window colour, a bold caption, a comment line and
// a picture on the right.
class THeaderPanel : public QWidget
{
    Q_OBJECT

public:
    THeaderPanel(const QString& caption, const QString& comment, const QString& picture, QWidget* parent);

    const QString& Caption() const { return CaptionText; }
    const QString& Comment() const { return CommentText; }
    void SetComment(const QString& comment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString CaptionText;
    QString CommentText;
    QPixmap Picture;
};

// Lays out a page or window: its header panel across the top, then the returned
// layout, which holds the working area.
QVBoxLayout* AddHeaderAndWorkArea(QWidget* owner, const QString& caption, const QString& comment,
                                  const QString& picture, int bottomMargin = 0);
