#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// A looping GIF animation from frames of one size, for the pictures Qt plays with QMovie (Qt reads
// GIF but cannot write it). The frames are drawn opaque; each is mapped to a palette of at most
// 128 colours (the colours of the first frames, nearest colour beyond that). The image data is
// stored uncompressed: eight-bit codes with a clear code often enough that the code width never
// grows, which every GIF reader decodes.
class GifWriter {
public:
    static QByteArray encode(const QList<QImage>& frames, int delayMs);
};
