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
};

// "fake": FakeSimDevice echoing; "simkbd": the corvyn-simkbd program (nullptr when not built).
std::unique_ptr<ContractDevice> makeContractDevice(const std::string& kind);

} // namespace corvyn::test
