#include "DComputerSideActions.h"

#include <atomic>

namespace {
std::atomic<DComputerSideActions*> g_actions{nullptr};
}

DComputerSideActions::~DComputerSideActions() = default;

void DComputerSideActions::install(DComputerSideActions* actions) {
    g_actions.store(actions);
}

DComputerSideActions* DComputerSideActions::installed() {
    return g_actions.load();
}
