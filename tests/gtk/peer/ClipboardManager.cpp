// A clipboard manager of the desktop, for the clipboard tests: it holds the manager's
// selection and, when the clipboard's owner asks it to save the clipboard (the SAVE_TARGETS
// request), copies the types the owner names, then takes the clipboard over and serves them
// to any program, until its input closes. Says "ready" once it manages, "saved N" after a save.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

Display* sDisplay = nullptr;
Window sWindow = 0;
Atom sClipboard, sManager, sSaveTargets, sTargets, sIncoming;

struct Saved {
    Atom type;
    int format;
    std::string bytes;
};
std::map<Atom, Saved> sSaved;

// Waits, two seconds at most, for the answer to a conversion this window asked for.
bool WaitForNotify(XEvent& event) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline) {
        if (XCheckTypedWindowEvent(sDisplay, sWindow, SelectionNotify, &event))
            return true;
        pollfd fd{ConnectionNumber(sDisplay), POLLIN, 0};
        poll(&fd, 1, 20);
    }
    return false;
}

// The whole of a property, deleted once read.
bool TakeProperty(Window window, Atom property, Saved& out) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(sDisplay, window, property, 0, 1 << 24, True, AnyPropertyType, &type,
                           &format, &count, &after, &data) != Success ||
        type == None) {
        if (data)
            XFree(data);
        return false;
    }
    const std::size_t unit = format == 32 ? sizeof(long) : std::size_t(format / 8);
    out.type = type;
    out.format = format;
    out.bytes.assign(reinterpret_cast<const char*>(data), count * unit);
    XFree(data);
    return true;
}

// Tells the requestor that its request is answered in the property (None: refused).
void Answer(const XSelectionRequestEvent& request, Atom property) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = property;
    reply.xselection.time = request.time;
    XSendEvent(sDisplay, request.requestor, False, NoEventMask, &reply);
    XFlush(sDisplay);
}

// Copies each of the types the owner named from the clipboard.
void Save(const XSelectionRequestEvent& request) {
    std::vector<Atom> wanted;
    Saved list;
    if (request.property != None && TakeProperty(request.requestor, request.property, list) &&
        list.format == 32) {
        const auto* atoms = reinterpret_cast<const long*>(list.bytes.data());
        for (std::size_t i = 0; i < list.bytes.size() / sizeof(long); ++i)
            wanted.push_back(Atom(atoms[i]));
    }
    sSaved.clear();
    for (Atom target : wanted) {
        if (target == sTargets || target == sSaveTargets)
            continue;
        XConvertSelection(sDisplay, sClipboard, target, sIncoming, sWindow, request.time);
        XEvent answer;
        Saved saved;
        if (WaitForNotify(answer) && answer.xselection.property != None &&
            TakeProperty(sWindow, sIncoming, saved))
            sSaved[target] = saved;
    }
    Answer(request, request.property);
    XSetSelectionOwner(sDisplay, sClipboard, sWindow, CurrentTime);
    XFlush(sDisplay);
    std::printf("saved %zu\n", sSaved.size());
    std::fflush(stdout);
}

// Serves a request for the clipboard from what was saved.
void Serve(const XSelectionRequestEvent& request) {
    Atom answered = None;
    const Atom property = request.property != None ? request.property : request.target;
    if (request.target == sTargets) {
        std::vector<long> atoms{long(sTargets)};
        for (const auto& [target, saved] : sSaved)
            atoms.push_back(long(target));
        XChangeProperty(sDisplay, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(atoms.data()), int(atoms.size()));
        answered = property;
    } else if (auto it = sSaved.find(request.target); it != sSaved.end()) {
        const Saved& saved = it->second;
        const std::size_t unit = saved.format == 32 ? sizeof(long) : std::size_t(saved.format / 8);
        XChangeProperty(sDisplay, request.requestor, property, saved.type, saved.format,
                        PropModeReplace,
                        reinterpret_cast<const unsigned char*>(saved.bytes.data()),
                        int(saved.bytes.size() / unit));
        answered = property;
    }
    Answer(request, answered);
}

} // namespace

int main() {
    sDisplay = XOpenDisplay(nullptr);
    if (!sDisplay)
        return 1;
    sWindow = XCreateSimpleWindow(sDisplay, DefaultRootWindow(sDisplay), 0, 0, 1, 1, 0, 0, 0);
    sClipboard = XInternAtom(sDisplay, "CLIPBOARD", False);
    sManager = XInternAtom(sDisplay, "CLIPBOARD_MANAGER", False);
    sSaveTargets = XInternAtom(sDisplay, "SAVE_TARGETS", False);
    sTargets = XInternAtom(sDisplay, "TARGETS", False);
    sIncoming = XInternAtom(sDisplay, "QF_MANAGER_INCOMING", False);
    XSetSelectionOwner(sDisplay, sManager, sWindow, CurrentTime);
    if (XGetSelectionOwner(sDisplay, sManager) != sWindow)
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        pollfd fds[2] = {{ConnectionNumber(sDisplay), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        if (XPending(sDisplay) == 0)
            poll(fds, 2, 100);
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            char c;
            if (read(STDIN_FILENO, &c, 1) <= 0)
                break;
        }
        while (XPending(sDisplay) > 0) {
            XEvent event;
            XNextEvent(sDisplay, &event);
            if (event.type != SelectionRequest)
                continue;
            const XSelectionRequestEvent& request = event.xselectionrequest;
            if (request.selection == sManager && request.target == sSaveTargets)
                Save(request);
            else if (request.selection == sClipboard)
                Serve(request);
        }
    }
    XCloseDisplay(sDisplay);
    return 0;
}
