// Call-recording stand-ins for the lighting page, the light engine and the key-assignment page.
// They are linked into the routing test in place of the real ones (same headers, other bodies),
// and write every call the device page makes on them, in order, into one shared log.
#pragma once

#include <QString>
#include <QStringList>

namespace routing {

// Every call, as "object.method(arguments)", across the three stand-ins.
QStringList& calls();
void clearCalls();
// The calls whose text starts with prefix, in order.
QStringList callsStartingWith(const QString& prefix);

// What the lighting page's currentCustomLightIndex() answers.
void setCurrentCustomLightIndex(int index);

} // namespace routing
