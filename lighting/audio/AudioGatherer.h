// Gathers the captured audio on the capture's thread and says when the music mode analyses: once
// the audio gathered since the last analysis is over 16,384 bytes, every tenth 10 ms block counted
// from then on (one analysis every 19 blocks, 190 ms), and hands the newest 16,384 bytes (93 ms)
// of it, so the bars show what plays now. Whoever shows the bars is woken only at that cadence.
#pragma once

#include <QByteArray>

class AudioGatherer {
public:
    static constexpr int kAnalysisBytes = 16384;
    static constexpr int kAnalyseEvery = 10;

    explicit AudioGatherer(int blockBytes);

    // Gathers `size` bytes, block by block as they complete; true when an analysis fell due,
    // with `block` the newest kAnalysisBytes at the last one due (only after a stall can two fall
    // due in one call: the older one is passed over).
    bool add(const char* data, int size, QByteArray& block);
    // A new capture gathers from nothing; the cadence's count goes on.
    void clear();

private:
    bool addBlock(const char* data, QByteArray& block);

    int blockBytes;
    QByteArray gathered;
    QByteArray partial;
    int counter = 0;
};
