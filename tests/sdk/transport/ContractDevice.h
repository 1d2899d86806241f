// A keyboard the transport contract runs against: the in-test fake, or the real software
// keyboard program when it is built.
#pragma once

#include "FakeSimDevice.h"

#include <memory>
#include <string>

namespace corvyn::test {

class ContractDevice {
public:
    virtual ~ContractDevice();
    // Plugs the device into dir; false when it could not be started.
    virtual bool plug(const std::string& dir) = 0;
    virtual void unplug() = 0;
    virtual std::string path() const = 0;
    // A report the device answers, and whether a report read back is that answer.
    virtual Report request() const = 0;
    virtual bool isAnswer(const Report& answer) const = 0;
    // The model code the device is described with.
    virtual std::string model() const { return "T41RGB"; }
    // A path of the same backend at which nothing is attached.
    virtual std::string absentPath() const { return "sim:absent"; }
    // False for a device no test may pull out (a real keyboard).
    virtual bool canUnplug() const { return true; }
    // Why plug() may find nothing to test against on this machine; empty when a failed plug is
    // a fault.
    virtual std::string absentReason() const { return std::string(); }
};

// "fake": FakeSimDevice echoing; "simkbd": the corvyn-simkbd program (nullptr when not built);
// "hidapi": the first supported keyboard attached to this machine that this user may open.
std::unique_ptr<ContractDevice> makeContractDevice(const std::string& kind);

} // namespace corvyn::test
