#pragma once

#include <QPixmap>
#include <QWidget>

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString CaptionText;
    QString CommentText;
    QPixmap Picture;
};
