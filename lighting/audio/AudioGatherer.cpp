#include "AudioGatherer.h"

AudioGatherer::AudioGatherer(int bytes) : blockBytes(bytes) {
    // The most that waits for an analysis: 19 blocks, then it is emptied.
    gathered.reserve(kAnalysisBytes + kAnalyseEvery * blockBytes);
    partial.reserve(blockBytes);
}

bool AudioGatherer::add(const char* data, int size, QByteArray& block) {
    bool due = false;
    if (!partial.isEmpty()) {
        const int take = qMin(size, blockBytes - partial.size());
        partial.append(data, take);
        data += take;
        size -= take;
        if (partial.size() < blockBytes)
            return false;
        due = addBlock(partial.constData(), block);
        partial.resize(0);
    }
    for (; size >= blockBytes; data += blockBytes, size -= blockBytes)
        due = addBlock(data, block) || due;
    if (size > 0)
        partial.append(data, size);
    return due;
}

bool AudioGatherer::addBlock(const char* data, QByteArray& block) {
    gathered.append(data, blockBytes);
    if (gathered.size() <= kAnalysisBytes)
        return false;
    bool due = false;
    if (counter == 0) {
        block = gathered.right(kAnalysisBytes);
        // Emptied, keeping its storage (it was reserved).
        gathered.resize(0);
        due = true;
    }
    counter = (counter + 1) % kAnalyseEvery;
    return due;
}

void AudioGatherer::clear() {
    gathered.resize(0);
    partial.resize(0);
}
