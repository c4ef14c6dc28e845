#ifndef SERVICEREGISTRY_H
#define SERVICEREGISTRY_H

#include <map>
#include <string>
#include <vector>

// One registered service as "services.ini" keeps it.
struct ServiceEntry
{
    std::string program;
    std::vector<std::string> arguments;
    // "listen" (its processes listen on a TCP port), "listen N" (on port N,
    // and 127.0.0.1:N answers), "greets N" (as "listen N", and a connection
    // gets a first byte from the server) or "running" (its process lives).
    std::string ready = "listen";
    int startTimeoutMs = 30000;
    int stopTimeoutMs = 10000;
    long pid = 0;
    // Start time of the process in clock ticks after boot: tells a live
    // service from an unrelated process that got the same id later.
    unsigned long long started = 0;
};

// The registry file "services.ini" in the state folder. Readers need no lock
// because every change replaces the file as a whole; writers take the
// folder's lock file so that read-modify-write cycles do not interleave.
class ServiceRegistry
{
public:
    explicit ServiceRegistry(const std::string& stateDir);
    ~ServiceRegistry();
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    // Exclusive lock until unlock() or destruction.
    bool lock();
    void unlock();

    // false when the file exists but cannot be read or parsed; a missing
    // file is an empty registry.
    bool load();
    // Atomic replace of the file.
    bool save() const;

    const ServiceEntry* find(const std::string& name) const;
    void put(const std::string& name, const ServiceEntry& entry);

    std::string filePath() const;

    static bool isValidName(const std::string& name);
    static bool isValidReadyRule(const std::string& rule);

private:
    std::string m_dir;
    int m_lockFd = -1;
    std::map<std::string, ServiceEntry> m_services;
    // Keys this code does not know survive a rewrite.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> m_extra;
};

#endif
