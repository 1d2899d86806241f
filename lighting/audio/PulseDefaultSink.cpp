#include "PulseDefaultSink.h"

#include <pulse/pulseaudio.h>

#include <chrono>

namespace {
struct Answer {
    QString name;
    bool answered = false;
};

void serverInfo(pa_context*, const pa_server_info* info, void* userdata) {
    auto* answer = static_cast<Answer*>(userdata);
    if (info && info->default_sink_name)
        answer->name = QString::fromUtf8(info->default_sink_name);
    answer->answered = true;
}
} // namespace

QString PulseDefaultSink::name(int waitMs) {
    pa_mainloop* mainloop = pa_mainloop_new();
    if (!mainloop)
        return QString();
    pa_context* context = pa_context_new(pa_mainloop_get_api(mainloop), "corvyn");
    Answer answer;
    // Never start a sound server just to ask it a name.
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        bool asked = false;
        while (!answer.answered && std::chrono::steady_clock::now() < deadline) {
            if (pa_mainloop_prepare(mainloop, 10000) < 0 || pa_mainloop_poll(mainloop) < 0 ||
                pa_mainloop_dispatch(mainloop) < 0)
                break;
            const pa_context_state_t state = pa_context_get_state(context);
            if (!PA_CONTEXT_IS_GOOD(state))
                break;
            if (state == PA_CONTEXT_READY && !asked) {
                if (pa_operation* op = pa_context_get_server_info(context, serverInfo, &answer))
                    pa_operation_unref(op);
                asked = true;
            }
        }
        pa_context_disconnect(context);
    }
    if (context)
        pa_context_unref(context);
    pa_mainloop_free(mainloop);
    return answer.name;
}

PulseDefaultSink::PulseDefaultSink(QObject* parent) : QObject(parent) {}

PulseDefaultSink::~PulseDefaultSink() {
    if (asking.joinable())
        asking.join();
}

void PulseDefaultSink::ask(int waitMs) {
    if (out.load())
        return;
    if (asking.joinable())
        asking.join();
    out.store(true);
    asking = std::thread([this, waitMs] {
        const QString answer = name(waitMs);
        out.store(false);
        emit answered(answer);
    });
}
