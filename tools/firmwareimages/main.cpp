// Builds the firmware images the program carries for the software keyboard's models: a ".bin"
// image with its identity text where the upgrade check reads it, and a ".ufw" container. Their
// payload is deterministic filler (no real keyboard runs it); their identity and version are what
// the upgrade check and the software keyboard's bootloader look at.
//   corvyn-firmware-images OUTPUT_DIR [RESOURCE_LIST]
// With RESOURCE_LIST (a .qrc path) it also writes the list the build compiles them in from, each image
// named ":/images/UpdateFirmwareFile/<file>" as the upgrade check looks for it.
#include "FirmwareFormat.h"
#include "ModelTable.h"
#include "ResourceList.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fw = dravik::fw;

namespace {

// One step newer than the software keyboard's own firmware ("V1.0.0"), so a check finds these.
constexpr const char* kBinVersion = "V1.0.1";
constexpr const char* kUfwVersion = "V1.1";
constexpr size_t kBinSize = 96 * 1024;
constexpr size_t kUfwPayload = 64 * 1024;

std::vector<uint8_t> filler(size_t size, uint32_t seed) {
    std::vector<uint8_t> out(size);
    uint32_t x = seed;
    for (auto& b : out) {
        x = x * 1664525u + 1013904223u;
        b = static_cast<uint8_t>(x >> 24);
    }
    return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: corvyn-firmware-images OUTPUT_DIR [RESOURCE_LIST]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::string list = argc == 3 ? argv[2] : "";
    if (!list.empty())
        std::remove(list.c_str());
    const dravik::SupportedModel* vd49 = dravik::ModelTable::builtin().find("VD49RGB");
    if (!vd49) {
        std::fprintf(stderr, "corvyn-firmware-images: VD49RGB is not in the model table\n");
        return 1;
    }
    // chip, number, kind, code (the wired product id), model, version: the keyboard's own identity
    // with a newer version.
    std::vector<uint8_t> bin = filler(kBinSize, 0x49);
    fw::setBinIdentity(bin, "CVK32F1,01,keyboard," + dravik::formatHex16(vd49->wired.pid) + ",VD49RGB," +
                                kBinVersion);
    const std::vector<uint8_t> ufw = fw::buildUfw("PL215BTRGB", kUfwVersion, filler(kUfwPayload, 0x215));
    const std::vector<std::pair<std::string, const std::vector<uint8_t>*>> images = {
        {"VD49RGB.bin", &bin}, {"PL215BTRGB.ufw", &ufw}};
    std::vector<ResourceList::Entry> entries;
    namespace fs = std::filesystem;
    std::error_code made;
    fs::create_directories(dir, made);
    const fs::path listDir = list.empty() ? fs::absolute(dir) : fs::absolute(list).parent_path();
    for (const auto& [name, bytes] : images) {
        const fs::path target = fs::absolute(fs::path(dir) / name);
        if (!writeFile(target.string(), *bytes)) {
            std::fprintf(stderr, "corvyn-firmware-images: cannot write %s\n", target.c_str());
            return 1;
        }
        entries.push_back({name, target.lexically_relative(listDir).string()});
    }
    if (!list.empty() && !ResourceList::write(list, "/images/UpdateFirmwareFile", entries)) {
        std::fprintf(stderr, "corvyn-firmware-images: cannot write %s\n", list.c_str());
        return 1;
    }
    return 0;
}
