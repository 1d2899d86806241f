#include "AudioGatherer.h"

AudioGatherer::AudioGatherer(int bytes) : blockBytes(bytes) {
    recent.reserve(2 * kAnalysisBytes);
}

bool AudioGatherer::add(const char* data, int size, QByteArray& block) {
    // The newest audio: kept between kAnalysisBytes and twice that, so a move is rare.
    if (size >= kAnalysisBytes) {
        recent = QByteArray(data + size - kAnalysisBytes, kAnalysisBytes);
        recent.reserve(2 * kAnalysisBytes);
    } else {
        if (recent.size() + size > 2 * kAnalysisBytes)
            recent.remove(0, recent.size() - (kAnalysisBytes - size));
        recent.append(data, size);
    }
    bool due = false;
    for (partial += size; partial >= blockBytes; partial -= blockBytes) {
        gathered += blockBytes;
        if (gathered <= kAnalysisBytes)
            continue;
        if (counter == 0) {
            gathered = 0;
            due = true;
        }
        counter = (counter + 1) % kAnalyseEvery;
    }
    if (due)
        block = recent.right(kAnalysisBytes);
    return due;
}

int AudioGatherer::bytesToNextAnalysis() const {
    // The count of add() run ahead, block by block.
    int g = gathered;
    int c = counter;
    for (int blocks = 1;; ++blocks) {
        g += blockBytes;
        if (g <= kAnalysisBytes)
            continue;
        if (c == 0)
            return blocks * blockBytes - partial;
        c = (c + 1) % kAnalyseEvery;
    }
}

void AudioGatherer::clear() {
    gathered = 0;
    partial = 0;
    recent.resize(0);
}
