#include "HidConnection.h"

namespace dravik {

HidConnection::~HidConnection() = default;

} // namespace dravik
