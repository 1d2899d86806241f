#include "ContractDevice.h"

#include "SimKeyboardRig.h"
#include "dravik_sdk.h"

#include <list>
#include <memory>

namespace corvyn::test {

ContractDevice::~ContractDevice() = default;

namespace {

class FakeContractDevice : public ContractDevice {
public:
    bool plug(const std::string& dir) override {
        device_ = std::make_unique<FakeSimDevice>(dir, "fake1");
        return device_->plug();
    }
    void unplug() override {
        if (device_)
            device_->unplug();
    }
    std::string path() const override { return "sim:fake1"; }
    Report request() const override {
        Report r{};
        r[0] = 1;
        r[1] = 0x5A;
        for (int i = 2; i < 64; ++i)
            r[i] = static_cast<unsigned char>(i * 3);
        return r;
    }
    bool isAnswer(const Report& answer) const override { return answer == request(); }

private:
    std::unique_ptr<FakeSimDevice> device_;
};

// The software keyboard as its own process: plugged by starting it, unplugged by SIGTERM.
class SimkbdContractDevice : public ContractDevice {
public:
    ~SimkbdContractDevice() override { unplug(); }
    bool plug(const std::string& dir) override {
        rig_ = std::make_unique<SimKeyboardRig>(dir);
        return rig_->add("kbd1", "T41RGB");
    }
    void unplug() override { rig_.reset(); }
    std::string path() const override { return "sim:kbd1"; }
    // The heartbeat: report id 0, command 0x00, b5 = 1; answered by the 0x01 status.
    Report request() const override {
        Report r{};
        r[5] = 1;
        return r;
    }
    bool isAnswer(const Report& answer) const override { return answer[1] == 0x01 && answer[5] != 0; }

private:
    std::unique_ptr<SimKeyboardRig> rig_;
};

// A real keyboard through hidapi. It cannot be plugged or pulled by a test: plug() looks for one
// that is attached, described and open to this user, and unplug() leaves it alone.
class HidapiContractDevice : public ContractDevice {
public:
    bool plug(const std::string&) override {
        CDravikHid_Init();
        std::list<std::string> paths;
        CDravikHid_GetHidInfoList(&paths);
        for (const std::string& p : paths) {
            if (p.rfind("sim:", 0) == 0)
                continue;
            hidStu hid;
            firmwareStu fw;
            if (!CDravikHid_GetHidAndFirmwareInfoStu(p.c_str(), &hid, &fw))
                continue;
            const int handle = CDravikHid_OpenPath(p.c_str());
            if (handle <= 0)
                continue; // present, but without the access rights the udev rules give
            CDravikHid_Close(handle);
            path_ = p;
            model_ = hid.hidName;
            return true;
        }
        return false;
    }
    void unplug() override {}
    std::string path() const override { return path_; }
    // The heartbeat, which every keyboard answers with its status.
    Report request() const override {
        Report r{};
        r[5] = 1;
        return r;
    }
    bool isAnswer(const Report& answer) const override { return answer[1] == 0x01 && answer[5] != 0; }
    std::string model() const override { return model_; }
    std::string absentPath() const override { return "/dev/hidraw-corvyn-absent"; }
    bool canUnplug() const override { return false; }
    std::string absentReason() const override {
        return "no supported keyboard attached that this user may open";
    }

private:
    std::string path_;
    std::string model_;
};

} // namespace

std::unique_ptr<ContractDevice> makeContractDevice(const std::string& kind) {
    if (kind == "fake")
        return std::make_unique<FakeContractDevice>();
    if (kind == "hidapi")
        return std::make_unique<HidapiContractDevice>();
    if (kind == "simkbd")
        return std::make_unique<SimkbdContractDevice>();
    return nullptr;
}

} // namespace corvyn::test
