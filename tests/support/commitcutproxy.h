#ifndef COMMITCUTPROXY_H
#define COMMITCUTPROXY_H

#include <QByteArray>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// A loopback proxy in front of the test database server that passes every
// connection through unchanged until it is armed; then it cuts the next
// connection that sends COMMIT at the chosen moment. Clients connect to
// port() as they would to the server.
class CommitCutProxy
{
public:
    enum class Cut {
        None,
        BeforeCommit,      // the server never gets the COMMIT; both sides closed
        AfterCommit,       // the server commits and answers; the answer is dropped, both sides closed
        HoldServerSide,    // the client's side is closed, the server's stays open until releaseHeld()
        RefuseCommit,      // the client gets an error answer; the server never gets the COMMIT
    };

    explicit CommitCutProxy(int serverPort);
    ~CommitCutProxy();
    CommitCutProxy(const CommitCutProxy&) = delete;
    CommitCutProxy& operator=(const CommitCutProxy&) = delete;

    bool start();
    int port() const { return m_port; }

    void arm(Cut cut) { m_cut = cut; }
    // True once the armed cut has happened (it happens once).
    bool fired() const { return m_fired; }
    // Closes the server sides that HoldServerSide kept open.
    void releaseHeld();

private:
    struct Pair {
        int client = -1;
        int server = -1;
        QByteArray fromClient;   // bytes of a packet not yet complete
    };

    void run();
    void accept();
    // false when the pair is finished (closed or cut)
    bool fromClient(Pair& pair);
    bool fromServer(Pair& pair);
    bool cut(Pair& pair, const QByteArray& packet);

    int m_serverPort;
    int m_port = 0;
    int m_listen = -1;
    int m_wake[2] = { -1, -1 };
    std::thread m_thread;
    std::vector<Pair> m_pairs;   // the proxy thread's own
    std::mutex m_heldMutex;
    std::vector<int> m_held;
    std::atomic<Cut> m_cut { Cut::None };
    std::atomic<bool> m_fired { false };
};

#endif
