// Store speed on a full-size layer file and macro file: reads must come from the parsed copy,
// writes should cost about one file write.
#include "dravik_sdk.h"

#include "store/StoreDocument.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <list>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Fixture {
    std::string dir, profiles, macros;
    // Layer files of 1 and 100 profiles beside the usual 10, for the write against a bare write.
    std::string oneProfile, hundredProfiles;

    Fixture() {
        const char* base = std::getenv("TMPDIR");
        std::string tmpl = std::string(base && *base ? base : "/tmp") + "/store-bench-XXXXXX";
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (!::mkdtemp(buf.data()))
            std::abort();
        dir = buf.data();
        profiles = dir + "/appProfile_Default.xml";
        macros = dir + "/appMacro.xml";
        oneProfile = dir + "/appProfile_One.xml";
        hundredProfiles = dir + "/appProfile_Hundred.xml";
        write(profiles, profileFile(10));
        write(oneProfile, profileFile(1));
        write(hundredProfiles, profileFile(100));
        write(macros, macroFile());
    }
    ~Fixture() {
        for (const std::string* f : {&profiles, &oneProfile, &hundredProfiles, &macros})
            ::unlink(f->c_str());
        ::rmdir(dir.c_str());
    }

    const std::string& profilesOf(int count) const {
        return count == 1 ? oneProfile : count == 100 ? hundredProfiles : profiles;
    }

    static void write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    // count profiles, each with 132 key items, 24 light items and 5 custom lights of 132 key colours.
    static std::string profileFile(int count) {
        std::string s =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dravikStore version=\"1\" currentProfile=\"1\">\n";
        for (int p = 1; p <= count; ++p) {
            s += "  <profile index=\"" + std::to_string(p) + "\" name=\"Profile" + std::to_string(p) +
                 "\" flag=\"0\">\n";
            for (int k = 0; k < 132; ++k)
                s += "    <key keyCode=\"" + std::to_string(k + 4) + "\" keyName=\"Key" + std::to_string(k) +
                     "\" type=\"2\" p1=\"1\" p2=\"1\">" + std::to_string(k % 7) + "</key>\n";
            for (int h = 0; h < 3; ++h)
                for (int l = 0; l < 8; ++l)
                    s += "    <light hidType=\"" + std::to_string(h) + "\" ledType=\"" + std::to_string(l) +
                         "\" brightness=\"3\" speed=\"3\" topR=\"255\" topG=\"0\" topB=\"0\" bottomR=\"0\" "
                         "bottomG=\"0\" bottomB=\"0\" direction=\"0\" fullColor=\"1\" extra=\"0\" "
                         "reserved=\"0\"/>\n";
            for (int c = 0; c < 5; ++c) {
                s += "    <customLed index=\"" + std::to_string(c) +
                     "\" name=\"Custom\" isUsing=\"UnUsing\" usingFlagIndex=\"-1\">\n";
                for (int k = 0; k < 132; ++k)
                    s += "      <item keyCode=\"" + std::to_string(k + 4) + "\" codeName=\"Key" +
                         std::to_string(k) + "\" indexX=\"" + std::to_string(k / 22) + "\" indexY=\"" +
                         std::to_string(k % 22) +
                         "\" colorR=\"0\" colorG=\"0\" colorB=\"255\" transparentNum=\"128\"/>\n";
                s += "    </customLed>\n";
            }
            s += "  </profile>\n";
        }
        return s + "</dravikStore>\n";
    }

    // 100 macros of 40 events each.
    static std::string macroFile() {
        std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dravikStore version=\"1\">\n";
        for (int m = 1; m <= 100; ++m) {
            s += "  <macro index=\"" + std::to_string(m) + "\" name=\"Macro" + std::to_string(m) + "\">\n";
            for (int e = 0; e < 40; ++e)
                s += "    <event markNum=\"" + std::to_string(e / 2 + 1) +
                     "\" delay=\"25\" type=\"key\" keyCode=\"" + std::to_string(4 + e / 2) +
                     "\" codeName=\"K\" operateExplain=\"" + (e % 2 ? "up" : "down") + "\"/>\n";
            s += "  </macro>\n";
        }
        return s + "</dravikStore>\n";
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_SelectKeyItem(benchmark::State& state) {
    const char* p = fixture().profiles.c_str();
    keyOperateInfo r;
    for (auto _ : state) {
        if (CDravikXML_SelectProFileKeyOperateInfo(p, "7", "120", &r) != 0)
            state.SkipWithError("key item not found");
    }
}
BENCHMARK(BM_SelectKeyItem);

void BM_SelectKeyItemFirstParse(benchmark::State& state) {
    const char* p = fixture().profiles.c_str();
    keyOperateInfo r;
    for (auto _ : state) {
        dravik::StoreDocument::clearCache();
        if (CDravikXML_SelectProFileKeyOperateInfo(p, "7", "120", &r) != 0)
            state.SkipWithError("key item not found");
    }
}
BENCHMARK(BM_SelectKeyItemFirstParse)->Unit(benchmark::kMillisecond);

void BM_DeleteAddKeyItem(benchmark::State& state) {
    const char* p = fixture().profiles.c_str();
    int n = 0;
    for (auto _ : state) {
        std::string value = std::to_string(++n % 10);
        // A write that failed would be timed as a fast one.
        if (CDravikXML_DeleteProFileMacroWithKeyInfoItem(p, "7", "40", "Enter") != 0 ||
            CDravikXML_AddProFileMacroWithKeyInfoItem(p, "7", "40", "Enter", "2", "1", "1", value.c_str()) !=
                0) {
            state.SkipWithError("key item not written");
            break;
        }
    }
}
BENCHMARK(BM_DeleteAddKeyItem)->Unit(benchmark::kMillisecond);

void BM_SelectAllLightItemsOfProfile(benchmark::State& state) {
    const char* p = fixture().profiles.c_str();
    colorInfoData d;
    for (auto _ : state) {
        for (int h = 0; h < 3; ++h)
            for (int l = 0; l < 8; ++l)
                if (!CDravikXML_SelectProfileColorDataInfo(p, "9", h, l, &d))
                    state.SkipWithError("light item not found");
    }
}
BENCHMARK(BM_SelectAllLightItemsOfProfile)->Unit(benchmark::kMicrosecond);

void BM_ListMacros(benchmark::State& state) {
    const char* m = fixture().macros.c_str();
    for (auto _ : state) {
        std::vector<macroNodeInfo> nodes;
        CDravikXML_SelectMacroAllNodes(m, &nodes);
        if (nodes.size() != 100)
            state.SkipWithError("macros missing");
    }
}
BENCHMARK(BM_ListMacros)->Unit(benchmark::kMicrosecond);

void BM_ReadMacroEvents(benchmark::State& state) {
    const char* m = fixture().macros.c_str();
    for (auto _ : state) {
        std::list<keyOrMouseEventInfo> events;
        if (!CDravikXML_SelectAllKeyOrMouseEvent(m, "87", &events) || events.size() != 40)
            state.SkipWithError("events missing");
    }
}
BENCHMARK(BM_ReadMacroEvents)->Unit(benchmark::kMicrosecond);

// One item write (a light item's brightness) on the 10-profile file: load from the cache, change,
// write the whole file atomically. Compare with BM_BareAtomicWrite of the same bytes.
void BM_StoreWrite(benchmark::State& state) {
    const char* p = fixture().profiles.c_str();
    colorInfoData d;
    if (!CDravikXML_SelectProfileColorDataInfo(p, "5", 1, 3, &d)) {
        state.SkipWithError("light item not found");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        d.brightness = 1 + (++n % 4);
        if (CDravikXML_ModifyProFileLightInfoItem(p, "5", 1, 3, d) != 0) {
            state.SkipWithError("light item not written");
            break;
        }
    }
    std::ifstream in(p, std::ios::binary | std::ios::ate);
    state.counters["file_kB"] = double(in.tellg()) / 1024.0;
}
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMillisecond);

bool bareAtomicWrite(const std::string& target, const std::string& folder, const std::string& bytes) {
    const std::string tmp = target + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()) && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    ok = ok && ::rename(tmp.c_str(), target.c_str()) == 0;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return ok;
}

// The floor a store write is held to: the same bytes already in memory written to a temporary
// file beside the target, flushed, renamed over it, and the folder flushed.
void BM_BareAtomicWrite(benchmark::State& state) {
    const std::string target = fixture().dir + "/bare.xml";
    std::string bytes;
    {
        std::ifstream in(fixture().profiles, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        bytes = ss.str();
    }
    for (auto _ : state) {
        if (!bareAtomicWrite(target, fixture().dir, bytes)) {
            state.SkipWithError("bare write failed");
            break;
        }
    }
    ::unlink(target.c_str());
    state.counters["file_kB"] = double(bytes.size()) / 1024.0;
}
BENCHMARK(BM_BareAtomicWrite)->Unit(benchmark::kMillisecond);

// A store write and a bare write of the bytes it left, taken in turns so that both meet the same
// disk and the same load: the time is the store write's, "ratio" its total over the bare writes'
// total (held to 1.2 at most).
template <typename StoreWrite>
void storeVersusBare(benchmark::State& state, const std::string& file, StoreWrite write) {
    const std::string target = fixture().dir + "/bare.xml";
    using Clock = std::chrono::steady_clock;
    double storeSeconds = 0, bareSeconds = 0;
    int n = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!write(++n)) {
            state.SkipWithError("store write failed");
            break;
        }
        const auto stored = Clock::now();
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream ss;
            ss << in.rdbuf();
            bytes = ss.str();
        }
        const auto bareStart = Clock::now();
        if (!bareAtomicWrite(target, fixture().dir, bytes)) {
            state.SkipWithError("bare write failed");
            break;
        }
        const auto bareEnd = Clock::now();
        storeSeconds += std::chrono::duration<double>(stored - start).count();
        bareSeconds += std::chrono::duration<double>(bareEnd - bareStart).count();
        state.SetIterationTime(std::chrono::duration<double>(stored - start).count());
    }
    ::unlink(target.c_str());
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    state.counters["file_kB"] = double(in.tellg()) / 1024.0;
    state.counters["bare_ms"] = bareSeconds * 1000.0 / double(state.iterations());
    state.counters["ratio"] = bareSeconds > 0 ? storeSeconds / bareSeconds : 0;
}

// A light item's brightness in a layer file of state.range(0) profiles (1, 10 or 100).
void BM_StoreWriteVersusBare(benchmark::State& state) {
    const int profiles = int(state.range(0));
    const std::string& file = fixture().profilesOf(profiles);
    const std::string index = std::to_string(profiles < 5 ? profiles : 5);
    colorInfoData d;
    if (!CDravikXML_SelectProfileColorDataInfo(file.c_str(), index.c_str(), 1, 3, &d)) {
        state.SkipWithError("light item not found");
        return;
    }
    storeVersusBare(state, file, [&](int n) {
        d.brightness = 1 + (n % 4);
        return CDravikXML_ModifyProFileLightInfoItem(file.c_str(), index.c_str(), 1, 3, d) == 0;
    });
}
BENCHMARK(BM_StoreWriteVersusBare)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(3.0);

// The page's profile switch: only the file's current profile changes.
void BM_CurrentProfileVersusBare(benchmark::State& state) {
    const std::string& file = fixture().profiles;
    storeVersusBare(state, file, [&](int n) {
        return CDravikXML_ModifyXMLFileProfileIndex(file.c_str(), 1 + n % 10) == 0;
    });
}
BENCHMARK(BM_CurrentProfileVersusBare)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

// A macro renamed in the file of 100 macros.
void BM_MacroWriteVersusBare(benchmark::State& state) {
    const std::string& file = fixture().macros;
    storeVersusBare(state, file, [&](int n) {
        return CDravikXML_ModifyMacroNodeName(file.c_str(), "40", n % 2 ? "Odd" : "Even");
    });
}
BENCHMARK(BM_MacroWriteVersusBare)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

// A painted custom light of 104 lit keys stored into custom light 2 of profile 6 of the 10-profile
// file: as the device page stored it before, one store call per key after clearing the light, and
// as it stores it now, all keys replaced in one call.
std::list<customLightDataInfo> paintedKeys() {
    std::list<customLightDataInfo> keys;
    for (int k = 0; k < 104; ++k) {
        customLightDataInfo item{};
        std::snprintf(item.keyCode, sizeof item.keyCode, "%d", k + 4);
        std::snprintf(item.keyName, sizeof item.keyName, "Key%d", k);
        item.row = k / 22;
        item.column = k % 22;
        item.R = (k * 7) % 256;
        item.G = 255 - k;
        item.B = 40;
        item.transparentNum = 128;
        keys.push_back(item);
    }
    return keys;
}

void BM_CustomLightSaveKeyByKey(benchmark::State& state) {
    const char* p = fixture().profiles.c_str();
    const std::list<customLightDataInfo> keys = paintedKeys();
    for (auto _ : state) {
        bool ok = CDravikXML_ClearProFileCustomLightNode(p, "6", "2");
        for (const customLightDataInfo& item : keys)
            ok = CDravikXML_AddProFileCustomLightDataInfo(p, "6", "2", item) == 0 && ok;
        if (!ok) {
            state.SkipWithError("custom light not written");
            break;
        }
    }
    state.counters["keys"] = double(keys.size());
}
BENCHMARK(BM_CustomLightSaveKeyByKey)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CustomLightSaveAtOnce(benchmark::State& state) {
    const char* p = fixture().profiles.c_str();
    const std::list<customLightDataInfo> keys = paintedKeys();
    for (auto _ : state) {
        if (CDravikXML_ReplaceProFileCustomLightDataInfo(p, "6", "2", &keys) != 0) {
            state.SkipWithError("custom light not written");
            break;
        }
    }
    state.counters["keys"] = double(keys.size());
}
BENCHMARK(BM_CustomLightSaveAtOnce)->Unit(benchmark::kMillisecond);

// A keyboard's new profile as its first showing writes it, in the 10-profile file: the profile made
// anew, three light items, the sync switch, five custom lights and the keys of two of them.
void BM_NewProfileWrites(benchmark::State& state) {
    const char* p = fixture().profiles.c_str();
    const std::list<customLightDataInfo> keys = paintedKeys();
    int writes = 0;
    for (auto _ : state) {
        writes = 0;
        auto step = [&](bool ok) {
            ++writes;
            if (!ok)
                state.SkipWithError("new profile not written");
        };
        step(CDravikXML_DeleteProFileSelectedNode(p, "10") == 0);
        step(CDravikXML_CreateProFileXmlParentNode(p, "10", "Profile10", 0) == 0);
        for (int h = 0; h < 3; ++h)
            step(CDravikXML_AddProFileLightInfoItem(
                     p, "10", colorInfoData{h, 1, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}) == 0);
        step(CDravikXML_ModifyProFileLightSynchronizeStatus(p, "10", 1) == 0);
        for (int c = 0; c < 5; ++c)
            step(CDravikXML_AddProFileCustomLightNode(p, "10", std::to_string(c).c_str(), "Custom", "UnUsing",
                                                      -1) == 0);
        for (const char* c : {"0", "1"})
            step(CDravikXML_ReplaceProFileCustomLightDataInfo(p, "10", c, &keys) == 0);
    }
    state.counters["writes"] = writes;
}
BENCHMARK(BM_NewProfileWrites)->Unit(benchmark::kMillisecond);

// Light items of every mode number written over and over in no order, as a keyboard sending
// noise would have them stored: what pugixml holds for the document at the end, against the file.
// It stays within a few times the file however many writes (pugixml keeps the room of every
// replaced value, so the store reads a document that grew past its bound afresh).
// Resident memory of this process, as the system counts it.
double residentKB() {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

void BM_NoisyLightWrites(benchmark::State& state) {
    const std::string file = fixture().dir + "/noise.xml";
    const char* p = file.c_str();
    ::unlink(p);
    dravik::StoreDocument::clearCache();
    if (CDravikXML_CreateXMLFile(p) != 0 || CDravikXML_CreateProFileXmlParentNode(p, "1", "Noise", 0) != 0) {
        state.SkipWithError("file not made");
        return;
    }
    std::uint32_t seed = 20240611;
    const auto any = [&seed](int below) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % unsigned(below));
    };
    std::size_t most = 0;
    const double residentBefore = residentKB();
    for (auto _ : state) {
        colorInfoData d{};
        d.hidType = any(2);
        d.ledType = any(256);
        d.brightness = any(256) + 1;
        d.speed = any(256) + 1;
        d.direction = any(256);
        const int stored = CDravikXML_IsProFileAlreadyHaveLightInfo(p, "1", d.hidType, d.ledType)
                               ? CDravikXML_ModifyProFileLightInfoItem(p, "1", d.hidType, d.ledType, d)
                               : CDravikXML_AddProFileLightInfoItem(p, "1", d);
        if (stored != 0) {
            state.SkipWithError("light item not written");
            break;
        }
        most = std::max(most, dravik::StoreDocument::allocatedBytes());
    }
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const double fileBytes = double(in.tellg());
    state.counters["file_kB"] = fileBytes / 1024.0;
    state.counters["held_kB"] = double(dravik::StoreDocument::allocatedBytes()) / 1024.0;
    state.counters["most_held_kB"] = double(most) / 1024.0;
    state.counters["resident_growth_kB"] = residentKB() - residentBefore;
    ::unlink(p);
}
BENCHMARK(BM_NoisyLightWrites)->Unit(benchmark::kMillisecond)->Iterations(20000);

} // namespace

BENCHMARK_MAIN();
