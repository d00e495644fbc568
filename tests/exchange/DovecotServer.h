#pragma once
// A private instance of the dovecot POP3 server on 127.0.0.1, started for a test with its own
// configuration in the test's folder and stopped after it: one passwd-file user, a Maildir,
// POP3S on one free port and POP3 with STLS on another, TLS with a certificate of the test's
// throwaway authority. Started by root it runs its login and internal processes as the
// package's unprivileged users and serves the mail as the "dovecot" user; started by anyone
// else, everything runs as that user.

#include "exchange/LoopbackServer.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

class DovecotServer {
public:
    DovecotServer(const std::filesystem::path& into, const std::vector<std::string>& tls,
                  const std::string& user, const std::string& password)
        : mFolder(into / "dovecot"), mMail(mFolder / "Maildir") {
        namespace fs = std::filesystem;
        for (const char* sub : {"new", "cur", "tmp"})
            fs::create_directories(mMail / sub);
        fs::create_directories(mFolder / "run");
        const bool root = getuid() == 0;
        const passwd* self = getpwuid(getuid());
        const passwd* mailUser = root ? getpwnam("dovecot") : self;
        const passwd* loginUser = root ? getpwnam("dovenull") : self;
        if (mailUser == nullptr || loginUser == nullptr)
            return;
        mUid = mailUser->pw_uid;
        mGid = mailUser->pw_gid;
        // The processes that drop to the package's users reach into the folder.
        fs::permissions(into, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        fs::permissions(mFolder, fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
        Own(mMail);
        mPort = UnusedPort();
        mPlainPort = UnusedPort();
        std::ofstream(mFolder / "passwd") << user << ":{PLAIN}" << password << ":" << mUid << ":"
                                          << mGid << "::" << mMail.string() << "::\n";
        const std::string f = mFolder.string();
        std::ofstream(mFolder / "dovecot.conf")
            << "base_dir = " << f << "/run\n"
            << "state_dir = " << f << "/run\n"
            << "instance_name = quillfern-test-" << mPort << "\n"
            << "protocols = pop3\n"
            << "listen = 127.0.0.1\n"
            << "log_path = " << f << "/log\n"
            << "default_internal_user = " << (root ? "dovecot" : self->pw_name) << "\n"
            << "default_login_user = " << loginUser->pw_name << "\n"
            << "first_valid_uid = 1\n"
            << "ssl = required\n"
            << "ssl_cert = <" << tls[0] << "\n"
            << "ssl_key = <" << tls[1] << "\n"
            << "disable_plaintext_auth = yes\n"
            << "auth_mechanisms = plain login\n"
            << "passdb {\n  driver = passwd-file\n  args = scheme=PLAIN " << f << "/passwd\n}\n"
            << "userdb {\n  driver = passwd-file\n  args = " << f << "/passwd\n}\n"
            << "mail_location = maildir:" << mMail.string() << "\n"
            << "service pop3-login {\n"
            << "  inet_listener pop3 {\n    port = " << mPlainPort << "\n  }\n"
            << "  inet_listener pop3s {\n    port = " << mPort << "\n    ssl = yes\n  }\n"
            << "}\n"
            << "service imap-login {\n  inet_listener imap {\n    port = 0\n  }\n"
            << "  inet_listener imaps {\n    port = 0\n  }\n}\n";
        const std::string conf = (mFolder / "dovecot.conf").string();
        const std::string log = (mFolder / "output").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        char program[] = "dovecot";
        char foreground[] = "-F";
        char config[] = "-c";
        std::vector<char*> argv{program, foreground, config, const_cast<char*>(conf.c_str()),
                                nullptr};
        if (posix_spawnp(&mPid, "dovecot", &actions, nullptr, argv.data(), environ) != 0)
            mPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // Ready once both ports take a connection.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (mPid > 0 && std::chrono::steady_clock::now() < until) {
            if (Accepts(mPort) && Accepts(mPlainPort)) {
                mStarted = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~DovecotServer() {
        if (mPid > 0) {
            kill(mPid, SIGTERM);
            waitpid(mPid, nullptr, 0);
        }
    }
    DovecotServer(const DovecotServer&) = delete;
    DovecotServer& operator=(const DovecotServer&) = delete;

    bool Started() const { return mStarted; }
    int Port() const { return mPort; }           // POP3S
    int PlainPort() const { return mPlainPort; } // POP3, STLS offered
    // The server's own log, for a failing test's message.
    std::string Log() const {
        std::ifstream in(mFolder / "log");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // A message put into the mailbox as a delivery does: written in tmp/, moved into new/.
    void Deliver(const std::string& name, const std::string& bytes) const {
        const auto staged = mMail / "tmp" / name;
        std::ofstream(staged, std::ios::binary) << bytes;
        Own(staged);
        std::filesystem::rename(staged, mMail / "new" / name);
    }
    // The messages still in the mailbox (new or seen), by the names they were delivered with.
    std::vector<std::string> Waiting() const {
        std::vector<std::string> names;
        for (const char* sub : {"new", "cur"})
            for (const auto& entry : std::filesystem::directory_iterator(mMail / sub)) {
                const std::string name = entry.path().filename().string();
                names.push_back(name.substr(0, name.find(':')));
            }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    static bool Accepts(int port) {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        const bool ok = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(s);
        return ok;
    }
    void Own(const std::filesystem::path& path) const {
        if (getuid() != 0)
            return;
        if (chown(path.c_str(), mUid, mGid) != 0)
            return;
        if (std::filesystem::is_directory(path))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
                (void)chown(entry.path().c_str(), mUid, mGid);
    }

    std::filesystem::path mFolder;
    std::filesystem::path mMail;
    uid_t mUid = 0;
    gid_t mGid = 0;
    pid_t mPid = -1;
    int mPort = 0;
    int mPlainPort = 0;
    bool mStarted = false;
};
