// corvyn-store-stress: hostile workloads for the SDK's store and software-keyboard reader, driven
// by tools/stress/hostile-loop.sh. Modes:
//   writer FILE SEED       random store writes on FILE until killed
//   check FILE             0 valid, 1 missing, 2 unparsable; prints the profile count and how many
//                          temporary files are beside FILE before and after the check
//   fuzz DIR COUNT SEED    COUNT damaged, deep, huge and mutated files through every kind of call
//   peers DIR COUNT SEED   COUNT hostile software-keyboard folder entries through enumeration and open
#include "dravik_sdk.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <list>
#include <random>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int temporariesBeside(const std::string& file) {
    const std::string folder = file.substr(0, file.rfind('/'));
    const std::string prefix = file.substr(file.rfind('/') + 1) + ".tmp-";
    int n = 0;
    if (DIR* d = opendir(folder.c_str())) {
        while (const dirent* e = readdir(d))
            if (std::strncmp(e->d_name, prefix.c_str(), prefix.size()) == 0)
                ++n;
        closedir(d);
    }
    return n;
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

int writer(const std::string& file, unsigned seed) {
    std::mt19937 rng(seed);
    if (CDravikXML_CheckStoreFile(file.c_str()) != 0) {
        CDravikXML_CreateXMLFile(file.c_str());
        CDravikXML_CreateProFileXmlParentNode(file.c_str(), "1", "Profile1", 0);
    }
    for (;;) {
        const std::string index = std::to_string(1 + rng() % 10);
        switch (rng() % 6) {
        case 0:
            CDravikXML_CreateProFileXmlParentNode(file.c_str(), index.c_str(), ("P" + index).c_str(), 0);
            break;
        case 1:
            if (index != "1")
                CDravikXML_DeleteProFileSelectedNode(file.c_str(), index.c_str());
            break;
        case 2: {
            colorInfoData light{0, int(rng() % 12), 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
            CDravikXML_AddProFileLightInfoItem(file.c_str(), "1", light);
            break;
        }
        case 3:
            CDravikXML_SetProFileIntoSleepTimeInfo(file.c_str(), "1", int(rng() % 600), int(rng() % 60));
            break;
        case 4:
            CDravikXML_AddProFileMacroWithKeyInfoItem(file.c_str(), "1",
                                                      std::to_string(4 + rng() % 40).c_str(), "K", "2", "1",
                                                      "1", std::string(rng() % 200, 'x').c_str());
            break;
        default:
            CDravikXML_ModifyProfileNodeInfo(file.c_str(), "1", ("Name" + std::to_string(rng())).c_str());
            break;
        }
    }
}

int check(const std::string& file) {
    const int before = temporariesBeside(file);
    const int state = CDravikXML_CheckStoreFile(file.c_str());
    std::list<std::pair<std::string, std::string>> nodes;
    CDravikXML_SelectProFileAllNodes(file.c_str(), &nodes);
    std::printf("state=%d profiles=%zu temporaries_before=%d temporaries_after=%d\n", state, nodes.size(),
                before, temporariesBeside(file));
    return state == 0 ? 0 : state == 1 ? 1 : 2;
}

std::string validStore() {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<dravikStore version=\"1\" currentProfile=\"1\">\n";
    for (int p = 1; p <= 3; ++p) {
        s += "  <profile index=\"" + std::to_string(p) + "\" name=\"Profile" + std::to_string(p) +
             "\" flag=\"0\">\n";
        for (int k = 4; k < 30; ++k)
            s += "    <key keyCode=\"" + std::to_string(k) +
                 "\" keyName=\"K\" type=\"2\" p1=\"1\" p2=\"1\">v</key>\n";
        s += "  </profile>\n";
    }
    return s + "</dravikStore>\n";
}

std::string hostileFile(std::mt19937& rng, const std::string& base, std::string& kind) {
    std::string s = base;
    switch (rng() % 6) {
    case 0: {
        kind = "mutated";
        const int flips = 1 + int(rng() % 20);
        for (int i = 0; i < flips; ++i)
            s[rng() % s.size()] = char(rng() % 256);
        return s;
    }
    case 1:
        kind = "truncated";
        return s.substr(0, rng() % s.size());
    case 2: {
        kind = "deep";
        const std::size_t depth = 1000 + rng() % 300000;
        std::string open, close;
        open.reserve(depth * 3);
        close.reserve(depth * 4);
        for (std::size_t i = 0; i < depth; ++i) {
            open += "<n>";
            close += "</n>";
        }
        const std::size_t at = s.find(">v<") + 1;
        return s.substr(0, at) + open + close + s.substr(at);
    }
    case 3:
        kind = "huge";
        return s.substr(0, s.size() - 15) + "<!--" + std::string((8u << 20) + rng() % (40u << 20), 'x') +
               "-->" + "</dravikStore>\n";
    case 4: {
        kind = "many items";
        std::string items;
        const int n = 10000 + int(rng() % 200000);
        for (int i = 0; i < n; ++i)
            items += "<key keyCode=\"9\" keyName=\"K\" type=\"2\" p1=\"1\" p2=\"1\">v</key>";
        const std::size_t at = s.find("</profile>");
        return s.substr(0, at) + items + s.substr(at);
    }
    default:
        kind = "random bytes";
        s.assign(rng() % 4096, '\0');
        for (char& c : s)
            c = char(rng() % 256);
        return s;
    }
}

int fuzz(const std::string& dir, int count, unsigned seed) {
    std::mt19937 rng(seed);
    const std::string base = validStore();
    const std::string file = dir + "/fuzz.xml";
    const long startKb = residentKb();
    double slowest = 0;
    std::string slowestKind;
    int valid = 0, refused = 0, writesRefused = 0;
    for (int i = 0; i < count; ++i) {
        std::string kind;
        writeBytes(file, hostileFile(rng, base, kind));
        const auto start = Clock::now();
        const int state = CDravikXML_CheckStoreFile(file.c_str());
        (state == 0 ? valid : refused)++;
        std::list<std::pair<std::string, std::string>> nodes;
        CDravikXML_SelectProFileAllNodes(file.c_str(), &nodes);
        keyOperateInfo key{};
        CDravikXML_SelectProFileKeyOperateInfo(file.c_str(), "1", "4", &key);
        if (CDravikXML_SetProFileIntoSleepTimeInfo(file.c_str(), "1", 30, 5) != 0)
            ++writesRefused;
        std::list<customLightDataInfo> items;
        CDravikXML_XmlCustomLightInfoSelectAll(file.c_str(), "0", &items);
        CDravikXML_ProFileImport((dir + "/target.xml").c_str(), file.c_str(), "1");
        const double took = secondsSince(start);
        if (took > slowest) {
            slowest = took;
            slowestKind = kind;
        }
    }
    std::printf("files=%d valid=%d refused=%d writes_refused=%d slowest_s=%.3f (%s) rss_start_kb=%ld "
                "rss_end_kb=%ld\n",
                count, valid, refused, writesRefused, slowest, slowestKind.c_str(), startKb, residentKb());
    return 0;
}

int listenOn(const std::string& path, bool fillQueue) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET, 0);
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 0) != 0)
        return fd;
    while (fillQueue) {
        const int c = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK, 0);
        if (connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            close(c);
            break;
        }
    }
    return fd;
}

int peers(const std::string& dir, int count, unsigned seed) {
    std::mt19937 rng(seed);
    setenv("CORVYN_SIM_DIR", dir.c_str(), 1);
    const std::string good = "{\"vendor_id\":14940,\"product_id\":260,\"interface_number\":1,"
                             "\"identity\":\"CHIPX,N01,KB,C7,T41RGB,V1.02\"}";
    const long startKb = residentKb();
    double slowestList = 0, slowestOpen = 0;
    int opened = 0;
    for (int i = 0; i < count; ++i) {
        const std::string name = "h" + std::to_string(i);
        const std::string json = dir + "/" + name + ".json";
        const std::string sock = dir + "/" + name + ".sock";
        int listener = -1;
        switch (rng() % 6) {
        case 0:
            mkfifo(json.c_str(), 0600);
            break;
        case 1:
            symlink("/dev/zero", json.c_str());
            break;
        case 2: {
            std::string junk(rng() % 2048, '\0');
            for (char& c : junk)
                c = char(rng() % 256);
            writeBytes(json, junk);
            break;
        }
        case 3:
            writeBytes(json, good + std::string(rng() % (1u << 20), ' '));
            break;
        case 4:
            listener = listenOn(sock, true); // never accepts, queue full
            writeBytes(json, good);
            break;
        default:
            listener = listenOn(sock, false); // listens, never answers
            writeBytes(json, good);
            break;
        }
        auto start = Clock::now();
        std::list<std::string> paths;
        CDravikHid_GetHidInfoList(&paths);
        slowestList = std::max(slowestList, secondsSince(start));
        start = Clock::now();
        const int handle = CDravikHid_OpenPath(("sim:" + name).c_str());
        slowestOpen = std::max(slowestOpen, secondsSince(start));
        if (handle > 0) {
            ++opened;
            CDravikHid_Close(handle);
        }
        if (listener >= 0)
            close(listener);
        unlink(json.c_str());
        unlink(sock.c_str());
        rmdir(json.c_str());
    }
    std::printf(
        "peers=%d opened=%d slowest_list_s=%.3f slowest_open_s=%.3f rss_start_kb=%ld rss_end_kb=%ld\n", count,
        opened, slowestList, slowestOpen, startKb, residentKb());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "writer" && argc == 4)
        return writer(argv[2], unsigned(std::strtoul(argv[3], nullptr, 10)));
    if (mode == "check" && argc == 3)
        return check(argv[2]);
    if (mode == "fuzz" && argc == 5)
        return fuzz(argv[2], std::atoi(argv[3]), unsigned(std::strtoul(argv[4], nullptr, 10)));
    if (mode == "peers" && argc == 5)
        return peers(argv[2], std::atoi(argv[3]), unsigned(std::strtoul(argv[4], nullptr, 10)));
    std::fprintf(stderr,
                 "usage: %s writer FILE SEED | check FILE | fuzz DIR COUNT SEED | peers DIR COUNT SEED\n",
                 argv[0]);
    return 64;
}
