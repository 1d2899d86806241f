// Build-time tool: generate_udev_rules <model table json> <rules file>
#include "UdevRules.h"

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s MODEL_TABLE.json OUTPUT.rules\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream json;
    json << in.rdbuf();
    dravik::ModelTable table;
    std::string error;
    if (!in || !table.parse(json.str(), &error)) {
        std::fprintf(stderr, "%s: cannot read the model table: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::string tmp = std::string(argv[2]) + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << corvyn::UdevRules::generate(table);
        if (!out.flush()) {
            std::fprintf(stderr, "%s: cannot write\n", tmp.c_str());
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), argv[2]) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
