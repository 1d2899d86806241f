#pragma once

#include <QString>
#include <QWidget>

struct hidStu;
class QFrame;

// The bottom layer of the keyboard view: the model's picture ("Keyboard_<model>.png" beside the
// program), stretched over the key area less its 10-pixel margin, exactly under the key buttons.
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

    // Where a model's picture is looked for, for a program in appDir.
    static QString picturePath(const QString& appDir, const QString& model);

private:
    QFrame* frame = nullptr;
    QString imageModel;
    QString imagePath;
};
