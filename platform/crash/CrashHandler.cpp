#include "CrashHandler.h"

#include "CrashClock.h"
#include "SignalSafeWriter.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr std::size_t kMaxNoticeArgs = 15;
constexpr std::size_t kNoticeStorage = 8192;
constexpr int kMaxFrames = 64;

// Prepared at install time: the handler must not allocate.
char g_dumpFolder[PATH_MAX];
char g_noticeStorage[kNoticeStorage];
char* g_noticeArgv[kMaxNoticeArgs + 1];
long g_utcOffset = 0;
constexpr std::size_t kAltStackSize = 128 * 1024;
alignas(16) char g_altStack[kAltStackSize];

// A thread's own alternate stack, given back when the thread ends.
struct ThreadAltStack {
    void* memory = nullptr;
    ~ThreadAltStack() {
        if (!memory) {
            return;
        }
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        ::sigaltstack(&off, nullptr);
        ::munmap(memory, kAltStackSize);
    }
};
thread_local ThreadAltStack t_altStack;

std::atomic<int> g_handlingThread{0};

const char* signalName(int sig) {
    switch (sig) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

int currentThreadId() {
    return static_cast<int>(::syscall(SYS_gettid));
}

// mkdir for every level of the folder; one that exists already is fine.
void makeFolderLevels(char* path) {
    for (char* p = path + 1; *p != '\0'; ++p) {
        if (*p == '/') {
            *p = '\0';
            ::mkdir(path, 0700);
            *p = '/';
        }
    }
    ::mkdir(path, 0700);
}

void writeRegisters(SignalSafeWriter& out, const void* context) {
    out.text("registers:\n");
    if (context == nullptr) {
        out.text("  (none)\n");
        return;
    }
    const auto* uc = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
    struct Reg {
        const char* name;
        int index;
    };
    static const Reg regs[] = {
        {"rax", REG_RAX}, {"rbx", REG_RBX}, {"rcx", REG_RCX},    {"rdx", REG_RDX}, {"rsi", REG_RSI},
        {"rdi", REG_RDI}, {"rbp", REG_RBP}, {"rsp", REG_RSP},    {"r8", REG_R8},   {"r9", REG_R9},
        {"r10", REG_R10}, {"r11", REG_R11}, {"r12", REG_R12},    {"r13", REG_R13}, {"r14", REG_R14},
        {"r15", REG_R15}, {"rip", REG_RIP}, {"eflags", REG_EFL}, {"err", REG_ERR}, {"trapno", REG_TRAPNO},
        {"cr2", REG_CR2}};
    for (const Reg& r : regs) {
        out.text("  ").text(r.name).text(" ");
        out.hex(static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[r.index])).newline();
    }
#elif defined(__aarch64__)
    for (int i = 0; i < 31; ++i) {
        out.text("  x").decimal(i).text(" ").hex(uc->uc_mcontext.regs[i]).newline();
    }
    out.text("  sp ").hex(uc->uc_mcontext.sp).newline();
    out.text("  pc ").hex(uc->uc_mcontext.pc).newline();
    out.text("  pstate ").hex(uc->uc_mcontext.pstate).newline();
#else
    (void)uc;
    out.text("  (not recorded on this architecture)\n");
#endif
}

void writeDump(int sig, const siginfo_t* info, const void* context) {
    char path[PATH_MAX];
    const std::size_t folderLength = std::strlen(g_dumpFolder);
    if (folderLength == 0 || folderLength + 1 + CrashClock::fileNameSize > sizeof(path)) {
        return;
    }
    std::memcpy(path, g_dumpFolder, folderLength + 1);
    makeFolderLevels(path);

    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    char fileName[CrashClock::fileNameSize];
    CrashClock::formatDumpFileName(now.tv_sec, g_utcOffset, fileName, sizeof(fileName));
    path[folderLength] = '/';
    std::memcpy(path + folderLength + 1, fileName, sizeof(fileName));

    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return; // a dump that cannot be written is skipped; the notice still follows
    }
    SignalSafeWriter out(fd);
    out.text("corvyn crash dump\n");
    out.text("signal: ").decimal(sig).text(" ").text(signalName(sig)).newline();
    out.text("code: ").decimal(info != nullptr ? info->si_code : 0).newline();
    out.text("fault address: ")
        .hex(info != nullptr ? reinterpret_cast<std::uintptr_t>(info->si_addr) : 0)
        .newline();
    out.text("process: ").decimal(::getpid()).newline();
    out.text("thread: ").decimal(currentThreadId()).newline();
    writeRegisters(out, context);

    out.text("backtrace:\n");
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    ::backtrace_symbols_fd(frames, count, fd);

    out.text("memory map:\n");
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps >= 0) {
        out.copyFrom(maps);
        ::close(maps);
    }
    out.text("end of dump\n");
    ::fsync(fd);
    ::close(fd);
}

// A raw fork: the libc wrapper runs atfork handlers, which may take locks the crashed thread holds.
void startNotice() {
    if (g_noticeArgv[0] == nullptr) {
        return;
    }
    const long pid = ::syscall(SYS_clone, SIGCHLD, 0, 0, 0, 0);
    if (pid != 0) {
        return; // parent (or clone failed): the notice process runs on its own
    }
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Devices, sockets and the display connection of the crashed program stay with it.
    for (int fd = 3; fd < 1024; ++fd) {
        ::close(fd);
    }
    ::execve(g_noticeArgv[0], g_noticeArgv, environ);
    ::_exit(127);
}

void onFatalSignal(int sig, siginfo_t* info, void* context) {
    const int self = currentThreadId();
    int expected = 0;
    if (!g_handlingThread.compare_exchange_strong(expected, self)) {
        if (expected != self) {
            // Another thread is writing the dump; it ends the process when done.
            for (;;) {
                ::pause();
            }
        }
        // The handler itself faulted: die at once with the default action.
        signal(sig, SIG_DFL);
        ::raise(sig);
        return;
    }

    writeDump(sig, info, context);
    startNotice();

    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    ::sigaction(sig, &defaultAction, nullptr);
    // Still blocked while the handler runs: delivered with the default action on return. A
    // hardware fault would also recur when the faulting instruction runs again.
    ::raise(sig);
}

bool copyText(const std::string& text, char* out, std::size_t outSize) {
    if (text.size() + 1 > outSize) {
        return false;
    }
    std::memcpy(out, text.c_str(), text.size() + 1);
    return true;
}

} // namespace

bool CrashHandler::install(const std::string& dumpFolder, const std::vector<std::string>& noticeCommand) {
    if (dumpFolder.empty() || dumpFolder.front() != '/' ||
        !copyText(dumpFolder, g_dumpFolder, sizeof(g_dumpFolder))) {
        return false;
    }
    // Strip trailing slashes so the file path is built with exactly one.
    for (std::size_t n = std::strlen(g_dumpFolder); n > 1 && g_dumpFolder[n - 1] == '/'; --n) {
        g_dumpFolder[n - 1] = '\0';
    }

    std::memset(g_noticeArgv, 0, sizeof(g_noticeArgv));
    if (noticeCommand.size() > kMaxNoticeArgs) {
        return false;
    }
    std::size_t used = 0;
    for (std::size_t i = 0; i < noticeCommand.size(); ++i) {
        if (!copyText(noticeCommand[i], g_noticeStorage + used, sizeof(g_noticeStorage) - used)) {
            std::memset(g_noticeArgv, 0, sizeof(g_noticeArgv));
            return false;
        }
        g_noticeArgv[i] = g_noticeStorage + used;
        used += noticeCommand[i].size() + 1;
    }

    g_utcOffset = CrashClock::currentUtcOffset();

    // backtrace() loads libgcc's unwinder on first use, which allocates: do that now, not in the handler.
    void* warmUp[4];
    ::backtrace(warmUp, 4);

    stack_t altStack{};
    altStack.ss_sp = g_altStack;
    altStack.ss_size = sizeof(g_altStack);
    if (::sigaltstack(&altStack, nullptr) != 0) {
        return false;
    }

    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int sig : kFatalSignals) {
        sigaddset(&action.sa_mask, sig);
    }
    for (int sig : kFatalSignals) {
        if (::sigaction(sig, &action, nullptr) != 0) {
            return false;
        }
    }
    return true;
}

bool CrashHandler::prepareThread() {
    if (t_altStack.memory) {
        return true;
    }
    void* memory = ::mmap(nullptr, kAltStackSize, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (memory == MAP_FAILED) {
        return false;
    }
    stack_t altStack{};
    altStack.ss_sp = memory;
    altStack.ss_size = kAltStackSize;
    if (::sigaltstack(&altStack, nullptr) != 0) {
        ::munmap(memory, kAltStackSize);
        return false;
    }
    t_altStack.memory = memory;
    return true;
}

std::string CrashHandler::dumpFolder() {
    return std::string(g_dumpFolder);
}
