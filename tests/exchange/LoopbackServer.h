#pragma once
// A test server on 127.0.0.1 (a script of tests/servers/, the HTTP server unless another is
// named), started for a test on a port the system picks and stopped after it.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

class LoopbackServer {
public:
    // With a certificate file and its key file, the HTTP server speaks TLS.
    explicit LoopbackServer(std::vector<std::string> arguments = {},
                            const std::string& server = "http_server.py") {
        int toServer[2];
        int fromServer[2];
        if (pipe(toServer) != 0 || pipe(fromServer) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toServer[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromServer[1], 1);
        posix_spawn_file_actions_addclose(&actions, toServer[1]);
        posix_spawn_file_actions_addclose(&actions, fromServer[0]);
        std::string script = QF_FIXTURES "/../servers/" + server;
        char python[] = "python3";
        std::vector<char*> argv{python, script.data()};
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&mPid, "python3", &actions, nullptr, argv.data(), environ) != 0)
            mPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(toServer[0]);
        close(fromServer[1]);
        mInput = toServer[1];
        std::string line;
        char c = 0;
        while (read(fromServer[0], &c, 1) == 1 && c != '\n')
            line += c;
        close(fromServer[0]);
        mPort = line.empty() ? 0 : std::stoi(line);
    }
    ~LoopbackServer() {
        if (mInput >= 0)
            close(mInput);
        if (mPid > 0) {
            kill(mPid, SIGTERM);
            waitpid(mPid, nullptr, 0);
        }
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return mPort; }
    std::string URL(const std::string& target, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(mPort) + target;
    }
    // The connections the HTTP server accepted so far, asked over one more.
    int Connections() const {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(mPort));
        std::string answer;
        if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            const char request[] = "GET /count HTTP/1.0\r\n\r\n";
            if (write(s, request, sizeof request - 1) == ssize_t(sizeof request - 1)) {
                char buffer[512];
                for (ssize_t n; (n = read(s, buffer, sizeof buffer)) > 0;)
                    answer.append(buffer, std::size_t(n));
            }
        }
        close(s);
        const auto body = answer.find("\r\n\r\n");
        return body == std::string::npos ? -1 : std::stoi(answer.substr(body + 4));
    }

private:
    pid_t mPid = -1;
    int mInput = -1;
    int mPort = 0;
};

// No proxy of the machine running the tests stands between the program and the server.
inline void UnsetProxies() {
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        unsetenv(name);
}

// A port on 127.0.0.1 that nothing listens on.
inline int UnusedPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
    close(s);
    return ntohs(address.sin_port);
}
