// The reports of one kind an onboard download has handed to the keyboard and not yet seen answered,
// and the answers matched to them. The keyboard answers each report once, but its answers need not
// say which report they answer (the layout leaves their bytes free); a keyboard that echoes the
// report's bytes 2 and 4 (layer or slot, and packet) is recognised by its answers, and from then
// on an answer counts only for a report of that name still awaited. An answer that names nothing
// counts for the oldest report awaited, and none counts when nothing is awaited. What is learnt of
// the keyboard holds for one download; what is awaited, for one attempt.
#pragma once

#include <QList>
#include <QSet>

class OnboardAnswers {
public:
    // A new download: the keyboard's way of answering is learnt again.
    void newDownload();
    // A new attempt: nothing of an earlier attempt is awaited any more.
    void newAttempt();
    // One report (a resend too) handed to the keyboard: byte 2 and byte 4.
    void sent(int select, int packet);
    // An answer with bytes 2 and 4 as the keyboard sent them (-1 when not known). True when it
    // counted for a report awaited; an answer of a report no longer awaited counts for nothing.
    bool take(int select, int packet);
    // The keyboard's answers have shown that they name the report they answer.
    bool named() const { return m_named; }
    // Reports handed over and not yet answered.
    int awaited() const { return m_awaited.size(); }

private:
    static int nameOf(int select, int packet) { return (select & 0xFF) << 8 | (packet & 0xFF); }

    QList<int> m_awaited; // names, oldest first; a resend is awaited beside its first copy
    QSet<int> m_sentInDownload;
    int m_firstNameSeen = -1;
    bool m_named = false;
};
