#include "OnboardAnswers.h"

void OnboardAnswers::newDownload() {
    newAttempt();
    m_sentInDownload.clear();
    m_firstNameSeen = -1;
    m_named = false;
}

void OnboardAnswers::newAttempt() {
    m_awaited.clear();
}

void OnboardAnswers::sent(int select, int packet) {
    const int name = nameOf(select, packet);
    m_awaited.append(name);
    m_sentInDownload.insert(name);
}

bool OnboardAnswers::take(int select, int packet) {
    const bool known = select >= 0 && packet >= 0;
    const int name = known ? nameOf(select, packet) : -1;
    // Answers that name two different reports of this download are echoes: a keyboard that fills
    // the bytes with a constant (zeros, most likely) never names two, and one with noise there
    // hardly ever names even one.
    if (known && !m_named && m_sentInDownload.contains(name)) {
        if (m_firstNameSeen < 0)
            m_firstNameSeen = name;
        else if (m_firstNameSeen != name)
            m_named = true;
    }
    if (m_named) {
        // A late answer of an earlier attempt, or a second answer to a report already answered,
        // names a report not awaited now.
        const int at = m_awaited.indexOf(name);
        if (at < 0)
            return false;
        m_awaited.removeAt(at);
        return true;
    }
    if (m_awaited.isEmpty())
        return false;
    m_awaited.removeFirst();
    return true;
}
