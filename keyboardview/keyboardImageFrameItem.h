#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

struct hidStu;
class QFrame;
class QPainter;

// The bottom layer of the keyboard view: the model's picture ("Keyboard_<model>.png" beside the
// program), stretched over the key area less its 10-pixel margin (the picture frame), exactly under
// the key buttons, on the view's background. The layer is opaque: it paints its whole area from one
// picture scaled once per size, so nothing under it is painted again when the keys above change.
class keyboardImageFrameItem : public QWidget {
    Q_OBJECT

public:
    explicit keyboardImageFrameItem(QWidget* parent = nullptr);

    // Only the record's model field (hidName) is read. A missing picture leaves the layer blank.
    void setImage(hidStu info);
    void setImageModel(const QString& model);
    QString getImageModel() const { return imageModel; }
    // The picture file in use (may not exist).
    QString getImagePath() const { return imagePath; }
    QFrame* pictureFrame() const { return frame; }
    // What shows around the picture and through its transparent parts.
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return background; }

    // Paints `area` of this layer (its own coordinates) as the layer shows it.
    void paintPicture(QPainter& painter, const QRect& area);
    // The whole layer as it shows, made again only when its size, frame, picture or background
    // changed (its cache key tells).
    const QPixmap& layerPixmap();

    // Where a model's picture is looked for, for a program in appDir.
    static QString picturePath(const QString& appDir, const QString& model);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFrame* frame = nullptr;
    QString imageModel;
    QString imagePath;
    QPixmap picture;
    QColor background;
    // The layer as painted: background and scaled picture, for the size and frame it was made for.
    QPixmap scaled;
    QRect scaledFrame;
};
