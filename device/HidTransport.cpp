#include "HidTransport.h"

HidTransport::~HidTransport() = default;
