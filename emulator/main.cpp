// corvyn-simkbd: plugs one software keyboard and runs until SIGTERM or SIGINT.
#include "SimFolder.h"
#include "SimProgram.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: corvyn-simkbd --model MODEL [--dir D] [--name N] [--receiver] [--keyboard-absent]\n"
                 "                     [--serial TEXT] [--state FILE] [--trace FILE] [--fw-version TEXT]\n"
                 "                     [--unplugged] [--control COMMAND]...\n"
                 "Plugs one simulated keyboard as D/N.sock + D/N.json, with a control socket D/N.ctl\n"
                 "(one command a line; send \"help\" for the list). D defaults to $CORVYN_SIM_DIR,\n"
                 "$XDG_RUNTIME_DIR/corvyn-sim or /tmp/corvyn-sim-<uid>; N to the model code.\n");
}

} // namespace

int main(int argc, char** argv) {
    simkbd::ProgramOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "corvyn-simkbd: %s needs a value\n", a.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            usage(stdout);
            return 0;
        } else if (a == "--model") {
            if (!value(o.config.model))
                return 2;
        } else if (a == "--dir") {
            if (!value(o.dir))
                return 2;
        } else if (a == "--name") {
            if (!value(o.name))
                return 2;
        } else if (a == "--receiver") {
            o.config.receiver = true;
        } else if (a == "--keyboard-absent") {
            o.keyboardAbsent = true;
        } else if (a == "--serial") {
            if (!value(v))
                return 2;
            o.config.serial = v;
        } else if (a == "--state") {
            if (!value(o.config.statePath))
                return 2;
        } else if (a == "--trace") {
            if (!value(o.tracePath))
                return 2;
        } else if (a == "--fw-version") {
            if (!value(o.config.firmwareVersion))
                return 2;
            if (o.config.firmwareVersion.find(',') != std::string::npos) {
                std::fprintf(stderr, "corvyn-simkbd: --fw-version must not hold a comma\n");
                return 2;
            }
        } else if (a == "--unplugged") {
            o.startPlugged = false;
        } else if (a == "--control") {
            if (!value(v))
                return 2;
            o.controls.push_back(v);
        } else {
            std::fprintf(stderr, "corvyn-simkbd: unknown option %s\n", a.c_str());
            usage(stderr);
            return 2;
        }
    }
    if (o.config.model.empty()) {
        usage(stderr);
        return 2;
    }
    if (o.dir.empty())
        o.dir = dravik::SimFolder::resolve();
    if (o.name.empty())
        o.name = o.config.model;
    if (!dravik::SimFolder::isValidName(o.name)) {
        std::fprintf(stderr, "corvyn-simkbd: a name is 1-64 printable ASCII characters without '/' or a "
                             "leading '.'\n");
        return 2;
    }
    simkbd::SimProgram program(std::move(o));
    return program.run();
}
