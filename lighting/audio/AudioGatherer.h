// Gathers the captured audio on the capture's thread and says when the music mode analyses: once
// the audio gathered since the last analysis is over 16,384 bytes, every tenth 10 ms block counted
// from then on (one analysis every 19 blocks, 190 ms), and hands the newest 16,384 bytes (93 ms)
// received by then, so the bars show what plays now. Whoever shows the bars is woken only at that
// cadence.
#pragma once

#include <QByteArray>

class AudioGatherer {
public:
    static constexpr int kAnalysisBytes = 16384;
    static constexpr int kAnalyseEvery = 10;

    explicit AudioGatherer(int blockBytes);

    // Gathers `size` bytes; true when an analysis fell due on one of the blocks they complete, with
    // `block` the newest kAnalysisBytes received, up to the last of these bytes (the server may
    // hand over several blocks at once: the analysis reads all of them). Two analyses due in one
    // call (only after a stall) are one.
    bool add(const char* data, int size, QByteArray& block);
    // A new capture gathers from nothing; the cadence's count goes on.
    void clear();
    // How many bytes still have to come until the next analysis falls due.
    int bytesToNextAnalysis() const;

private:
    int blockBytes;
    int gathered = 0; // bytes since the last analysis, in whole blocks
    int partial = 0;  // bytes of the block under way
    int counter = 0;
    QByteArray recent; // the newest audio, at least kAnalysisBytes once that much came
};
